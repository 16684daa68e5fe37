#pragma once
// The message window with an icon over its text, tinted by the message (the warning questions).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"

class UIImageMessageWindow : public UIMessageWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
};
