#include "Content/Templates/TemplatePaths.h"

#include "Content/Templates/Framework/FrameworkTemplates.h"
#include "Content/Templates/Widget/WidgetTemplates.h"
#include "Scripts/UI/eWindow.h"

const std::vector<std::string>& knownTemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out = {
            kMessageBoxTemplatePath, kLoadingDefaultTemplatePath, kLoadingSceneTemplatePath,
            kToggleTemplatePath,     kGaugeTemplatePath,          kTimerTemplatePath,
            kPageTemplatePath,       kRadioGroupTemplatePath,
        };
        // The game's windows, opened by the window manager's openers.
        out.insert(out.end(), eWindow::all().begin(), eWindow::all().end());
        return out;
    }();
    return paths;
}
