#pragma once
// Writes the name of the object every Press selected.
#include "Engine/Core/Component.h"

namespace Corvex::Events::Example {

class StylusEventArgs;

class OnGUIEventReceive : public Engine::Component {
public:
    void start() override;
    void onDestroy() override;

private:
    void onPress(StylusEventArgs& args);
};

}  // namespace Corvex::Events::Example
