/*
 * Builds each widget from its shipped template and works it through its own methods or its
 * Engine::Button components, then checks the state it reports. The fixture loads the template
 * directory, and make() turns a path into a widget of the wanted type, or null. A template that
 * lost a part the widget relies on would show up here as a null widget or a wrong state.
 */
#include <gtest/gtest.h>

#include "Content/Templates/Widget/WidgetTemplates.h"
#include "Corvex/UI/Widget/UIGauge.h"
#include "Corvex/UI/Widget/UIPage.h"
#include "Corvex/UI/Widget/UIRadioButton.h"
#include "Corvex/UI/Widget/UITimer.h"
#include "Corvex/UI/Widget/UIToggle.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/Resources/TemplateLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class WidgetTemplatesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto report = Engine::TemplateLoader::loadDirectory(TestSupport::sourceDir() + "/Content/Templates");
        ASSERT_TRUE(report.ok()) << report.errors.front().message;
    }

    // EXPECT is used because gtest's ASSERT macros return without a value and so do not fit a
    // function that returns a pointer. A missing template is reported and gives null, which is why
    // callers assert on the result before using it.
    template <class T>
    T* make(const char* path) {
        auto tmpl = Engine::Resources::loadTemplate(path);
        EXPECT_TRUE(tmpl.has_value()) << path;
        return tmpl ? Engine::instantiateAs<T>(*tmpl) : nullptr;
    }
};

}  // namespace

TEST_F(WidgetTemplatesTest, ToggleGaugeAndTimerWorkFromTheirTemplates) {
    auto* toggle = make<Corvex::UIToggle>(kToggleTemplatePath);
    ASSERT_NE(toggle, nullptr);
    toggle->press();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->m_on.m_text->object()->activeSelf());
    EXPECT_FALSE(toggle->m_off.m_text->object()->activeSelf());

    auto* gauge = make<Corvex::UIGauge>(kGaugeTemplatePath);
    ASSERT_NE(gauge, nullptr);
    // The new amount is readable at once, with no Driver step in between.
    gauge->setFillAmount(0.25f, false, 0);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.25f);

    auto* timer = make<Corvex::UITimer>(kTimerTemplatePath);
    ASSERT_NE(timer, nullptr);
    // 75 seconds split into 1 * 60 + 15, with both parts padded to two digits.
    timer->setTimeText(75);
    EXPECT_EQ(timer->m_time->text(), "01:15");
}

TEST_F(WidgetTemplatesTest, PagerButtonsStepThroughThePages) {
    auto* page = make<Corvex::UIPage<>>(kPageTemplatePath);
    ASSERT_NE(page, nullptr);
    // Three entries make three pages here, so navigation ends up with three points.
    page->initialize(std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(page->setPage(0));
    EXPECT_EQ(page->m_navigation.points.size(), 3u);
    page->m_next.button->press();
    EXPECT_EQ(page->curPageIndex(), 1);
    page->m_prev.button->press();
    // The index goes 0, 1, 0 and then stays 0: a press on the first page neither goes below zero
    // nor wraps to page 2.
    page->m_prev.button->press();
    EXPECT_EQ(page->curPageIndex(), 0);
    EXPECT_FALSE(page->m_prev.button->interactable());
}

TEST_F(WidgetTemplatesTest, RadioButtonsSelectByTheirButtons) {
    auto* group = make<Corvex::UIRadioButtonGroup>(kRadioGroupTemplatePath);
    ASSERT_NE(group, nullptr);
    group->initialize();
    ASSERT_EQ(group->buttons().size(), 3u);
    // The press goes to the Engine::Button on the same object, so this also checks that
    // initialize() connected the button to the group.
    group->buttons()[2]->object()->getComponent<Engine::Button>()->press();
    EXPECT_EQ(group->buttons()[2]->status(), Corvex::UIRadioButton::eStatus::On);
    // Selecting index 2 must leave index 0 off, since a group keeps one choice.
    EXPECT_EQ(group->buttons()[0]->status(), Corvex::UIRadioButton::eStatus::Off);
}
