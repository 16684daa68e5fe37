#pragma once
// One audio speaker of the sound manager's pools: the source on its object and the id it played last.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class AudioSource;
}

class Speaker : public Engine::Component {
public:
    // Takes the object's audio source, adding one when there is none.
    void awake() override;

    Engine::AudioSource* sound() const { return m_sound.get(); }

    int m_resId = 0;

private:
    Engine::Ref<Engine::AudioSource> m_sound;
};
