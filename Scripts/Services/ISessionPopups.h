#pragma once
// Builds the single game's two idle popup chains (the game manager keeps them for the whole run). The popup
// chain's owner installs it in the registry once for the process (the scene registry asks it to); none
// installed: the chains stay empty and never play.
namespace Corvex {
class Sequence;
}

class ISessionPopups {
public:
    virtual ~ISessionPopups() = default;
    // Appends the steps to chains that have none yet; chains already built are left as they are.
    virtual void build(Corvex::Sequence& playerIdle, Corvex::Sequence& eventMap) = 0;
    // Plays the chain from its first step unless it is still running; true when it was played.
    virtual bool play(Corvex::Sequence& sequence) = 0;
};
