// The cost of drawing a frame on a phone-sized screen: a camera, sprites, a line and text.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

namespace {

void drawFishingScene(benchmark::State& state) {
    Driver::reset();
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
        s->setSpriteName("Fish" + std::to_string(i), {0.8f, 0.5f});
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

void drawKoreanText(benchmark::State& state) {
    FrameBuffer fb(720, 200);
    for (auto _ : state) {
        fb.drawText("오늘의 낚시 성공! 12,345 골드", Rect(0, 0, 720, 200), 40, Color::white(), eTextHAlign::Center,
                    eTextVAlign::Middle);
        benchmark::DoNotOptimize(fb.pixel(360, 100));
    }
}

}  // namespace

BENCHMARK(drawFishingScene)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(drawKoreanText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
