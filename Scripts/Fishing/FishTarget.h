#pragma once
// What a field fish needs of the fishing controller whose hook it reacts to. The player controllers
// implement it on their scene component; the fish keeps that component by a Ref, so a destroyed controller
// reads as none. A bite reports itself here: setDamage() first, then setFishingResult(result, fishId).
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Fishing/eFishingResult.h"

namespace Engine {
class Component;
}

class FishTarget {
public:
    virtual ~FishTarget() = default;

    // False while the controller is in its None state (fish ignore it then).
    virtual bool isFishingActive() const = 0;
    virtual int curBaitHp() const = 0;
    virtual eSizeType curBaitSize() const = 0;
    // The rod power compared with the fish's power.
    virtual float rodPower() const = 0;
    // The player's equipped bait-guard item: true with its ability value, false when none is equipped.
    virtual bool tryGetBaitGuardValue(float& value) const = 0;

    // The hook of the controller's rig.
    virtual Engine::Vector3 hookPosition() const = 0;
    virtual bool isHookHidden() const = 0;
    // The fish hanging on the hook (a scene component), or none.
    virtual Engine::Component* hangedFish() const = 0;
    bool hasHangedFish() const { return hangedFish() != nullptr; }
    // Hangs the fish (a scene component implementing HookedFish) on the hook.
    virtual void hangFish(Engine::Component* fish) = 0;

    // Bait hit points minus 1, never below 0.
    virtual void setDamage() = 0;
    virtual void setFishingResult(eFishingResult result, int fishId) = 0;
};
