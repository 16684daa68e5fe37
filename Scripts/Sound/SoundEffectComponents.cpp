/*
 * Both components pass their id to SoundManager as a non-looping effect without fades, with a
 * sameCount of 3.
 */
#include "Scripts/Sound/SoundEffectComponents.h"

#include "Scripts/Sound/SoundManager.h"

void AnimationEventSoundEffect::onPlaySound(int id) {
    SoundManager::instance()->play(true, id, SoundType::SE, 0.0f, 0.0f, false, 3);
}

void UIClickSoundEffect::onPlay(int id) { SoundManager::instance()->play(true, id, SoundType::SE, 0.0f, 0.0f, false, 3); }
