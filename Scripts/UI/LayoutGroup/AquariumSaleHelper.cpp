/*
 * Works out what a fish sells for and carries out the sale. sell() looks up the price, adds the
 * crew bonus through saleGold, credits the wallet and then empties the slot. Both gold formulas
 * end in truncated(), which turns an unusable float into 0 gold.
 */
#include "Scripts/UI/LayoutGroup/AquariumSaleHelper.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"

namespace {
int64_t truncated(float value, const char* what) {
    // Beyond ±2^62 a float no longer says anything a wallet should take.
    constexpr float kLimit = 4.6e18f;
    // NaN fails every ordered comparison, so it needs the isfinite test. The limit stays below the
    // int64 maximum of about 9.2e18, because casting a float beyond that range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > kLimit) {
        Corvex::Console::error("AquariumSaleHelper: {0} {1} is out of range", what, value);
        return 0;
    }
    return static_cast<int64_t>(std::trunc(value));
}
}  // namespace

float AquariumSaleHelper::crewBonusRate() {
    const CrewRow* crew = HudSupport::row<CrewTable>(eTable::Crew, User::instance().userCrew().equipId());
    return crew ? crew->goldBonusRate : 0.0f;
}

int64_t AquariumSaleHelper::saleGold(int price, float rate) {
    const float p = static_cast<float>(price);
    // Price 15 at rate 0.5 gives 7.5 + 15 = 22.5, so 22 gold; bonusGold gives 7 for the same
    // input.
    return truncated(p * rate + p, "sale gold");
}

int64_t AquariumSaleHelper::bonusGold(int price, float rate) { return truncated(rate * static_cast<float>(price), "bonus gold"); }

void AquariumSaleHelper::sell(int aquariumId, int slotId, const UserAquarium::Slot& slot) {
    IFieldScene* scene = nullptr;
    // Outside the aquarium scene there is no map fish to take away, and the sale goes on without
    // this step.
    if (GameSceneManager::initialized() && GameSceneManager::instance()->tryGetCurrentScene(eScene::Aquarium, scene))
        if (MapManager* maps = scene->mapMgr()) maps->removeAquariumFish(slot.uid);
    User& user = User::instance();
    const FishRow* fish = HudSupport::row<FishTable>(eTable::Fish, slot.fishId);
    if (!fish) Corvex::Console::error("AquariumSaleHelper: no Fish row {0}", slot.fishId);
    // A missing row prices the fish at 0, and the slot is still emptied below.
    const int64_t gold = fish ? saleGold(fish->price, crewBonusRate()) : 0;
    if (gold > 0) user.userCurrency().increaseGold(gold);
    // Comes last because slot is a reference that the steps above read, and removal compacts the
    // slots it may point into.
    user.userAquarium().removeFish(aquariumId, slotId);
}
