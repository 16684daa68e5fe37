#pragma once
// Aquarium 1 is full: how full, with the way to the aquarium to make room.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UINeedSlotForEvolveWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onConfirm();
    void onCancel();

    // Set by the template.
    Engine::Ref<Engine::Text> m_textAquariumSlotCount;
};
