#include <gtest/gtest.h>

#include "Corvex/Helper/CanvasHelper.h"
#include "Corvex/Helper/SceneObjectHelper.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"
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

TEST_F(CanvasHelperTest, GrayScaleGivesEachCallItsOwnMaterial) {
    auto* image = Engine::Object::create("icon")->addComponent<Engine::Image>();
    ASSERT_EQ(image->material(), nullptr);
    CanvasHelper::setGrayScale(image, 0.75f);
    auto first = image->material();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shaderName(), "Corvex/UIGrayScale");
    EXPECT_FLOAT_EQ(first->getFloat("_GrayScaleAmount"), 0.75f);

    auto* other = Engine::Object::create("icon2")->addComponent<Engine::Image>();
    CanvasHelper::setGrayScale(other, 0.0f);
    CanvasHelper::setGrayScale(image, 0.25f);
    EXPECT_NE(image->material(), first);
    EXPECT_FLOAT_EQ(first->getFloat("_GrayScaleAmount"), 0.75f);
    EXPECT_FLOAT_EQ(image->material()->getFloat("_GrayScaleAmount"), 0.25f);
    EXPECT_TRUE(other->material()->hasProperty("_GrayScaleAmount"));
    EXPECT_FLOAT_EQ(other->material()->getFloat("_GrayScaleAmount"), 0.0f);

    CanvasHelper::setGrayScale(nullptr, 1.0f);  // logs, changes nothing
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

#include <httplib.h>

#include <thread>

#include "Engine/Codec/Png.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Canvas.h"

namespace {

class CameraHelperTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::setSize(800, 400);
        auto* obj = Engine::Object::create("Main Camera");
        obj->setTag("MainCamera");
        camera = obj->addComponent<Engine::Camera>();
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraHelperTest, WorldToCanvasRelativeToPivot) {
    auto* rt = Engine::RectTransform::ensure(Engine::Object::create("canvas"));
    rt->setSizeDelta({1080, 1920});
    Vector3 ahead{0, 0, 10};
    EXPECT_EQ(CanvasHelper::worldToCanvasPosition(camera, rt, ahead), Vector2(0, 0));
    rt->setPivot({0, 0});
    EXPECT_EQ(CanvasHelper::worldToCanvasPosition(camera, rt, ahead), Vector2(540, 960));
    auto* marker = Engine::RectTransform::ensure(Engine::Object::create("marker"));
    CanvasHelper::worldToCanvasPosition(camera, rt, ahead, marker);
    EXPECT_EQ(marker->anchoredPosition(), Vector2(540, 960));
}

TEST_F(CameraHelperTest, PointerAtCanvasPlaneAndHorizontalFov) {
    auto* canvasObj = Engine::Object::create("canvas");
    auto* canvas = canvasObj->addComponent<Engine::Canvas>();
    canvas->setPlaneDistance(50);
    Engine::Input::injectMousePosition({400, 200});
    Engine::Driver::step();
    Vector3 p = CanvasHelper::mouseToScreenSpacePosition(canvas);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    EXPECT_NEAR(p.z, 50, 1e-3);

    camera->setFieldOfView(60);
    camera->setAspect(2);
    EXPECT_FLOAT_EQ(SceneObjectHelper::getHorizontalFov(camera), 120);
}

Engine::Routine coShakeThenMark(int count, int* calls) {
    co_await Corvex::RoutineHelper::coCameraShake(count, 1.0f, 20.0f, [calls] { ++*calls; });
}

TEST_F(CameraHelperTest, CameraShakeReturnsToStart) {
    Engine::Random::seed(7);
    Vector3 start{1, 2, -10};
    camera->transform()->setPosition(start);
    auto* host = Engine::Object::create("host")->addComponent<Engine::Component>();
    int calls = 0;
    host->startRoutine(Corvex::RoutineHelper::coCameraShake(0, 1, 1, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(camera->transform()->position(), start);

    host->startRoutine(coShakeThenMark(3, &calls));
    float furthest = 0;
    for (int i = 0; i < 120 && calls < 2; ++i) {
        Engine::Driver::step(1.0f / 60);
        furthest = std::max(furthest, Vector3::distance(camera->transform()->position(), start));
    }
    EXPECT_EQ(calls, 2);
    EXPECT_GT(furthest, 0);
    EXPECT_LE(furthest, 1.0f + 1e-4f);
    EXPECT_EQ(camera->transform()->position(), start);
}

class DownloadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::PngImage image;
        image.width = 2;
        image.height = 3;
        image.channels = 4;
        image.pixels.assign(2 * 3 * 4, 0);
        image.pixels[0] = 255;  // top-left red
        image.pixels[3] = 255;
        auto png = Engine::Png::encode(image);
        ASSERT_TRUE(png);
        std::string body(png->begin(), png->end());
        m_server.Get("/pic.png", [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "image/png"); });
        m_server.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("nope", "image/png"); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        m_hook = Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate,
                                        [] { Engine::HttpClient::instance().dispatchCompletions(); });
        host = Engine::Object::create("host")->addComponent<Engine::Component>();
    }
    void TearDown() override {
        Engine::Frame::removeHook(m_hook);
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
        EngineFixture::TearDown();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Runs frames until the callback came, the transfer given time to finish between frames.
    bool fetch(const std::string& address, std::shared_ptr<Engine::Sprite>& out) {
        bool called = false;
        SceneObjectHelper::downloadTexture(host, address, [&](std::shared_ptr<Engine::Sprite> s) {
            called = true;
            out = std::move(s);
        });
        Engine::HttpClient::instance().waitIdle(10.0);
        Engine::Driver::runUntil([&] { return called; }, 10);
        return called;
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    int m_hook = 0;
    Engine::Component* host = nullptr;
};

TEST_F(DownloadTest, PictureBecomesSprite) {
    std::shared_ptr<Engine::Sprite> sprite;
    ASSERT_TRUE(fetch(url("/pic.png"), sprite));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pixelSize(), Vector2(2, 3));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->getPixel(0, 2).r, 255);  // top row of the picture is the texture's last
}

TEST_F(DownloadTest, FailuresGiveNullWithError) {
    Engine::LogCapture cap;
    std::shared_ptr<Engine::Sprite> sprite = std::make_shared<Engine::Sprite>("x", Vector2(1, 1));
    ASSERT_TRUE(fetch(url("/missing.png"), sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "downloadTexture"));

    sprite = std::make_shared<Engine::Sprite>("x", Vector2(1, 1));
    ASSERT_TRUE(fetch(url("/broken.png"), sprite));
    EXPECT_EQ(sprite, nullptr);

    bool called = false;
    SceneObjectHelper::downloadTexture(host, "", [&](std::shared_ptr<Engine::Sprite> s) { called = !s; });
    EXPECT_TRUE(called);  // at once, no request
}

}  // namespace
