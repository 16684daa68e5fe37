#pragma once
// A match's flow controller as the match's fishing controllers reach it: whether it runs and is in its
// playing phase, and, for the bot's flow, the catches and scores the controllers report to it (the real
// flow takes them from the match session instead and ignores these calls).
#include "Scripts/Constant/GameEnums.h"

class IPVPMatchFlow {
public:
    virtual ~IPVPMatchFlow() = default;
    // The flow the match scene activated (the bot's in a bot match, the real one in a friend match).
    virtual bool isFlowActive() const = 0;
    virtual bool isPlaying() const = 0;
    // True for the friend match's flow, which ends a network session when it is left.
    virtual bool isRealMatch() const { return false; }
    virtual void sendScore(ePlayer playerType, int score) { (void)playerType, (void)score; }
    virtual void sendFishCatch(int fishId, int score) { (void)fishId, (void)score; }
};
