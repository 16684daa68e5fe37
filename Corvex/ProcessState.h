#pragma once
// The framework's one reset of process-wide state: the engine's (Engine/ProcessState.h, whose header says
// what is kept and the rule for frame hooks), then the framework's own list (Corvex/ProcessState.cpp). The
// manager components (MonoSingleton) go with the scene objects the engine's reset destroys; the next access
// makes a new one.
namespace Corvex {

void resetProcessState();

}  // namespace Corvex
