#pragma once
// A toast with a line of text and a gold amount ("#,##0").
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIToastWindow.h"

class UIGoldToastWindow : public UIToastWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // Set by the template.
    Engine::Ref<Engine::Text> m_textGold;
};
