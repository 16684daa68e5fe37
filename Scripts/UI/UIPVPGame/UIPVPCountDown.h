#pragma once
// The count-down before play: whole seconds left, a tick sound once per new second and the go sound at zero.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

class UIPVPCountDown : public Corvex::UIPanel {
public:
    static constexpr int kSoundGo = 11020;
    static constexpr int kSoundTick = 11021;

    void awake() override;
    // Shows the seconds left rounded up.
    void setCountTime(float time);
    int prevCount() const { return m_prevCount; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textCountTime;

private:
    int m_prevCount = -1;
};
