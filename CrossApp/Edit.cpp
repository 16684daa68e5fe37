/*
 * Sets the build type before the views request their data, because the manager picks the list's
 * source by it.
 */
#include "CrossApp/Edit.h"

namespace CrossApp {

void Edit::awake() {
    if (auto* manager = crossAppManager.get()) manager->setBuildType(buildType);
    if (auto* portrait = pController.get()) portrait->RequestAppData();
    if (auto* landscape = lController.get()) landscape->RequestAppData();
}

}  // namespace CrossApp
