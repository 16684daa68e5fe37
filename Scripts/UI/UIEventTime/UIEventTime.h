#pragma once
// The event map's clock: the time left of the current event map.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

class UIEventTime : public Corvex::UIPanel {
public:
    void update() override;

    // Set by the template.
    Engine::Ref<Engine::Text> m_textEventRemainTime;
};
