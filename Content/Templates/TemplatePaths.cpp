#include "Content/Templates/TemplatePaths.h"

#include "Content/Templates/Framework/FrameworkTemplates.h"
#include "Content/Templates/Widget/WidgetTemplates.h"

const std::vector<std::string>& knownTemplatePaths() {
    static const std::vector<std::string> paths = {
        kMessageBoxTemplatePath, kLoadingDefaultTemplatePath, kLoadingSceneTemplatePath,
        kToggleTemplatePath,     kGaugeTemplatePath,          kTimerTemplatePath,
        kPageTemplatePath,       kRadioGroupTemplatePath,
    };
    return paths;
}
