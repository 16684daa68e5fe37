#pragma once
// The hook's depth below the water line while reeling: whole units with the unit letter of the language.
#include <string>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/StringKeys.h"

class UIWaterDepth : public Corvex::UIPanel {
public:
    void awake() override;
    void initialize() override { setActive(false); }
    void setActive(bool active);
    void setDepth(float depth);
    // The read-out for a depth: truncated toward zero, yards in English, metres otherwise.
    static std::string depthText(float depth);

    Engine::Ref<Engine::Text> m_textWaterDepth;
};
