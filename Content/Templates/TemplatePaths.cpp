#include "Content/Templates/TemplatePaths.h"

#include "Content/Templates/Effect/EffectTemplates.h"
#include "Content/Templates/Framework/FrameworkTemplates.h"
#include "Content/Templates/Player/PlayerTemplates.h"
#include "Content/Templates/UI/HUD/FishingHudTemplates.h"
#include "Content/Templates/Widget/WidgetTemplates.h"
#include "Scripts/Cheat/UICheat.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"
#include "Scripts/UI/eWindow.h"

const std::vector<std::string>& knownTemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out = {
            kMessageBoxTemplatePath, kLoadingDefaultTemplatePath, kLoadingSceneTemplatePath,
            kToggleTemplatePath,     kGaugeTemplatePath,          kTimerTemplatePath,
            kPageTemplatePath,       kRadioGroupTemplatePath,
        };
        // The rig's own (the boat and costume models are also named by their table rows) and the effects.
        for (const auto& list : {playerTemplatePaths(), effectTemplatePaths(), fishingHudTemplatePaths()}) out.insert(out.end(), list.begin(), list.end());
        // The game's windows, opened by the window manager's openers.
        out.insert(out.end(), eWindow::all().begin(), eWindow::all().end());
        out.push_back(UICheat::kTemplatePath);
        // The scene UI roots of the aquarium and the hatchery.
        out.push_back(UIAquariumScene::kTemplatePath);
        out.push_back(UIHatcheryScene::kTemplatePath);
        return out;
    }();
    return paths;
}
