/*
 * Wraps the window's close so that the caller's callback runs first and the HUD gauge is filled
 * after it, which happens only while the streak's day is 0 and the active scene is SingleGame.
 */
#include "Scripts/UI/Window/UIContinuousLoginBaitWindow/UIContinuousLoginBaitWindow.h"

#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserContinuousLoginBait.h"

namespace {
// onClose has two overloads, so the cast is needed to pick the one without arguments for the
// template.
const Engine::TemplateFields<UIContinuousLoginBaitWindow> kTemplateFields =
    Engine::TemplateFields<UIContinuousLoginBaitWindow>("UIContinuousLoginBaitWindow")
        .base<UIGameWindow>()
        .method("onClose", static_cast<void (UIContinuousLoginBaitWindow::*)()>(&UIContinuousLoginBaitWindow::onClose));

void fillHudLoginGauge() {
    if (User::instance().userContinuousLoginBait().day() != 0) return;
    if (Engine::Scenes::activeScene() != "SingleGame") return;
    // The info panel sits in the HUD's top panel, which may be hidden while a window is open.
    if (auto* info = Engine::Object::findFirstObjectOfType<UISingleGameInfo>(true)) info->fillLoginGauge(nullptr);
}
}  // namespace

void UIContinuousLoginBaitWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
}

void UIContinuousLoginBaitWindow::onClose(std::function<void()> lastCallback) {
    // The base receives a wrapper that is never empty, so an empty lastCallback, as onClose()
    // passes, has to be caught inside it.
    UIGameWindow::onClose([lastCallback = std::move(lastCallback)] {
        if (lastCallback) lastCallback();
        fillHudLoginGauge();
    });
}
