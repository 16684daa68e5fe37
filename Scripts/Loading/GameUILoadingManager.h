#pragma once
// The game's loading screens ("UI/UILoading/UILoadingScene", "UI/UILoading/UILoadingDefault") under the
// loading canvas; at most one screen of each name runs, and loadingCount is how many run.
#include <string>

#include "Corvex/UI/Loading/UILoadingManager.h"

class GameUILoadingManager : public Corvex::UILoadingManager<GameUILoadingManager> {
public:
    static constexpr const char* kPath = "UI/UILoading";
    std::string getPath() const override { return kPath; }
};
