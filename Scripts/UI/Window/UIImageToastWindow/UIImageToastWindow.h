#pragma once
// A toast with a line of text and a picture.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/Window/UIToastWindow.h"

class UIImageToastWindow : public UIToastWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
};
