#pragma once
// A two-state toggle: a primary click flips it and raises the bool event with the new state, then the plain
// one; setToggle only shows the state.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UIToggle : public UIPanel, public Engine::IPointerClickHandler {
public:
    // The parts shown in one state.
    struct Status {
        void setActive(bool active);

        Engine::Ref<Engine::Image> m_image;
        Engine::Ref<Engine::Text> m_text;
        Engine::Color m_imageColor = Engine::Color::white();
        Engine::Color m_textColor = Engine::Color::white();
    };
    using ButtonClickedEvent1 = Engine::Signal<bool>;
    using ButtonClickedEvent2 = Engine::Signal<>;

    virtual void toggle();
    virtual void setToggle(bool on);
    void onPointerClick(Engine::PointerEventData& data) override;
    void press();

    bool isOn() const { return m_isOn; }

    // Set by the template.
    Status m_on;
    Status m_off;
    ButtonClickedEvent1 m_onClick1;
    ButtonClickedEvent2 m_onClick2;

private:
    bool m_isOn = false;
};

}  // namespace Corvex
