/*
 * Tests a horizontal list inside a scroll view: adding items directly or from a pool, finding,
 * ordering and removing them, and snapping the scroll position to one of them. The fixture builds
 * canvas, viewport and content by hand with fixed sizes, so the scroll positions can be worked out
 * on paper. Items come from two registered templates, chosen by the prefab index in their create
 * data. A snap is only requested by the call; frames have to be stepped before it takes effect and
 * its callback runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kItemPath = "UI/Test/UITestItem";
constexpr const char* kOtherPath = "UI/Test/UIOtherItem";

class TestItemCreateData : public UILayoutGroupItemCreateData {
public:
    int index = 0;
};

class TestItem : public UILayoutGroupItem {
public:
    int index = -1;
    int refreshed = 0;
    void initialize(UILayoutGroupItemCreateData* createData) override {
        UILayoutGroupItem::initialize(createData);
        // Keeps -1 when the create data is of another type, so an item filled with the wrong data
        // can be told from item 0.
        if (auto* data = dynamic_cast<TestItemCreateData*>(createData)) index = data->index;
    }
    void refresh() override { ++refreshed; }
};
// A second item type, there to tell lookups by type apart.
class OtherItem : public UILayoutGroupItem {};

template <class T>
Engine::Object* makeItem(const char* name) {
    Engine::Object* o = Engine::Object::create(name);
    Engine::RectTransform::ensure(o)->setSizeDelta({100.0f, 100.0f});
    o->addComponent<T>();
    return o;
}

class LayoutGroupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::setSize(1080, 1920);
        Engine::Templates::registerTemplate(kItemPath, [] { return makeItem<TestItem>("UITestItem"); });
        Engine::Templates::registerTemplate(kOtherPath, [] { return makeItem<OtherItem>("UIOtherItem"); });

        Engine::Object* canvas = Engine::Object::create("Canvas");
        Engine::RectTransform::ensure(canvas)->setSizeDelta({1080.0f, 1920.0f});
        canvas->addComponent<Engine::Canvas>();
        Engine::Object* scrollObject = Engine::Object::create("Scroll", canvas);
        Engine::RectTransform::ensure(scrollObject)->setSizeDelta({500.0f, 200.0f});
        Engine::Object* viewportObject = Engine::Object::create("Viewport", scrollObject);
        viewport = Engine::RectTransform::ensure(viewportObject);
        viewport->setSizeDelta({500.0f, 200.0f});
        Engine::Object* contentObject = Engine::Object::create("Content", viewportObject);
        content = Engine::RectTransform::ensure(contentObject);
        // Left anchors and a left pivot put the content's origin on its left edge, so an item's
        // local x is its distance from the start of the list.
        content->setAnchorMin({0.0f, 0.5f});
        content->setAnchorMax({0.0f, 0.5f});
        content->setPivot({0.0f, 0.5f});
        content->setSizeDelta({10000.0f, 100.0f});
        auto* layout = contentObject->addComponent<Engine::HorizontalLayoutGroup>();
        scroll = scrollObject->addComponent<Engine::ScrollRect>();
        scroll->setViewport(viewport);
        scroll->setContent(content);
        scroll->setVertical(false);

        list = scrollObject->addComponent<UILayoutGroup>();
        list->m_scrollRect = scroll;
        list->m_layoutGroup = layout;
        // The order fixes the prefab indices used below: 0 makes a TestItem, 1 an OtherItem.
        list->m_itemPrefabs = {*Engine::Templates::find(kItemPath), *Engine::Templates::find(kOtherPath)};
        // Comes last, after the scroll view, the layout and the prefabs have been assigned.
        list->initialize(nullptr);
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate(kItemPath);
        Engine::Templates::unregisterTemplate(kOtherPath);
        // A test here stops time; the scale is put back for the tests that follow.
        Engine::Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    // The pool is looked up by the bare item name, while it is created with the full template
    // path.
    Corvex::ObjectPool* pool() { return GamePoolManager::instance()->getPool("UITestItem"); }
    void fillFromPool(int count) {
        GamePoolManager::instance()->createPool(kItemPath, 10, -1, true, false);
        for (int i = 0; i < count; ++i) {
            TestItemCreateData data;
            data.index = i;
            TestItem* item = list->addPoolItem<TestItem>(data);
            // A failure leaves only this helper, so a test that needs the full list checks the
            // count itself.
            ASSERT_NE(item, nullptr);
            // Where the layout puts 100-wide cells one after another.
            item->object()->transform()->setLocalPosition({50.0f + 100.0f * static_cast<float>(i), 0.0f, 0.0f});
        }
    }
    // Sibling indices read in list order: a result of 0, 1, 2 means that the hierarchy and the
    // list agree.
    std::vector<int> siblingIndices() {
        std::vector<int> out;
        for (auto* item : list->items()) out.push_back(item->object()->siblingIndex());
        return out;
    }

    Engine::RectTransform* viewport = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    UILayoutGroup* list = nullptr;
};

TEST_F(LayoutGroupTest, HundredPooledItemsSnapAtTheEndOfTheFrameAndGoBackToThePool) {
    fillFromPool(100);
    ASSERT_EQ(list->itemCount(), 100);
    EXPECT_EQ(pool()->popCount(), 100);
    EXPECT_TRUE(list->items()[42]->isPoolObject());
    EXPECT_EQ(list->items()[42]->parent(), list);
    EXPECT_EQ(list->items()[42]->object()->parent(), content->object());
    EXPECT_EQ(dynamic_cast<TestItem*>(list->items()[42])->index, 42);

    // 5000 of the 9500 that can scroll.
    EXPECT_NEAR(list->snapTarget(50), 5000.0f / 9500.0f, 1e-4f);
    int done = 0;
    list->snapToHorizontal(50, true, [&] { ++done; });
    EXPECT_EQ(done, 0);  // at the end of the frame, not at once
    Engine::Driver::step();
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 5000.0f / 9500.0f, 1e-3f);

    // Smoothly, on unscaled time while game time stands still.
    Engine::Time::setTimeScale(0.0f);
    int smooth = 0;
    list->snapToHorizontal(99, false, [&] { ++smooth; });
    Engine::Driver::step();
    EXPECT_TRUE(list->isSnapping());
    EXPECT_TRUE(Engine::Driver::runUntil([&] { return smooth == 1; }, 600));
    // Cell 99 starts at 9900, beyond the 9500 that can scroll, so the target is held at 1. The
    // tolerance allows the smooth movement to stop slightly short.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.0101f);
    EXPECT_FALSE(list->isSnapping());
    // Further frames must not run the callback again once the snap has ended.
    Engine::Driver::run(10);
    EXPECT_EQ(smooth, 1);

    list->refresh();
    EXPECT_EQ(dynamic_cast<TestItem*>(list->items()[7])->refreshed, 1);
    list->removeAll();
    EXPECT_EQ(list->itemCount(), 0);
    // Removing everything gives each pooled item back, so none counts as taken any more.
    EXPECT_EQ(pool()->popCount(), 0);
}

TEST_F(LayoutGroupTest, SnappingContentNoWiderThanTheViewStaysAtZero) {
    fillFromPool(5);
    content->setSizeDelta({500.0f, 100.0f});  // nothing to scroll: the width to divide by is 0
    // Content and view are both 500 wide; dividing by the difference would give no number, so the
    // target has to be 0.
    EXPECT_EQ(list->snapTarget(4), 0.0f);
    int done = 0;
    list->snapToHorizontal(4, true, [&] { ++done; });
    Engine::Driver::step();
    // The callback still runs, so a caller waiting for the snap is not left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(std::isnan(scroll->horizontalNormalizedPosition()));
}

TEST_F(LayoutGroupTest, RemovingAndOrderingKeepSiblingIndicesInListOrder) {
    TestItemCreateData data;
    TestItem* a = list->addItem<TestItem>(data);
    TestItem* b = list->addItem<TestItem>(data);
    TestItem* c = list->addItem<TestItem>(data);
    ASSERT_TRUE(a && b && c);
    // A reference is taken beforehand, to see the object go after b has been removed.
    Engine::Ref<Engine::Object> bObject(b->object());
    EXPECT_TRUE(list->removeItem(b));
    Engine::Driver::step();
    EXPECT_EQ(bObject.get(), nullptr);  // not pooled: destroyed
    EXPECT_EQ(siblingIndices(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(list->removeItem(b));

    TestItem* d = list->addItem<TestItem>(data);
    // The list holds a and c; putting d at 0 gives d, a, c, and the siblings have to follow.
    list->setChild(d, 0);
    EXPECT_EQ(list->getIndex(d), 0);
    EXPECT_EQ(list->getIndex(a), 1);
    EXPECT_EQ(siblingIndices(), (std::vector<int>{0, 1, 2}));
    // An index of -1 means the end: the order becomes a, c, d.
    list->setChild(d, -1);
    EXPECT_EQ(list->getIndex(d), 2);
    EXPECT_EQ(list->itemCount(), 3);
    // Unlike removeItem, this only detaches the item: a is still alive below, without a parent and
    // no longer in the list.
    EXPECT_TRUE(list->removeChild(a));
    EXPECT_EQ(a->object()->parent(), nullptr);
    EXPECT_EQ(list->getIndex(a), -1);
}

TEST_F(LayoutGroupTest, FindItemGivesOnlyItemsOfTheAskedType) {
    TestItemCreateData first;
    list->addItem<TestItem>(first);
    UILayoutGroupItemCreateData other;
    // Picks the second prefab; the create data left untouched above gives a TestItem.
    other.itemPrefabIndex = 1;
    OtherItem* o = list->addItem<OtherItem>(other);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(list->findItem<OtherItem>([](OtherItem* item) { return item != nullptr; }), o);
    // The only TestItem has index 0, so nothing matches 5 and the search ends in null.
    EXPECT_EQ(list->findItem<TestItem>([](TestItem* item) { return item && item->index == 5; }), nullptr);
    EXPECT_EQ(list->getItemSize(1).x, 100.0f);
    // Index 2 is one past the two prefabs: the size is zero, and adding such an item below gives
    // null.
    EXPECT_EQ(list->getItemSize(2).x, 0.0f);
    UILayoutGroupItemCreateData bad;
    bad.itemPrefabIndex = 2;
    EXPECT_EQ(list->addItem<TestItem>(bad), nullptr);
}

}  // namespace
