/*
 * On awake, takes the object's audio source, or adds one, and keeps a reference for sound().
 */
#include "Scripts/Sound/Speaker.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Object.h"

void Speaker::awake() {
    auto* source = object()->getComponent<Engine::AudioSource>();
    if (!source) source = object()->addComponent<Engine::AudioSource>();
    m_sound = Engine::Ref<Engine::AudioSource>(source);
}
