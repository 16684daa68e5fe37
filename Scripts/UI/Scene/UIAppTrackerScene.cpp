#include "Scripts/UI/Scene/UIAppTrackerScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"

namespace {
UIAppTrackerScene::Hooks& hookStore() {
    static UIAppTrackerScene::Hooks hooks;
    return hooks;
}
}  // namespace

void UIAppTrackerScene::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }

void UIAppTrackerScene::awake() {
    Corvex::Console::check(m_btnContinue.get() != nullptr, "m_btnContinue is null");
}

void UIAppTrackerScene::onOpenAppTrackingAlert() {
    if (auto* button = m_btnContinue.get()) button->setInteractable(false);
    startRoutine(coStart(Engine::Ref<UIAppTrackerScene>(this)));
}

Engine::Routine UIAppTrackerScene::coStart(Engine::Ref<UIAppTrackerScene>) {
    const Hooks& hooks = hookStore();
    const bool noAds = hooks.storedNoAds ? hooks.storedNoAds() : false;
    if (hooks.initializeAds) hooks.initializeAds(noAds);
    auto ready = [] {
        const auto& isReady = hookStore().isAdsInitialized;
        return !isReady || isReady();
    };
    while (!ready()) co_await Engine::nextFrame();
    if (const auto& load = hookStore().loadSingleGame) load();
}
