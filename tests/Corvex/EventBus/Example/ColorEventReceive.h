#pragma once
// Paints its mesh in the colour of every ChangeTo event.
#include "Engine/Core/Component.h"

namespace Corvex::Events {
class BaseEventArgs;
}

namespace Corvex::Events::Example {

class ColorEventArgs;

class ColorEventReceive : public Engine::Component {
public:
    void awake() override;
    void onDestroy() override;

private:
    void onChangeTo(ColorEventArgs& args);
};

}  // namespace Corvex::Events::Example
