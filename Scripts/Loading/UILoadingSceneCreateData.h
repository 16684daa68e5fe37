#pragma once
// The scene loading screen's record: the framework's, with the text shown on the screen.
#include <string>

#include "Corvex/UI/Loading/UILoadingCreateData.h"

class UILoadingSceneCreateData : public Corvex::UILoadingCreateData {
public:
    std::string desc;
};
