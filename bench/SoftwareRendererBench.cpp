// The cost of drawing a frame on a phone-sized screen: a camera, sprites, a line and text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2D.h"

using namespace Engine;

namespace {

// Fish as the game draws them: sprites cut from one atlas picture with transparent edges; range(1) 0 gives
// them only names (drawn as named boxes).
void drawFishingScene(benchmark::State& state) {
    Driver::reset();
    auto atlas = std::make_shared<Texture2D>(512, 256, Color32(0, 0, 0, 0));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) {
            float dx = static_cast<float>(x % 256 - 128) / 120.0f, dy = static_cast<float>(y % 128 - 64) / 56.0f;
            if (dx * dx + dy * dy < 1.0f)
                atlas->setPixel(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200,
                                              dx * dx + dy * dy > 0.8f ? 128 : 255));
        }
    const bool pictures = state.range(1) != 0;
    Screen::setSize(720, 1280);
    Object* camObj = Object::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(6.5f);
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        Object* fish = Object::create("Fish");
        fish->transform()->setPosition({static_cast<float>(i % 6) - 3.0f, static_cast<float>(i / 6) - 5.0f, 0});
        auto* s = fish->addComponent<SpriteRenderer>();
        if (pictures) {
            auto sprite = std::make_shared<Sprite>("fish", Vector2{256, 128}, atlas, Vector2{0.5f, 0.5f}, 256.0f / 0.8f);
            sprite->setTextureRect(Rect(static_cast<float>((i % 2) * 256), static_cast<float>((i / 2 % 2) * 128), 256, 128));
            s->setSprite(sprite);
        } else {
            s->setSpriteName("Fish" + std::to_string(i), {0.8f, 0.5f});
        }
        s->setColor(Color(0.2f, 0.6f, 0.9f, 0.8f));
    }
    auto* line = Object::create("FishLine")->addComponent<LineRenderer>();
    line->setPositionCount(20);
    for (int i = 0; i < 20; ++i) line->setPosition(i, {0.1f * static_cast<float>(i), -0.2f * static_cast<float>(i), 0});
    line->setStartWidth(0.02f);
    line->setEndWidth(0.02f);
    for (auto _ : state) {
        SoftwareRenderer::renderFrame();
        benchmark::DoNotOptimize(SoftwareRenderer::frameBuffer().pixel(0, 0));
    }
    Driver::reset();
}

// Large pictures and fills as backgrounds and props are drawn: an opaque picture stretched over the screen, a
// see-through band, and a picture with soft edges at three times its size; by rows and spans (range 1) or
// pixel by pixel (range 0), for the gain of the fast paths.
void drawLargeSprites(benchmark::State& state) {
    FrameBuffer fb(720, 1280);
    fb.setFastPaths(state.range(0) != 0);
    Texture2D sky(90, 160), prop(128, 96, Color32(0, 0, 0, 0));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x) sky.setPixel(x, y, Color32(static_cast<uint8_t>(120 + y / 2), 200, 240, 255));
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            float dx = static_cast<float>(x - 64) / 60.0f, dy = static_cast<float>(y - 48) / 44.0f, r = dx * dx + dy * dy;
            if (r < 1.0f) prop.setPixel(x, y, Color32(static_cast<uint8_t>(2 * x), 90, static_cast<uint8_t>(2 * y), r > 0.85f ? 100 : 255));
        }
    for (auto _ : state) {
        fb.drawSprite(Rect(0, 0, 720, 1280), &sky, Color::white(), {});
        fb.fillQuad({0, 300}, {720, 300}, {720, 700}, {0, 700}, Color(0.1f, 0.3f, 0.6f, 0.6f));
        fb.drawSprite(Rect(100.5f, 420.25f, 384, 288), &prop, Color::white(), {});
        benchmark::DoNotOptimize(fb.pixel(360, 640));
    }
}

void drawKoreanText(benchmark::State& state) {
    FrameBuffer fb(720, 200);
    for (auto _ : state) {
        fb.drawText("오늘의 낚시 성공! 12,345 골드", Rect(0, 0, 720, 200), 40, Color::white(), eTextHAlign::Center,
                    eTextVAlign::Middle);
        benchmark::DoNotOptimize(fb.pixel(360, 100));
    }
}

}  // namespace

BENCHMARK(drawFishingScene)->Args({10, 0})->Args({60, 0})->Args({10, 1})->Args({60, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(drawLargeSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(drawKoreanText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
