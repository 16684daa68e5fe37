#pragma once
// The radar: while reeling, a click stops game time for the Common table's RadarTime seconds and labels the
// fish in view; then it cools down for RadarCoolTime seconds. Both countdowns are wall-clock works of kind
// Radar (key 1 the running time, key 2 the cool-down) on unscaled time, so a cool-down outlives the HUD and
// the next radar button picks it up. Windows opened over a running radar pause both works.
#include <functional>
#include <vector>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Effect/UIFishInfoEffect.h"

class UIRadarButton : public Corvex::UIPanel {
public:
    enum class eState : int { None = 0, Limit = 1, Cool = 2 };
    static constexpr int kLimitWorkKey = 1;
    static constexpr int kCoolWorkKey = 2;
    static constexpr int kRadarTutorial = 1100;
    static constexpr int kRadarSound = 11017;
    static constexpr float kLabelDelayStep = 0.03f;

    // One fish of the field the radar can label: its scene object (its transform is the label's parent).
    struct ScanFish {
        Engine::Object* object = nullptr;
        UIFishInfoEffect::FishInfo info;
    };
    // The fish the radar looks at, in order. By default the single game's fishing field map's fish; tools
    // and tests may install their own.
    using FishSource = std::function<std::vector<ScanFish>()>;
    static void setFishSource(FishSource source);

    void awake() override;
    void onDestroy() override;
    void initialize() override;
    void update() override;

    void setActive(bool active);
    void onClick();
    void setLimitState();
    void setCoolState();
    void resetState();
    // Pauses (false) or resumes (true) both radar works.
    void setActiveTime(bool active);

    eState state() const { return m_state; }
    bool canClick = false;

    // Set on the template.
    Engine::Ref<Engine::Button> m_btnRader;
    Engine::Ref<Engine::RectTransform> m_pinTweenAni;
    Engine::Ref<Engine::Object> m_objRemainTimePanel;
    Engine::Ref<Engine::Text> m_textCoolTime;
    Engine::Ref<Engine::Text> m_textLimitTime;
    Engine::Ref<Engine::Object> m_objFishIcon;
    Engine::Ref<Engine::Object> m_objRaderParticle;

private:
    static Engine::Routine coClick(Engine::Ref<UIRadarButton> self);
    void runScan();
    void playPin(bool play);
    void returnLabels();

    eState m_state = eState::None;
    int m_clickListener = 0;
    Engine::Tween m_pinTween;
    std::vector<Engine::Ref<UIFishInfoEffect>> m_labels;
};
