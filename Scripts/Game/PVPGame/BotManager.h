#pragma once
// The built-in opponent of a match against the bot: its fixed profile.
#include "Corvex/Pattern/NonMonoSingleton.h"

class PVPPlayerData;

class BotManager : public Corvex::NonMonoSingleton<BotManager> {
public:
    static constexpr const char* kNickName = "Gull";

    void initialize() {}
    PVPPlayerData createPlayerData() const;
};
