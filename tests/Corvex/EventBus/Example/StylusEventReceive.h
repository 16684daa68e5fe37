#pragma once
// Shows the bus at work: paints the selected object as the pointer enters, presses, releases and leaves it,
// logs each event, and takes its handlers off again by key (R, Q, D, A).
#include "Engine/Core/Component.h"

namespace Corvex::Events {
class BaseEventArgs;
}

namespace Corvex::Events::Example {

class StylusEventArgs;

class StylusEventReceive : public Engine::Component {
public:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void OnPointEnter(StylusEventArgs& args);
    void OnPointExit(StylusEventArgs& args);
    void OnPointPress(StylusEventArgs& args);
    void OnPointRelease(StylusEventArgs& args);
    void OnPointExitAddition(StylusEventArgs& args);
    void OnPointPressAddition(StylusEventArgs& args);
    void NoRegisterEvent(StylusEventArgs& args);
    void NoRegisterEventAndNoEventTypeAssigned(StylusEventArgs& args);
};

}  // namespace Corvex::Events::Example
