#pragma once
// The radar label over a field fish: its power (or "???" when far beyond the player's reach) and its grade,
// red where the player cannot land it. Handed back by the radar.
#include <string>

#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Pool/GameBasePool.h"

namespace Engine {
class Text;
class Transform;
}

class UIFishInfoEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;
    static constexpr const char* questionText = "???";

    // What the label shows of a fish: its power, its size grade, and the current bait size of the controller
    // that targets it.
    struct FishInfo {
        float power = 0.0f;
        eSizeType sizeType = eSizeType::None;
        eSizeType targetBaitSize = eSizeType::None;
    };

    void awake() override;
    // The player's reach (rod power plus rod buff) and the radar's search level come from the player and
    // the Common table.
    void setData(const FishInfo& fish);
    void setData(const FishInfo& fish, float reach, int searchLevel);
    void play(float delay);

    // Set on the template.
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Transform> m_effect;
    Engine::Ref<Engine::Text> m_textGrade;

protected:
    void Dispose(bool disposing) override;
};
