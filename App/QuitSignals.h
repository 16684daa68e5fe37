#pragma once
// Ctrl+C and SIGTERM end the game the way closing its window does. The handler only notes the signal; the
// host's loop asks for the quit at its next frame, so the quit hooks run and the store is flushed on the
// main thread as usual. Once noted, the default action is back: a second Ctrl+C ends a stuck quit at once.
class QuitSignals {
public:
    // Puts the handlers in place (the ones before are kept for restore).
    static void install();
    static void restore();
    // The signal noted since install and not yet taken, or 0; taking it restores the default action.
    static int take();
    // "SIGINT", "SIGTERM", ...
    static const char* name(int signal);
};
