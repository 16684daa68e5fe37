#include <gtest/gtest.h>

#include "Corvex/Helper/CanvasHelper.h"
#include "Corvex/Helper/SceneObjectHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/support/EngineFixture.h"

using Corvex::CanvasHelper;
using Corvex::SceneObjectHelper;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class CanvasHelperTest : public TestSupport::EngineFixture {
protected:
    Engine::RectTransform* canvasRect(float w, float h, Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = Engine::RectTransform::ensure(Engine::Object::create("canvas"));
        rt->setSizeDelta({w, h});
        rt->setPivot(pivot);
        return rt;
    }
    static Engine::Object* placed(const char* name, Engine::Object* parent = nullptr) {
        auto* o = Engine::Object::create(name, parent);
        o->transform()->setLocalPosition({3, 4, 5});
        o->transform()->setLocalScale({2, 2, 2});
        o->transform()->setLocalEulerAngles({0, 0, 30});
        return o;
    }
};

TEST_F(CanvasHelperTest, ViewportAndScreenToCanvas) {
    auto* rt = canvasRect(1080, 1920);
    struct Case {
        Vector3 viewport;
        Vector3 canvas;
    };
    const Case cases[] = {{{0.5f, 0.5f, 0}, {0, 0, 0}}, {{1, 1, 0}, {540, 960, 0}}, {{0, 0.25f, 7}, {-540, -480, 0}}};
    for (const auto& c : cases) EXPECT_EQ(CanvasHelper::viewportToCanvasPosition(rt, c.viewport), c.canvas);
    Engine::Screen::setSize(540, 960);
    EXPECT_EQ(CanvasHelper::ScreenToCanvasPosition(rt, {540, 960, 0}), Vector3(540, 960, 0));
    EXPECT_EQ(CanvasHelper::ScreenToCanvasPosition(rt, {270, 240, 0}), Vector3(0, -480, 0));
    Engine::LogCapture cap;
    EXPECT_EQ(CanvasHelper::viewportToCanvasPosition(nullptr, {1, 1, 0}), Vector3());
    EXPECT_TRUE(cap.contains("Assertion failed: canvasRect is null"));
}

TEST_F(CanvasHelperTest, SetParentResetsAndStretches) {
    auto* parent = placed("parent");
    Engine::RectTransform::ensure(parent)->setSizeDelta({200, 100});
    auto* child = placed("child");
    auto* childRect = Engine::RectTransform::ensure(child);
    childRect->setSizeDelta({10, 10});
    CanvasHelper::setParent(parent, child, true);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform()->localPosition(), Vector3());
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
    EXPECT_EQ(child->transform()->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(childRect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(childRect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(childRect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(childRect->offsetMax(), Vector2(0, 0));

    // Without resets the world placement is kept.
    auto* other = placed("other");
    Vector3 world = other->transform()->position();
    CanvasHelper::setParent(parent, other, false, false, false, false);
    EXPECT_EQ(other->parent(), parent);
    EXPECT_EQ(other->transform()->position(), world);

    Engine::LogCapture cap;
    CanvasHelper::setParent(parent->transform(), nullptr);
    EXPECT_TRUE(cap.contains("Assertion failed: child is null"));
}

TEST_F(CanvasHelperTest, SetFrontMakesLastChild) {
    auto* parent = Engine::Object::create("parent");
    auto* front = placed("front", parent);
    placed("a", parent);
    placed("b", parent);
    CanvasHelper::setFront(parent->transform(), front->transform());
    EXPECT_EQ(parent->child(2), front);
    EXPECT_EQ(front->transform()->localPosition(), Vector3());
    EXPECT_EQ(front->transform()->localScale(), Vector3::one());
}

TEST_F(CanvasHelperTest, TextPreferredSizeIsClampedToRectPlusMargin) {
    auto* obj = Engine::Object::create("label");
    auto* text = obj->addComponent<Engine::Text>();
    text->setFontSize(20);
    Engine::RectTransform::ensure(obj)->setSizeDelta({100, 30});
    Vector2 shortSize = CanvasHelper::getTextPreferredSize(text, "ab", {4, 6, 9});
    EXPECT_FLOAT_EQ(shortSize.x, 4 + text->preferredWidthOf("ab"));
    EXPECT_LE(shortSize.y, 36);
    Vector2 longSize = CanvasHelper::getTextPreferredSize(text, std::string(40, 'x'), {4, 6, 0});
    EXPECT_FLOAT_EQ(longSize.x, 104);
    EXPECT_FLOAT_EQ(longSize.y, 36);
}

TEST_F(CanvasHelperTest, SceneObjectSetParentToRootWithResets) {
    auto* parent = placed("parent");
    auto* child = placed("child", parent);
    SceneObjectHelper::setParent(static_cast<Engine::Object*>(nullptr), child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->transform()->localPosition(), Vector3());
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
    SceneObjectHelper::setParent(parent, child, false, true, false);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
}

struct Marker : Engine::Component {};

TEST_F(CanvasHelperTest, LayerAndNamedChildComponent) {
    auto* root = Engine::Object::create("root");
    auto* a = Engine::Object::create("a", root);
    auto* deep = Engine::Object::create("Target", a);
    auto* b = Engine::Object::create("Target", root);
    b->addComponent<Marker>();
    deep->addComponent<Marker>();
    a->setActive(false);
    SceneObjectHelper::setLayer(root, 5);
    for (auto* o : {root, a, deep, b}) EXPECT_EQ(o->layer(), 5);
    // Depth first: the inactive one under "a" comes before "b".
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Marker>(root, "Target"), deep->getComponent<Marker>());
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Marker>(root, "target"), nullptr);
    EXPECT_EQ(SceneObjectHelper::GetComponentInChildren<Marker>(a, "a"), nullptr);
}

TEST_F(CanvasHelperTest, TallScreen) {
    struct Case {
        int w, h;
        bool tall;
    };
    for (auto c : {Case{1080, 2400, true}, Case{1080, 1920, false}, Case{1080, 2160, false}, Case{1080, 0, false}}) {
        Engine::Screen::setSize(c.w, c.h);
        EXPECT_EQ(SceneObjectHelper::isIphoneX(), c.tall) << c.w << "x" << c.h;
    }
}

}  // namespace
