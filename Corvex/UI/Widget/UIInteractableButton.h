#pragma once
// A button that greys its images and labels while it is not interactable and gives them back the colours
// they had when the component was created.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UIInteractableButton : public Engine::Component {
public:
    void awake() override;

    void setInteractable(bool isInteractable);
    bool isInteractable() const;
    Engine::Button* button() const { return m_button.get(); }

    // Set by the template.
    std::vector<Engine::Ref<Engine::Image>> m_images;
    std::vector<Engine::Ref<Engine::Text>> m_texts;
    Engine::Color m_notInteractableColor{0.5f, 0.5f, 0.5f, 1.0f};

private:
    void setOriColors();

    Engine::Ref<Engine::Button> m_button;
    std::vector<Engine::Color> m_oriImageColors;
    std::vector<Engine::Color> m_oriTextColors;
};

}  // namespace Corvex
