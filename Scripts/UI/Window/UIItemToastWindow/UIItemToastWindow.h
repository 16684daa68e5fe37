#pragma once
// A toast with a line of text, an item's picture and its count ("x{0}", no digit grouping).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIToastWindow.h"

class UIItemToastWindow : public UIToastWindow {
public:
    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textCount;
};
