/*
 * Runs a UIScrollView over a real ScrollRect and layout group, so that positions come from actual
 * layout numbers. SetUp builds a view 100 high over content fixed at 1000, which leaves 900 to
 * scroll. Tests add entries made from two templates, then check ownership, removal, jumps and the
 * timed glide. Normalized position 1 is the top and 0 the bottom.
 */
#include <gtest/gtest.h>

#include "Corvex/UI/Widget/UIScrollView.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;

namespace {

class TestScrollItem : public UIScrollItem {
public:
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

// Scale 2 and depth 7 are set wrong on purpose: addItem has to bring them back to 1 and 0, and the
// first test would notice if it did not.
Engine::Template entryTemplate(const std::string& path, float height) {
    return Engine::Template(path, [height] {
        Engine::Object* o = Engine::Object::create("Entry");
        auto* rect = Engine::RectTransform::ensure(o);
        rect->setAnchors({0.5f, 1}, {0.5f, 1});
        rect->setSizeDelta({300, height});
        o->transform()->setLocalScale({2, 2, 2});
        o->transform()->setLocalPosition({0, 0, 7});
        o->addComponent<TestScrollItem>();
        return o;
    });
}

class ScrollViewTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Object* root = Engine::Object::create("ScrollView");
        Engine::RectTransform::ensure(root)->setSizeDelta({300, 100});
        m_scroll = root->addComponent<Engine::ScrollRect>();
        m_scroll->setHorizontal(false);
        m_scroll->setMovementType(Engine::ScrollRect::MovementType::Clamped);
        m_scroll->setInertia(false);
        Engine::Object* content = Engine::Object::create("Content", root);
        auto* contentRect = Engine::RectTransform::ensure(content);
        contentRect->setAnchors({0, 1}, {1, 1});
        contentRect->setPivot({0.5f, 1});
        contentRect->setSizeDelta({0, 1000});
        auto* layout = content->addComponent<Engine::VerticalLayoutGroup>();
        layout->setSpacing(10);
        // Neither controlled nor expanded, entries keep their template height. With the spacing of
        // 10, a 90 high entry takes 100, which makes the offsets in the jump tests round numbers.
        layout->setChildControlHeight(false);
        layout->setChildForceExpandHeight(false);
        m_scroll->setContent(contentRect);
        m_view = root->addComponent<UIScrollView>();
        m_view->m_content = content;
        m_view->m_itemPrefabs = {entryTemplate("Test/EntryA", 90), entryTemplate("Test/EntryB", 40)};
    }

    TestScrollItem* add(int index = 0) {
        UIScrollItemCreateData data;
        data.itemPrefabIndex = index;
        return m_view->addItem<TestScrollItem>(data);
    }

    Engine::ScrollRect* m_scroll = nullptr;
    UIScrollView* m_view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, AddedEntriesAreFreshCopiesUnderTheContent) {
    TestScrollItem* item = add(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), m_view);
    EXPECT_EQ(item->object()->parent(), m_view->m_content.get());
    EXPECT_EQ(item->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(item->transform()->localPosition().z, 0.0f);
    EXPECT_EQ(m_view->itemCount(), 1);
    EXPECT_NE(add(1), item);
    EXPECT_EQ(m_view->getItemSize(1), Engine::Vector2(300, 40));
    // Two entries exist, so index 2 is past the end and gives a zero size.
    EXPECT_EQ(m_view->getItemSize(2), Engine::Vector2(0, 0));

    Engine::LogCapture log;
    // No template has index 5: the call logs it, returns null and leaves the count at 2.
    EXPECT_EQ(add(5), nullptr);
    EXPECT_TRUE(log.contains("ItemPrefabIndex 5"));
    EXPECT_EQ(m_view->itemCount(), 2);
    m_view->refresh();
    EXPECT_EQ(item->refreshes, 1);
}

TEST_F(ScrollViewTest, RemoveOnceAndDisposeAll) {
    TestScrollItem* a = add();
    add();
    // A Ref tests false once its object is destroyed, so it can be asked after the removal, when
    // the raw pointer may not be used. The check waits for one driver step.
    Engine::Ref<Engine::Object> aObject(a->object());
    EXPECT_TRUE(m_view->removeItem(a));
    // The second removal finds nothing and says so by returning false; null gets the same answer.
    EXPECT_FALSE(m_view->removeItem(a));
    EXPECT_FALSE(m_view->removeItem(nullptr));
    Engine::Driver::step();
    EXPECT_FALSE(aObject);

    // After the first removal the remaining entry has moved up to index 0.
    Engine::Ref<Engine::Object> rest(m_view->getItem(0)->object());
    m_view->Dispose();
    EXPECT_EQ(m_view->itemCount(), 0);
    Engine::Driver::step();
    EXPECT_FALSE(rest);
}

TEST_F(ScrollViewTest, JumpsToEntriesAndClampsPastTheRange) {
    for (int i = 0; i < 21; ++i) add();
    m_view->setVerticalNomalize(0);
    EXPECT_FLOAT_EQ(m_scroll->verticalNormalizedPosition(), 1.0f);
    m_view->setVerticalNomalize(3);
    // Entry 3 starts 3 * 100 = 300 below the top, and 300 of 900 scrolled gives 1 - 0.333 = 0.667.
    EXPECT_NEAR(m_scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 900.0f, 1e-3f);
    // Entry 20 would need an offset of 2000, far more than 900, so the position stops at 0.
    m_view->setVerticalNomalize(20);
    EXPECT_FLOAT_EQ(m_scroll->verticalNormalizedPosition(), 0.0f);

    const Engine::Vector3 before = m_view->contentLocalPosition();
    // Each call adds 2 * 100 = 200 to the current offset, hence 400 for both.
    m_view->scrollToVertical(2);
    m_view->scrollToVertical(2);
    EXPECT_FLOAT_EQ(m_view->contentLocalPosition().y, before.y + 400.0f) << "relative: two calls move twice";
}

TEST_F(ScrollViewTest, GlideToTheBottomTakesItsTimeAndNeverPassesZero) {
    for (int i = 0; i < 21; ++i) add();
    m_scroll->setVerticalNormalizedPosition(0.5f);
    m_view->scrollToBottom(1.0f);
    int frames = 0;
    float lowest = 1;
    // The limit of 200 frames, 10 s, ends the loop if the glide never arrives.
    while (m_scroll->verticalNormalizedPosition() > 0 && frames < 200) {
        Engine::Driver::step(0.05f);
        // Taken in every frame, because an overshoot that is corrected later would not show in the
        // final position.
        lowest = std::min(lowest, m_scroll->verticalNormalizedPosition());
        ++frames;
    }
    // A glide from the middle still uses the full second: about 20 frames of 0.05 s, give or take
    // three.
    EXPECT_NEAR(frames * 0.05f, 1.0f, 0.15f);
    EXPECT_GE(lowest, 0.0f);

    Engine::LogCapture log;
    m_view->scrollToTop(0);
    EXPECT_TRUE(log.contains("invalid scroll time 0"));
}
