#pragma once
// A flock of fish in the scenery: each time its animation ends it waits m_delay seconds (game time) and
// plays it once more.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class SkeletonAnimation;
}

class FishFlockMapObject : public Engine::Component {
public:
    void start() override;
    void onDestroy() override;

    float m_delay = 1.0f;
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;

private:
    static Engine::Routine coReplay(Engine::Ref<FishFlockMapObject> self);
    int m_listener = 0;
};
