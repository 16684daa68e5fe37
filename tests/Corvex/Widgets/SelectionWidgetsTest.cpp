/*
 * Tests the widgets that hold a selection or an on/off state: tabs, pages with dots, radio
 * buttons, toggles and buttons that grey out. Each test builds a small object tree in code, wires
 * the widget's fields by hand and then calls initialize where the widget has it. It goes on
 * through the same entry points a click would use and checks state, colours and the order of
 * callbacks. Refused input matters as much as accepted input, since the widgets differ in what
 * they keep after it.
 */
#include <gtest/gtest.h>

#include "Corvex/UI/Widget/UIInteractableButton.h"
#include "Corvex/UI/Widget/UIPage.h"
#include "Corvex/UI/Widget/UIRadioButton.h"
#include "Corvex/UI/Widget/UITabItem.h"
#include "Corvex/UI/Widget/UIToggle.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/PointerEventData.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;

namespace {

// Replaces the look changes with text entries. All items write to one shared list, so the order of
// calls across items can be compared; log has to be set before the first selection.
class CountingTabItem : public UITabItem {
public:
    void select() override { log->push_back("select " + std::to_string(m_id)); }
    void unselect() override { log->push_back("unselect " + std::to_string(m_id)); }
    std::vector<std::string>* log = nullptr;
};

class WidgetTest : public TestSupport::EngineFixture {
protected:
    // The widgets are laid out and looked up as UI objects, so each gets a RectTransform at
    // creation.
    static Engine::Object* uiObject(const std::string& name, Engine::Object* parent = nullptr) {
        Engine::Object* o = Engine::Object::create(name, parent);
        Engine::RectTransform::ensure(o);
        return o;
    }
};

}  // namespace

TEST_F(WidgetTest, TabSelectionUnselectsEveryItemFirstThenOnlyThePrevious) {
    std::vector<std::string> calls;
    auto* tab = uiObject("Tab")->addComponent<UITab>();
    std::vector<CountingTabItem*> items;
    for (int id : {1, 2, 3}) {
        auto* item = uiObject("Item" + std::to_string(id), tab->object())->addComponent<CountingTabItem>();
        item->m_id = id;
        item->log = &calls;
        items.push_back(item);
    }
    // Items need their id and their place under the tab before this call, which links them to the
    // tab. Nothing is selected yet, and -1 stands for that.
    tab->initialize();
    EXPECT_EQ(tab->selectTabItemId(), -1);
    EXPECT_EQ(items[0]->tab(), tab);

    tab->setTab(2);
    // At the first selection there is no previous item, so all three are unselected to bring them
    // to a known look. From then on only the previous one is touched: 2 to 3 gives just two calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"unselect 1", "unselect 2", "unselect 3", "select 2"}));
    calls.clear();
    // A click on an item goes through its tab and has the same effect as setTab(3).
    items[2]->onClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"unselect 2", "select 3"}));
    calls.clear();
    // Selecting the current id again is a no-op: neither unselect nor select runs.
    tab->setTab(3);
    EXPECT_TRUE(calls.empty());

    Engine::LogCapture log;
    // The id is looked up before anything changes, so item 3 stays selected and receives no
    // unselect.
    tab->setTab(9);
    EXPECT_TRUE(log.contains("Assertion failed: 9 is not found"));
    EXPECT_EQ(tab->selectTabItemId(), 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tab->getTabItem<CountingTabItem>(1), items[0]);
    EXPECT_EQ(tab->getTabItem<CountingTabItem>(8), nullptr);
}

TEST_F(WidgetTest, TabItemLookHidesAnEmptyBackground) {
    auto* item = uiObject("Item")->addComponent<UITabItem>();
    item->m_bg = item->object()->addComponent<Engine::Image>();
    item->m_text = uiObject("Label", item->object())->addComponent<Engine::Text>();
    UITab::ItemInfo info;
    info.textColor = Engine::Color(1, 0, 0, 1);
    item->setInfo(info);
    // Without a sprite the image is switched off instead of being drawn as a plain coloured box;
    // the text colour is applied all the same.
    EXPECT_FALSE(item->m_bg->enabled());
    EXPECT_EQ(item->m_text->color(), Engine::Color(1, 0, 0, 1));
    info.bg = std::make_shared<Engine::Sprite>("tab_on", Engine::Vector2{10, 10});
    info.bgColor = Engine::Color(0, 1, 0, 1);
    item->setInfo(info);
    // The same item is switched back on as soon as an info with a sprite arrives, so setInfo can
    // be called repeatedly.
    EXPECT_TRUE(item->m_bg->enabled());
    EXPECT_EQ(item->m_bg->spriteName(), "tab_on");
    EXPECT_EQ(item->m_bg->color(), Engine::Color(0, 1, 0, 1));
}

namespace {

// Adds a fully wired pager to the fixture: two step buttons with icons and a 500 wide row for the
// dots. The page list is left out, so a test can call createPoints alone or initialize the whole
// pager.
class PagerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_page = uiObject("Pager")->addComponent<UIPage<>>();
        for (UIPageButton* b : {&m_page->m_prev, &m_page->m_next}) {
            Engine::Object* o = uiObject("Step", m_page->object());
            b->button = o->addComponent<Engine::Button>();
            b->icon = uiObject("Icon", o);
        }
        m_dots = uiObject("Dots", m_page->object());
        Engine::RectTransform::of(m_dots)->setSizeDelta({500, 20});
        // The sample dot that createPoints works from; it lives under the same parent as the
        // finished dots.
        Engine::Object* dot = uiObject("Dot", m_dots);
        m_page->m_navigation.pointParent = Engine::RectTransform::of(m_dots);
        m_page->m_navigation.instancePoint = dot->addComponent<Engine::Image>();
        m_page->m_navigation.onColor = Engine::Color(1, 1, 0, 1);
        m_page->m_navigation.offColor = Engine::Color(0.3f, 0.3f, 0.3f, 1);
    }

    // Only x is compared, in the order of the points list, which is also page order.
    std::vector<float> dotXs() const {
        std::vector<float> xs;
        for (auto& p : m_page->m_navigation.points) xs.push_back(p->transform()->localPosition().x);
        return xs;
    }

    UIPage<>* m_page = nullptr;
    Engine::Object* m_dots = nullptr;
};

}  // namespace

TEST_F(PagerTest, DotsSpreadEvenlyOverTheParent) {
    m_page->m_navigation.createPoints(1);
    // A single dot sits in the middle: 500 / 2 = 250 from the left edge at -250 gives 0.
    EXPECT_EQ(dotXs(), (std::vector<float>{0}));
    m_page->m_navigation.points.clear();
    m_page->m_navigation.createPoints(4);
    // Four dots split the width into five gaps of 500 / 5 = 100, so the first is at -250 + 100 =
    // -150 and no dot touches an edge.
    EXPECT_EQ(dotXs(), (std::vector<float>{-150, -50, 50, 150}));
    // Four children after both calls: the earlier run with one dot leaves no extra object behind.
    EXPECT_EQ(m_dots->childCount(), 4);
    EXPECT_EQ(m_page->m_navigation.points[3]->object()->parent(), m_dots);
}

TEST_F(PagerTest, StepButtonsFollowThePageAndOutOfRangeIsRefused) {
    // The list holds page ids, while setPage and curPageIndex work with positions in it. Its three
    // ids give three dots.
    m_page->initialize(std::make_shared<std::vector<int>>(std::vector<int>{10, 20, 30}));
    EXPECT_EQ(m_page->m_navigation.points.size(), 3u);
    ASSERT_TRUE(m_page->setPage(0));
    // On the first page the previous step is off both ways: its button takes no clicks and its
    // icon is hidden.
    EXPECT_FALSE(m_page->m_prev.button->interactable());
    EXPECT_FALSE(m_page->m_prev.icon->activeSelf());
    EXPECT_TRUE(m_page->m_next.button->interactable());
    EXPECT_EQ(m_page->m_navigation.points[0]->color(), Engine::Color(1, 1, 0, 1));

    // Called directly, onPrev gets round the disabled button, and the index must still not drop
    // below 0.
    m_page->onPrev();
    EXPECT_EQ(m_page->curPageIndex(), 0);
    m_page->onNext();
    m_page->onNext();
    EXPECT_EQ(m_page->curPageIndex(), 2);
    // Index 2 maps to the third id in the list, 30.
    EXPECT_EQ(m_page->curPageId(), 30);
    EXPECT_TRUE(m_page->m_prev.button->interactable());
    EXPECT_FALSE(m_page->m_next.button->interactable());
    EXPECT_EQ(m_page->m_navigation.points[0]->color(), Engine::Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_TRUE(m_page->isLastPage(2));

    // One past the end and one below the start. A refused page must leave index, dots and step
    // buttons as they were, or the display would no longer match the current page.
    for (int bad : {3, -1}) {
        EXPECT_FALSE(m_page->setPage(bad));
        EXPECT_EQ(m_page->curPageIndex(), 2);
        EXPECT_EQ(m_page->m_navigation.points[2]->color(), Engine::Color(1, 1, 0, 1));
        EXPECT_FALSE(m_page->m_next.button->interactable());
    }

    Engine::LogCapture log;
    // A null list is logged and ignored; the pager keeps the three pages it already had.
    m_page->initialize(nullptr);
    EXPECT_TRUE(log.contains("pageIs is null"));
    EXPECT_EQ(m_page->pageCount(), 3);
}

TEST_F(WidgetTest, RadioGroupSelectsFirstAndClicksMoveTheSelection) {
    // The group owns the on and off colours, and each button applies them to the image on its own
    // object and the text below it.
    auto* group = uiObject("Group")->addComponent<UIRadioButtonGroup>();
    group->m_on.spriteColor = Engine::Color(1, 0, 0, 1);
    group->m_on.textColor = Engine::Color(0, 0, 1, 1);
    group->m_off.spriteColor = Engine::Color(0.2f, 0.2f, 0.2f, 1);
    std::vector<UIRadioButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        Engine::Object* o = uiObject("Radio" + std::to_string(i), group->object());
        o->addComponent<Engine::Image>();
        uiObject("Label", o)->addComponent<Engine::Text>();
        buttons.push_back(o->addComponent<UIRadioButton>());
    }
    // Gives the buttons their ids by position, starting at 0, and selects the first one.
    group->initialize();
    auto status = [&] {
        std::vector<UIRadioButton::eStatus> s;
        for (auto* b : buttons) s.push_back(b->status());
        return s;
    };
    using S = UIRadioButton::eStatus;
    EXPECT_EQ(buttons[2]->id(), 2);
    EXPECT_EQ(status(), (std::vector<S>{S::On, S::Off, S::Off}));
    EXPECT_EQ(buttons[0]->object()->getComponent<Engine::Image>()->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(buttons[0]->object()->getComponentInChildren<Engine::Text>()->color(), Engine::Color(0, 0, 1, 1));

    // A click on the selected button does not switch it off, unlike a toggle.
    buttons[0]->onClick();
    EXPECT_EQ(status(), (std::vector<S>{S::On, S::Off, S::Off}));
    buttons[2]->onClick();
    EXPECT_EQ(status(), (std::vector<S>{S::Off, S::Off, S::On}));
    EXPECT_EQ(buttons[0]->object()->getComponent<Engine::Image>()->color(), Engine::Color(0.2f, 0.2f, 0.2f, 1));
    // No button has id 42, so all of them go off. A tab in the same situation keeps its old
    // selection.
    group->select(42);
    EXPECT_EQ(status(), (std::vector<S>{S::Off, S::Off, S::Off}));
    EXPECT_EQ(group->findButton<UIRadioButton>([](const UIRadioButton& b) { return b.id() == 1; }), buttons[1]);
}

TEST_F(WidgetTest, ToggleFlipsOnPrimaryClicksAndRaisesTheBoolEventFirst) {
    auto* toggle = uiObject("Toggle")->addComponent<UIToggle>();
    toggle->m_on.m_image = uiObject("On", toggle->object())->addComponent<Engine::Image>();
    toggle->m_off.m_image = uiObject("Off", toggle->object())->addComponent<Engine::Image>();
    toggle->m_on.m_imageColor = Engine::Color(0, 1, 0, 1);
    std::vector<std::string> events;
    // Both listeners write to one list, which makes the order visible: the bool event comes before
    // the plain one.
    toggle->m_onClick1.addListener([&](bool on) { events.push_back(on ? "bool on" : "bool off"); });
    toggle->m_onClick2.addListener([&] { events.push_back("plain"); });

    Engine::PointerEventData right;
    right.button = Engine::PointerButton::Right;
    // A click with the right button changes nothing and raises nothing.
    toggle->onPointerClick(right);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(events.empty());
    // The toggle starts off, yet its on part is still visible, because the parts are only shown or
    // hidden when the state changes.
    EXPECT_TRUE(toggle->m_on.m_image->object()->activeSelf()) << "parts stay as placed until the first change";

    // The button field keeps its default here, and that counts as the primary button.
    Engine::PointerEventData left;
    toggle->onPointerClick(left);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"bool on", "plain"}));
    EXPECT_TRUE(toggle->m_on.m_image->object()->activeSelf());
    EXPECT_FALSE(toggle->m_off.m_image->object()->activeSelf());
    EXPECT_EQ(toggle->m_on.m_image->color(), Engine::Color(0, 1, 0, 1));

    // Setting the state from code updates the parts but stays silent, so a listener that calls
    // setToggle does not set off another event.
    toggle->setToggle(false);
    EXPECT_EQ(events.size(), 2u) << "setToggle raises nothing";
    EXPECT_FALSE(toggle->m_on.m_image->object()->activeSelf());
    EXPECT_TRUE(toggle->m_off.m_image->object()->activeSelf());
}

TEST_F(WidgetTest, InteractableButtonRestoresTheColoursItWasCreatedWith) {
    Engine::Object* o = uiObject("Buy");
    Engine::Image* image = nullptr;
    Engine::Text* text = nullptr;
    UIInteractableButton* button = nullptr;
    {
        // The button component records the original colours when it wakes. The batch holds that
        // back until the scope closes, by which time m_images and m_texts are filled; otherwise
        // the lists would still be empty.
        Engine::AwakeBatch batch;
        o->addComponent<Engine::Button>();
        image = o->addComponent<Engine::Image>();
        image->setColor(Engine::Color(0.9f, 0.1f, 0.1f, 1));
        text = uiObject("Label", o)->addComponent<Engine::Text>();
        text->setColor(Engine::Color(0.1f, 0.1f, 0.9f, 1));
        button = o->addComponent<UIInteractableButton>();
        button->m_images.emplace_back(image);
        button->m_texts.emplace_back(text);
    }
    image->setColor(Engine::Color(0, 0, 0, 1));  // repainted in between
    // Disabling paints every listed image and text the same mid grey, whatever colour it had.
    button->setInteractable(false);
    EXPECT_FALSE(button->isInteractable());
    EXPECT_EQ(image->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(text->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    button->setInteractable(true);
    EXPECT_TRUE(button->isInteractable());
    // The red from the batch comes back, not the black painted just before disabling: colours are
    // recorded once at creation, not at each disable.
    EXPECT_EQ(image->color(), Engine::Color(0.9f, 0.1f, 0.1f, 1));
    EXPECT_EQ(text->color(), Engine::Color(0.1f, 0.1f, 0.9f, 1));

    Engine::LogCapture log;
    // This object has no Button and no batch is open, so the failure is logged during
    // addComponent, with the object's name.
    uiObject("Bare")->addComponent<UIInteractableButton>();
    EXPECT_TRUE(log.contains("Failed UIInteractableButton, not find Bare button"));
}
