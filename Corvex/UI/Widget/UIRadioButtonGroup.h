#pragma once
// A radio-button group: the active UIRadioButtons on its object and below, numbered 0, 1, 2... in hierarchy
// order; exactly the selected one shows the on look.
#include <functional>
#include <memory>
#include <vector>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"

namespace Engine {
class Sprite;
}

namespace Corvex {

class UIRadioButton;

struct UIRadioButtonSetting {
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Color spriteColor = Engine::Color::white();
    Engine::Color textColor = Engine::Color::white();
};

class UIRadioButtonGroup : public UIPanel {
public:
    void initialize() override;
    virtual void selectFirst();
    void select(int id);
    void unselectAll();

    template <class T>
    T* findButton(const std::function<bool(const T&)>& predicate) const {
        for (const auto& ref : m_buttons)
            if (T* b = dynamic_cast<T*>(ref.get()); b && predicate(*b)) return b;
        return nullptr;
    }

    const std::vector<Engine::Ref<UIRadioButton>>& buttons() const { return m_buttons; }

    // Set by the template.
    UIRadioButtonSetting m_on;
    UIRadioButtonSetting m_off;

private:
    void initializeButtons();

    std::vector<Engine::Ref<UIRadioButton>> m_buttons;
};

}  // namespace Corvex
