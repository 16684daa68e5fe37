/*
 * Sends a click on the featured app or on a row to the entry's custom address, to StartStore or to
 * startApp. The custom address is tried first, and a package without an entry falls through.
 * Without a manager a click does nothing.
 */
#include "CrossApp/UGUI/UILandScapeController.h"

#include "CrossApp/CrossAppManager.h"
#include "Engine/Core/Application.h"

namespace CrossApp::UGUI {

void UILandScapeController::start() {
    if (auto* manager = CrossAppManager::instance()) manager->setBuildType(BuildType::Local);
}

void UILandScapeController::OnMainClick(const std::string& package) {
    auto* manager = CrossAppManager::instance();
    if (!manager) return;
    if (NormalData* app = manager->GetAppData(package); app && app->useCustomUrl) {
        manager->OpenUrl(app->customUrl);
        log(CrossApp::Log::ClickMG, package);
        return;
    }
    // Tested after the custom address, so an entry for this very app still opens its own address
    // when it has one.
    if (package == Engine::Application::identifier()) {
        manager->StartStore(package);
        return;
    }
    startApp(package, CrossApp::Log::ClickMI, CrossApp::Log::ClickMG);
}

void UILandScapeController::OnNormalClick(const std::string& package) {
    auto* manager = CrossAppManager::instance();
    if (!manager) return;
    if (NormalData* app = manager->GetAppData(package); app && app->useCustomUrl) {
        manager->OpenUrl(app->customUrl);
        log(CrossApp::Log::ClickNG, package);
        return;
    }
    startApp(package, CrossApp::Log::ClickNI, CrossApp::Log::ClickNG);
}

}  // namespace CrossApp::UGUI
