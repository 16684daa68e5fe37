#pragma once
// The framework's one reset of process-wide state: the engine's (Engine/ProcessState.h, whose header says
// what is kept and the rule for frame hooks), then the framework's own list (Corvex/ProcessState.cpp). The
// manager components (MonoSingleton) go with the scene objects the engine's reset destroys; the next access
// makes a new one. Kept on purpose: the event bus itself (its handlers, kept records and record classes are
// dropped) and the framework's template registrations.
namespace Corvex {

void resetProcessState();

}  // namespace Corvex
