#pragma once
// What a tutorial step is started with: its table row and the call that ends it (the manager's close).
#include <functional>

#include "Scripts/Table/GuideTables.h"

class Tutorial;

struct TutorialCreateData {
    std::function<void(Tutorial*)> closeCallback;
    TutorialRow tutorialRow;
};
