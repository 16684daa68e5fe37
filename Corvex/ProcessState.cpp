/*
 * Resets the engine first, then the framework's listeners, console settings, installed hooks and
 * random source.
 */
#include "Corvex/ProcessState.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/GraphicHelper.h"
#include "Corvex/Helper/HelperTrajectory.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/ProcessState.h"

namespace Corvex {

void resetProcessState() {
    Engine::resetProcessState();
    // Following the engine's reset, this also drops listeners added while that reset ran.
    Events::EventManager::RemoveAllListener();
    Events::EventManager::setInterrupt(false);
    Console::setActive(true);
    Console::setLevel(Console::eLevel::Max);
    Console::setPrefix({});
    // An empty loader replaces the installed one, as with the sharer and gravity source below.
    TableSource::setLoader({});
    GraphicHelper::setAndroidSharer({});
    GraphicHelper::clearSharedRequests();
    HelperTrajectory::setGravitySource({});
    SystemRandom::reset();
}

}  // namespace Corvex
