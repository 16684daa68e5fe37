#pragma once
// A clickable widget: a primary-pointer click while interactable raises its click listeners.
#include "Engine/UI/Selectable.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& onClick() { return m_onClick; }

    // What a click does, for code that presses the button itself; nothing when not interactable.
    void press();

    void onPointerClick(PointerEventData& data) override;

private:
    Signal<> m_onClick;
};

}  // namespace Engine
