#pragma once
// The banner that names the area the boat is in; restarts on every show and hides at its animation's end.
// The animation is layout data: its length in game time from each show (0: the banner stays until hidden).
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"

class UIAreaTitleShowEventArgs;

class UIAreaTitle : public Engine::Component {
public:
    void initialize();
    void onDestroy() override;
    void run(eAreaType type);
    // The end of the banner animation.
    void onEnd();

    // Set by the template.
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    float m_animationTime = 0.0f;

private:
    void onShow(UIAreaTitleShowEventArgs& args);
    static Engine::Routine coAnimation(Engine::Ref<UIAreaTitle> self, float seconds);
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
