#include "tests/support/EngineFixture.h"

#include "Engine/Core/Driver.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/EventSystem.h"

namespace TestSupport {

void resetEngine() {
    Engine::Driver::reset();
    Engine::TweenManager::reset();
    Engine::Input::reset();
    Engine::EventSystem::reset();
    Engine::ServiceDispatcher::clear();
}

}  // namespace TestSupport
