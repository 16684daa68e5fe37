#pragma once
// What the single game's fishing controller keeps with the game flow across casts: the counts the rescue
// windows read and the two idle popup chains. The game flow implements it and installs it in the registry
// with the game manager; without it nothing is counted and no chain plays.
class ISingleGameSession {
public:
    virtual ~ISingleGameSession() = default;
    // A fish landed: one more success, and the run of power failures starts again.
    virtual void countFishingSuccess() = 0;
    // A fish lost; byPower when the rod was too weak.
    virtual void countFishingFailure(bool byPower) = 0;
    virtual int fishingFailedCount() const = 0;
    virtual int fishingFailedCountByPower() const = 0;
    virtual void resetFishingFailedCountByPower() = 0;
    // Plays the chain unless it still runs; true when it was played.
    virtual bool playPlayerIdlePopupSequence() = 0;
    virtual bool playEventMapPopupSequence() = 0;
};
