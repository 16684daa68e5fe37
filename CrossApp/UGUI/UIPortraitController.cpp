/*
 * Passes clicks straight to startApp, except that a featured entry for this very app goes to
 * StartStore, which logs no event here and is skipped when there is no manager.
 */
#include "CrossApp/UGUI/UIPortraitController.h"

#include "CrossApp/CrossAppManager.h"
#include "Engine/Core/Application.h"

namespace CrossApp::UGUI {

void UIPortraitController::OnMainClick(const std::string& package) {
    if (package == Engine::Application::identifier()) {
        if (auto* manager = CrossAppManager::instance()) manager->StartStore(package);
        return;
    }
    startApp(package, CrossApp::Log::ClickMI, CrossApp::Log::ClickMG);
}

void UIPortraitController::OnNormalClick(const std::string& package) {
    startApp(package, CrossApp::Log::ClickNI, CrossApp::Log::ClickNG);
}

}  // namespace CrossApp::UGUI
