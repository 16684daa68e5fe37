#pragma once
// The aquarium's decoration mode: while it is open the decorations on the field map can be dragged and the
// in-scene ad board is out of the way; closing saves the places they were dragged to.
#include <functional>

#include "Scripts/UI/Window/UIGameWindow.h"

class UIAquariumDecoWindow : public UIGameWindow {
public:
    using UIGameWindow::onClose;

    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
};
