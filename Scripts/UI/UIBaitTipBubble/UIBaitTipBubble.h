#pragma once
// The bait tip of the catch-result window: the caught fish and the bait grade that catches it, in stars.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

class UIBaitTipBubble : public Engine::Component {
public:
    void initialize(int caughtFishId);
    void setCaughtFish(int id);
    void setBait(int id);

    // Set by the template. The fish cell shows the caught fish's picture.
    Engine::Ref<Engine::Image> m_caughtFish;
    Engine::Ref<Engine::Image> m_imgBait;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
};
