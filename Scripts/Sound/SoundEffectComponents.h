#pragma once
// Effects played by id from an animation event or a button's click.
#include "Engine/Core/Component.h"

class AnimationEventSoundEffect : public Engine::Component {
public:
    void onPlaySound(int id);
};

class UIClickSoundEffect : public Engine::Component {
public:
    void onPlay(int id);
};
