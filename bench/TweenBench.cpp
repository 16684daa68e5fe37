// Frame cost of many running tweens and of pointer hit tests over a full canvas.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDrawOrder.h"

using namespace Engine;

namespace {

// 10,000 endless float tweens, one frame each iteration.
void BM_TweenFloats(benchmark::State& state) {
    TweenManager::reset();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        TweenManager::to<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0f + 0.001f * i,
                                TweenTarget::ofAddress(v))
            .setLoops(-1, LoopType::Yoyo)
            .setEase(Ease::InOutQuad);
    }
    for (auto _ : state) {
        TweenManager::update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::reset();
}
BENCHMARK(BM_TweenFloats)->Arg(10000);

// 10,000 objects each moved by a tween (the transform writes included).
void BM_TweenTransforms(benchmark::State& state) {
    Driver::reset();
    TweenManager::reset();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object* o = Object::create("Mover");
        Tweens::localMove(o->transform(), {static_cast<float>(i % 100), 1.0f, 0.0f}, 2.0f).setLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) TweenManager::update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::reset();
    Driver::reset();
}
BENCHMARK(BM_TweenTransforms)->Arg(10000);

// Killing a target's tweens and starting a new one, as UI helpers do on every fade.
void BM_TweenKillAndRestart(benchmark::State& state) {
    TweenManager::reset();
    std::vector<float> values(10000, 0.0f);
    for (auto& v : values) TweenManager::to<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f, TweenTarget::ofAddress(&v));
    size_t i = 0;
    for (auto _ : state) {
        float& v = values[i++ % values.size()];
        TweenManager::kill(TweenTarget::ofAddress(&v));
        TweenManager::to<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 0.0f, 0.3f, TweenTarget::ofAddress(&v));
        if (i % 64 == 0) TweenManager::update(0.0f, 0.0f);  // lets the killed ones be swept
    }
    TweenManager::reset();
}
BENCHMARK(BM_TweenKillAndRestart);

// Topmost-target search over a canvas of images (a grid of cells with buttons' images).
void BM_PointerHitTest(benchmark::State& state) {
    Driver::reset();
    Screen::setSize(1080, 1920);
    Object* root = Object::create("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<GraphicRaycaster>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object* cell = Object::create("Cell", root);
        auto* rt = RectTransform::ensure(cell);
        rt->setSizeDelta({50, 50});
        rt->setAnchoredPosition({static_cast<float>((i % 20) * 54 - 520), static_cast<float>((i / 20) * 54 % 1900 - 940)});
        cell->addComponent<Image>();
    }
    Canvas::forceUpdateCanvases();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1080.0f ? 0.0f : x + 37.0f;
        auto hits = EventSystem::raycastAll({x, 960.0f});
        benchmark::DoNotOptimize(hits);
    }
    Driver::reset();
}
BENCHMARK(BM_PointerHitTest)->Arg(200)->Arg(1000);

// The drawing order alone (what the renderer asks for each frame).
void BM_DrawOrder(benchmark::State& state) {
    Driver::reset();
    Screen::setSize(1080, 1920);
    Object* root = Object::create("Canvas");
    root->addComponent<Canvas>();
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        Object* cell = Object::create("Cell", root);
        RectTransform::ensure(cell)->setSizeDelta({50, 50});
        cell->addComponent<Image>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(UIDrawOrder::collect());
    Driver::reset();
}
BENCHMARK(BM_DrawOrder)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
