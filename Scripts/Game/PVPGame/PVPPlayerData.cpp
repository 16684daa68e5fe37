/*
 * Builds the record that describes one player of a match, either from the local user's profile,
 * equipment and status or from the bot manager, and prints such a record as text.
 */
#include "Scripts/Services/PVPPlayerData.h"

#include "Engine/Core/TypeInfo.h"
#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"

// Crew, costume and boat are taken by their equipped id, while rod, reel and line are taken by
// their table id. isBot is not assigned here, so it keeps its default.
PVPPlayerData PVPPlayerData::createOwnData() {
    User& user = User::instance();
    const UserProfile& profile = user.userProfile();
    PVPPlayerData d;
    d.userId = profile.userId;
    d.userName = profile.userName;
    d.userIconId = profile.userIconId;
    d.userGradeId = profile.userPVPGradeId;
    d.userFrameId = profile.userFrameId;
    d.win = profile.userPVPWin;
    d.lose = profile.userPVPLose;
    d.crewId = user.userCrew().equipId();
    d.costumeId = user.userCostume().equipId();
    d.boatId = user.userBoat().equipId();
    d.rodId = user.userRod().tableId();
    d.reelId = user.userReel().tableId();
    d.fishLineId = user.userFishLine().tableId();
    d.defaultBaitSize = user.userStatus().eDefaultBaitSize();
    d.startEquipItems = user.userOptionItem().equips();
    return d;
}

PVPPlayerData PVPPlayerData::createBotData() { return BotManager::instance().createPlayerData(); }

// Gives one "name: value" line per field, each closed by a newline. userName and userGradeId are
// left out, so two records that differ only there print alike.
std::string PVPPlayerData::ToString() const {
    std::string s;
    auto line = [&s](const char* name, int value) { s += std::string(name) + ": " + std::to_string(value) + "\n"; };
    s += std::string("isBot: ") + (isBot ? "True" : "False") + "\n";
    s += "userId: " + userId + "\n";
    line("userIconId", userIconId);
    line("userFrameId", userFrameId);
    line("win", win);
    line("lose", lose);
    line("crewId", crewId);
    line("costumeId", costumeId);
    line("boatId", boatId);
    line("rodId", rodId);
    line("reelId", reelId);
    line("fishLineId", fishLineId);
    // Printed as its number, unlike the item types below, which go out by enum name.
    line("defaultBaitSize", static_cast<int>(defaultBaitSize));
    // One line per equipped item, so an empty collection adds nothing to the text.
    for (const auto& [type, id] : startEquipItems)
        s += "startEquipItem: " + std::string(Engine::enumName(type)) + "," + std::to_string(id) + "\n";
    return s;
}
