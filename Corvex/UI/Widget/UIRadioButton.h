#pragma once
// One button of a UIRadioButtonGroup; a click on an unselected button selects it.
#include "Corvex/UI/UIPanel.h"
#include "Corvex/UI/Widget/UIRadioButtonGroup.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UIRadioButton : public UIPanel {
public:
    enum class eStatus { On = 0, Off = 1 };

    using UIPanel::initialize;
    void initialize(UIRadioButtonGroup* parent, int id);
    // Bound to the button.
    void onClick();
    virtual void select();
    void setStatus(eStatus status, const UIRadioButtonSetting* setting);

    int id() const { return m_id; }
    eStatus status() const { return m_status; }

protected:
    int m_id = 0;
    Engine::Ref<UIRadioButtonGroup> m_parent;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Text> m_text;
    eStatus m_status = eStatus::Off;
};

}  // namespace Corvex
