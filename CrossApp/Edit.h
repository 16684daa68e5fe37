#pragma once
// A scene component that configures the manager's build type and asks both views to load.
#include "CrossApp/AppData.h"
#include "CrossApp/CrossAppManager.h"
#include "CrossApp/UGUI/UILandScapeController.h"
#include "CrossApp/UGUI/UIPortraitController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace CrossApp {

class Edit : public Engine::Component {
public:
    BuildType buildType = BuildType::Local;
    Engine::Ref<UGUI::UIPortraitController> pController;
    Engine::Ref<UGUI::UILandScapeController> lController;
    Engine::Ref<CrossAppManager> crossAppManager;

    void awake() override;
};

}  // namespace CrossApp
