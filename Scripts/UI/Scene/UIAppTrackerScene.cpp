/*
 * Runs the consent scene's single step: the button starts a routine that initializes the ads,
 * waits for them frame by frame, then loads the game.
 */
#include "Scripts/UI/Scene/UIAppTrackerScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IAppTrackerFlow.h"

namespace {
IAppTrackerFlow* flow() { return GameServices::appTrackerFlow(); }
}  // namespace

void UIAppTrackerScene::awake() {
    Corvex::Console::check(m_btnContinue.get() != nullptr, "m_btnContinue is null");
}

void UIAppTrackerScene::onOpenAppTrackingAlert() {
    // Disabled first, so a second tap cannot start a second routine.
    if (auto* button = m_btnContinue.get()) button->setInteractable(false);
    startRoutine(coStart(Engine::Ref<UIAppTrackerScene>(this)));
}

Engine::Routine UIAppTrackerScene::coStart(Engine::Ref<UIAppTrackerScene>) {
    if (IAppTrackerFlow* f = flow()) f->initializeAds(f->storedNoAds());
    auto ready = [] {
        IAppTrackerFlow* f = flow();
        // An absent flow counts as ready, so the wait ends and the load below is skipped.
        return !f || f->isAdsInitialized();
    };
    while (!ready()) co_await Engine::nextFrame();
    if (IAppTrackerFlow* f = flow()) f->loadSingleGame();
}
