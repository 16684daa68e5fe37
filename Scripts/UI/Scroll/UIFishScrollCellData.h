#pragma once
// One entry of a fish scroller: the fish or decoration it shows and how its cell behaves.
#include <memory>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCarry.h"

enum class FishScrollCellType : int { None = 0, Deco = 1, Fishnet = 2, SendAquarium = 3, Quest = 4 };

struct UIFishScrollCellData {
    int tableId = 0;  // Fish table row
    ::eQuestSlot eQuestSlot = ::eQuestSlot::Normal;
    FishScrollCellType cellType = FishScrollCellType::None;
    std::shared_ptr<UserCarry::CarryItem> carryItem;
    UserAquarium::Slot aquariumSlot;
    bool forceActiveIcon = false;
    bool canClick = false;
};
