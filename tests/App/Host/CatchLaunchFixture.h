#pragma once
// A launched game driven to a catch: the single game's controller, its button input as the HUD raises it
// (pressed, held frame by frame, released), and the nearest fish this rod and bait land for sure.
#include <cmath>

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "tests/App/Host/LaunchFixture.h"

namespace TestSupport {

class CatchLaunchFixture : public LaunchFixture {
protected:
    using State = PlayerControllerBase::eState;
    using LaunchFixture::LaunchFixture;

    static SinglePlayerController* controller() {
        SingleGame* game = singleGame();
        return game ? dynamic_cast<SinglePlayerController*>(game->playerControllerComponent()) : nullptr;
    }
    static bool inState(State s) { return controller() && controller()->getCurStateCase() == static_cast<int>(s); }
    static void input(eUIButtonInputEvent key, ePointer pointer, float held) {
        using namespace Corvex::Events;
        EventManagerEx::Invoke(EventManager::Allocate<UIButtonInputEventArgs>()->Config(key, pointer, held));
    }
    // Held for `frames` frames, one held event a frame, then released; `until` ends the hold early.
    static void hold(eUIButtonInputEvent key, int frames, State until = State::None) {
        input(key, ePointer::PointerDown, 0.0f);
        for (int i = 1; i <= frames; ++i) {
            input(key, ePointer::PointerHeld, static_cast<float>(i) / 60.0f);
            frame();
            if (until != State::None && inState(until)) break;
        }
        input(key, ePointer::PointerUp, static_cast<float>(frames) / 60.0f);
    }
    // The nearest fish of the field that this rod and bait land for sure.
    static Fish* landableFish(float nearX) { return nearestFish(nearX, eFishingResult::Success); }
    // The nearest fish of the field (summoned ones aside) whose bite on this rod and bait ends with that result.
    static Fish* nearestFish(float nearX, eFishingResult result) {
        SingleGame* game = singleGame();
        MapManager* maps = game ? game->mapMgr().get() : nullptr;
        FishingFieldMap* field = maps ? maps->getFieldMap<FishingFieldMap>() : nullptr;
        if (!field || !controller()) return nullptr;
        const PlayerStatus& status = controller()->status();
        const eSizeType bait = status.curBaitSize != eSizeType::None ? status.curBaitSize : status.defaultBaitSize;
        Fish* best = nullptr;
        for (const auto& [uid, ref] : field->fishes()) {
            Fish* fish = ref.get();
            if (!fish || fish->isSummonFish()) continue;
            if (Fish::decideBite(bait, status.power, fish->sizeType(), fish->power()) != result) continue;
            if (!best || std::fabs(fish->transform()->position().x - nearX) < std::fabs(best->transform()->position().x - nearX))
                best = fish;
        }
        return best;
    }
};

}  // namespace TestSupport
