#pragma once
// The engine's one reset of process-wide state: everything a test, a headless run or a reload could leave
// behind in the engine layer, cleared in one explicit list (Engine/ProcessState.cpp). The framework's reset
// (Corvex/ProcessState.h) calls this one first, and the game's (Scripts/Game/GameProcessState.h) calls the
// framework's: a state added to any layer joins that layer's list.
//
// Frame hooks: hooks installed by the engine's own subsystems (Frame::addEngineHook) are kept, because each
// subsystem installs its hook once per process and the hook only drives that subsystem's state, which this
// reset clears; every other hook is dropped and must be added again by whoever needs it.
//
// Kept on purpose (registrations made once per process, not state of a run): component and template type
// registries and registered templates, resource and picture/audio loaders, layer names, the font rasterizer's
// faces, the device's own identifier (made once and kept in the data folder), the HTTP client and its worker,
// the log sink and listeners (a capture outlives it), the renderer's canvas pass (the UI layer installs it
// once) and its draw-each-frame switch (set by whoever shows the picture, a window or a recorder). Reset:
// the renderer's overlays and the debug overlay's drawers, the audio settings' listeners and sample rate,
// the device answers tests pin (locale, identifier), the in-process clipboard, the saved games' switches and
// counters (the stored records are the player's and stay).
#include <cstdint>

namespace Engine {

void resetProcessState();

// The seed Random is set to by the reset, so a run after a reset draws the same numbers.
inline constexpr std::uint64_t kResetRandomSeed = 0x71DEC4E5ULL;

}  // namespace Engine
