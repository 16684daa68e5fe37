#include "tests/support/EngineFixture.h"

#include "Corvex/ProcessState.h"

namespace TestSupport {

// The framework's list, which starts with the engine's: one place names every process-wide state.
void resetEngine() { Corvex::resetProcessState(); }

}  // namespace TestSupport
