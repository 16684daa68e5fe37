/*
 * Turns the boat's passage through the port's collider into area title events, sent over the event
 * bus so that the trigger knows nothing of the UI.
 */
#include "Scripts/Game/PortAreaTrigger.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/FishingEventArgs.h"

namespace {
void raiseArea(eAreaType area) {
    using namespace Corvex::Events;
    // The event object comes from the event manager's Allocate and is filled by Config before it
    // is sent.
    auto* args = EventManager::Allocate<UIAreaTitleShowEventArgs>();
    EventManagerEx::Invoke(args->Config(area));
}
}  // namespace

void PortAreaTrigger::awake() { Corvex::Console::check(!m_boxCollider.empty(), "m_boxCollider is null"); }

void PortAreaTrigger::onTriggerEnter(Engine::Collider& other) {
    // Other colliders also reach this callback, so the tag keeps them from changing the title.
    if (other.object()->tag() == kBoatTag) raiseArea(eAreaType::Port);
}

void PortAreaTrigger::onTriggerExit(Engine::Collider& other) {
    if (other.object()->tag() == kBoatTag) raiseArea(eAreaType::Sea);
}

Engine::Bounds PortAreaTrigger::bounds() const {
    const Engine::BoxCollider* box = m_boxCollider.get();
    return box ? box->bounds() : Engine::Bounds{};
}

namespace {
const Engine::TemplateFields<PortAreaTrigger> kTemplateFields =
    Engine::TemplateFields<PortAreaTrigger>("PortAreaTrigger").field("m_boxCollider", &PortAreaTrigger::m_boxCollider);
}  // namespace
