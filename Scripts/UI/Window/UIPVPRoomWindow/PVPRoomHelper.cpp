/*
 * Gathers the stateless helpers behind the room windows. fromNetPlayer and startArgs translate
 * between the local player record and the session's form, while the rest reach the keeper, the map
 * table and the UI manager. Lookups that fail return null, and callers must check for it.
 */
#include "Scripts/UI/Window/UIPVPRoomWindow/PVPRoomHelper.h"

#include "Corvex/Debug/Console.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IPVPRoomKeeper.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

using Kesh::Network::Tidecrest::NetManager;

IPVPRoomKeeper* PVPRoomHelper::keeper() {
    IPVPRoomKeeper* k = GameServices::pvpRoomKeeper();
    if (!k) Corvex::Console::error("PVPRoomHelper: no match room keeper is installed");
    return k;
}

// The caller always gets a usable record: a null player yields a default one, so the window code
// needs no null check of its own.
PVPPlayerData PVPRoomHelper::fromNetPlayer(const Kesh::Network::Tidecrest::PlayerData* player) {
    PVPPlayerData d;
    if (!player) {
        Corvex::Console::error("PVPRoomHelper: the other player's record is gone");
        return d;
    }
    const auto m = player->matchingData();
    d.isBot = false;
    d.userId = m.nickName;
    d.userName = m.nickName;
    d.userIconId = m.iconId;
    d.userFrameId = m.frameId;
    d.crewId = m.avatarId;
    d.costumeId = m.costumeId;
    d.boatId = m.boatId;
    d.rodId = m.rodId;
    d.reelId = m.reelId;
    d.fishLineId = m.fishLineId;
    d.userGradeId = m.userGradeId;
    d.win = m.win;
    d.lose = m.lose;
    d.defaultBaitSize = eSizeType::None;
    // Equipment keys travel as plain integers; this cast undoes the one in startArgs.
    for (const auto& [type, itemId] : player->equipItemData().equipItems)
        d.startEquipItems[static_cast<eAbilityType>(type)] = itemId;
    return d;
}

// Fills only the player's part. mapId is not set here, so a caller creating a room adds it
// afterwards.
NetManager::NetStartArgs PVPRoomHelper::startArgs(const PVPPlayerData& data) {
    NetManager::NetStartArgs args;
    args.nickName = data.userName;
    args.iconId = data.userIconId;
    args.frameId = data.userFrameId;
    args.avatarId = data.crewId;
    args.costumeId = data.costumeId;
    args.boatId = data.boatId;
    args.rodId = data.rodId;
    args.reelId = data.reelId;
    args.fishLineId = data.fishLineId;
    // One-way: the size is sent as a number, but fromNetPlayer does not read it back.
    args.defaultBaitId = static_cast<int>(data.defaultBaitSize);
    args.userGradeId = data.userGradeId;
    args.win = data.win;
    args.lose = data.lose;
    for (const auto& [type, itemId] : data.startEquipItems) args.equipItems[static_cast<int>(type)] = itemId;
    return args;
}

// Ids of 0 or less skip the table and are logged like any id without a row.
const PVPMapRow* PVPRoomHelper::mapRow(int mapId) {
    const PVPMapRow* row = mapId > 0 ? GameTableManager::instance().getRow<PVPMapRow>(eTable::PVPMap, mapId) : nullptr;
    if (!row) Corvex::Console::error("PVPRoomHelper: no PVP map row {0}", mapId);
    return row;
}

void PVPRoomHelper::toast(int stringId) {
    if (GameUIManager* ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(stringId), nullptr, 1.0f, true);
}

void PVPRoomHelper::disconnect(PVPRoomListener& listener) {
    // The listener goes first, so a result raised by the shutdown below cannot call back into the
    // window that asked for it.
    listener.remove();
    if (NetManager* net = NetManager::instance()) net->SendC_ShutDown();
    if (IPVPRoomKeeper* k = keeper()) k->removeLocalPVPRoom();
}

void PVPRoomHelper::openLobby(int toastStringId) {
    GameUIManager* ui = GameUIManager::instance();
    if (!ui) return;
    UIGameWindowCreateData data;
    // The lobby is opened before the toast, so the message is requested on top of it and not on
    // the windows being left.
    ui->openPVPLobbyWindow(data, true);
    if (toastStringId) toast(toastStringId);
}
