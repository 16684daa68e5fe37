#pragma once
// What the match scene gives each of its two fishing controllers: the common record and the match's bot
// flow, which is active only in a match against the bot.
#include "Scripts/Fishing/PlayerControllerInitData.h"

class IPVPMatchFlow;

struct PVPPlayerControllerInitData : PlayerControllerInitData {
    IPVPMatchFlow* botGameController = nullptr;
};
