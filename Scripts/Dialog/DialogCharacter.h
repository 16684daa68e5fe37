#pragma once
// A character of a story dialog ("DialogCharacter/..."): lit while it speaks, dimmed while the other does.
#include <string>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"

namespace Engine {
class Image;
}

class DialogCharacter : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    enum class eState : int { Active = 0, Deactive = 1 };
    static constexpr float kColorTweenTime = 0.3f;

    // Starts dimmed, at once.
    void initialize();
    void setState(eState state);
    eState getState() const { return m_state; }

    Engine::Ref<Engine::Image> m_imgCharacter;
    Engine::Color m_activeColor = Engine::Color::white();
    Engine::Color m_deactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The template name it was made from.
    std::string resourceName;

protected:
    void Dispose(bool disposing) override;

private:
    void tweenTo(Engine::Color color);
    eState m_state = eState::Deactive;
    bool m_initialized = false;
};
