#pragma once
// The two popup chains of the single game's idle state, built once for the whole run, and the one way they
// are played: a chain still registered with the sequence manager is left to run, never registered again.
// Installed for the whole process as the game manager's ISessionPopups.
namespace Corvex {
class Sequence;
}

class SessionPopupSequences {
public:
    // Appends the steps to chains that have none yet; chains already built are left as they are.
    static void build(Corvex::Sequence& playerIdle, Corvex::Sequence& eventMap);
    // Plays the chain from its first step unless it is still running; true when it was played.
    static bool play(Corvex::Sequence& sequence);
    static bool isRunning(Corvex::Sequence& sequence);
    // Installs the chains' builder as the registry's ISessionPopups for the rest of the process (once).
    static void install();
};
