#pragma once
// A title banner that hides itself when its animation ends.
#include "Engine/Core/Component.h"

class UITitle : public Engine::Component {
public:
    void onAnimationEndEvent();
};
