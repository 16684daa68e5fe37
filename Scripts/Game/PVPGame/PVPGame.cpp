/*
 * Sets up a PVP match from the current room and drives it each frame. initialize activates one
 * flow controller, then builds the players, map and day, and leaves a flag that update turns into
 * the flow's Start state once no loading screen runs. Rigs and player controllers sit in two
 * parallel lists keyed by side, which the lookups by user id also go through. Dispose releases
 * both lists before it disposes the flow, because the flow reaches the players through this
 * object.
 */
#include "Scripts/Game/PVPGame/PVPGame.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Fishing/PVPOpponentPlayerController.h"
#include "Scripts/Fishing/PVPOwnPlayerController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGameController.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"

namespace {
const Engine::TemplateFields<PVPGame> kTemplateFields = Engine::TemplateFields<PVPGame>("PVPGame")
                                                            .base<GameBase>()
                                                            .field("m_dayController", &PVPGame::m_dayController)
                                                            .field("m_botGameController", &PVPGame::m_botGameController)
                                                            .field("m_realGameController", &PVPGame::m_realGameController)
                                                            .field("m_ownSpawnPoint", &PVPGame::m_ownSpawnPoint)
                                                            .field("m_opponentSpawnPoint", &PVPGame::m_opponentSpawnPoint);

// The initialized check comes first, so a scene running without the loading manager counts as not
// loading and instance() is not called at all.
bool loadingRuns() {
    return GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0;
}

// The match map of the scene's record; the room's when the scene was entered without one.
int matchMapId(const LocalPVPRoom& room) {
    if (GameSceneManager::initialized())
        if (auto record = GameSceneManager::instance()->loadDataAs<PVPGameLoadSceneData>()) return record->mapId;
    return room.mapId;
}

// Fills the data both player controllers start from. The HUD is cast across to IFishingHud, so
// uiGame is null when the scene's UI does not implement that interface. The bot flow is handed
// over in real matches too, as it is taken from the scene and not from the room.
template <class T>
void initController(T* controller, const std::string& userId, ePlayer type, UIGameBase* ui, BotPVPGameController* bot) {
    PVPPlayerControllerInitData data;
    data.userId = userId;
    data.playerType = type;
    data.uiGame = dynamic_cast<IFishingHud*>(ui);
    data.botGameController = bot;
    controller->initialize(data);
}
}  // namespace

// These checks report references left empty on the scene object. The code that uses them later
// still tests each pointer itself, so a missing one skips its own step and the rest of the setup
// goes on.
void PVPGame::awake() {
    FishingGameBase::awake();
    Corvex::Console::check(!m_dayController.empty(), "m_dayController is null");
    Corvex::Console::check(!m_ownSpawnPoint.empty(), "m_ownSpawnPoint is null");
    Corvex::Console::check(!m_opponentSpawnPoint.empty(), "m_opponentSpawnPoint is null");
    Corvex::Console::check(!m_botGameController.empty(), "m_botGameController is null");
    Corvex::Console::check(!m_realGameController.empty(), "m_realGameController is null");
}

void PVPGame::initialize(eGameType gameType) {
    GameBase::initialize(gameType);
    LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    // Returning here leaves m_waitFlowStart false, so update will not start a flow for a scene
    // entered without a room, and no controller, player or map is set up.
    if (!room) {
        Corvex::Console::error(Corvex::FormatArg("PVPGame: no match room; the match cannot start"));
        return;
    }
    // The flow controller goes first because activating it sets its active flag, and
    // activeGameController picks between the real and the bot flow by that flag. Anything the
    // later steps ask about the flow then gets the right one.
    initializeGameController(*room);
    if (CameraController* camera = m_cameraController.get()) camera->initialize();
    initializePlayers(*room);
    const int mapId = matchMapId(*room);
    initializeMap(mapId);
    initializeDay(mapId);
    // The scene's loading screen is told to finish; the flow starts in the first frame without one.
    if (GameUILoadingManager::initialized())
        GameUILoadingManager::instance()->forceDone(std::string(eLoading::LoadingScene), false);
    // Set last, when players, map and day are in place. The flow is not started here but in
    // update, so its Start handler finds the finished match.
    m_waitFlowStart = true;
}

void PVPGame::initializeGameController(const LocalPVPRoom& room) {
    // The cast brings both branches to the base type. Just one of the two controllers is
    // activated; the other keeps active false, which is how the rest of the class tells them
    // apart.
    PVPGameController* chosen = room.isBotRoom ? static_cast<PVPGameController*>(m_botGameController.get())
                                               : m_realGameController.get();
    if (!chosen) {
        Corvex::Console::error("PVPGame: no {0} match flow in the scene", room.isBotRoom ? "bot" : "real");
        return;
    }
    // The game reference must be set before activation, since the flow reaches the HUD and the
    // player controllers through it.
    chosen->initialize(this);
    chosen->activate();
}

void PVPGame::initializePlayers(const LocalPVPRoom& room) {
    // Kept as members because the lookups by user id are answered for as long as the game lives,
    // without going back to the room.
    m_ownUserId = room.ownPlayerData.userId;
    m_opponentUserId = room.opponenetPlayerData.userId;
    const std::string& opponentId = m_opponentUserId;
    // The sides are kept apart by side; equal ids only cost the id lookups their second answer.
    if (m_ownUserId == opponentId)
        Corvex::Console::warning("PVPGame: both players have the user id \"{0}\"", m_ownUserId);
    if (UIPVPGame* hud = uiPVPGame())
        if (UIPVPPlayStateBar* bar = hud->uiPlayStateBar()) {
            bar->setProfileData(ePlayer::Own, room.ownPlayerData);
            bar->setProfileData(ePlayer::Opponent, room.opponenetPlayerData);
        }
    BotPVPGameController* bot = m_botGameController.get();
    // Own comes first, and this order carries over to both lists. It decides the order of the rig
    // updates and of playerControllerList.
    for (const bool own : {true, false}) {
        const ePlayer side = own ? ePlayer::Own : ePlayer::Opponent;
        const std::string& userId = own ? m_ownUserId : opponentId;
        Corvex::Console::trace("User Id: {0}", userId);
        Player* rig = createPlayer();
        Corvex::Console::trace(Corvex::FormatArg("Create Player"));
        PlayerControllerBase* controller = nullptr;
        if (own) {
            auto* c = createPlayerController<PVPOwnPlayerController>(kOwnControllerPath);
            if (c) initController(c, userId, ePlayer::Own, GameBase::ui(), bot);
            controller = c;
        } else {
            auto* c = createPlayerController<PVPOpponentPlayerController>(kOpponentControllerPath);
            if (c) initController(c, userId, ePlayer::Opponent, GameBase::ui(), bot);
            controller = c;
        }
        Corvex::Console::trace(Corvex::FormatArg("Create Player Controller"));
        // A side needs both its rig and its controller. If one is missing, the other is disposed
        // here, since it was not yet added to the lists and Dispose would not reach it. The loop
        // then goes on with the other side, and lookups for the failed side return null.
        if (!rig || !controller) {
            Corvex::Console::error("PVPGame: the {0} player could not be made", own ? "own" : "opponent");
            if (rig) rig->Dispose();
            if (controller) controller->Dispose();
            continue;
        }
        // Without a spawn point the rig stays at the origin, where createPlayer put it.
        if (Engine::Transform* spawn = (own ? m_ownSpawnPoint : m_opponentSpawnPoint).get())
            rig->setPosition(spawn->position());
        controller->setStateCase(PlayerControllerBase::eState::None);
        Corvex::Console::trace(Corvex::FormatArg("Init Player Controller"));
        // The boat, crew and costume ids are read from the controller's status, so initController
        // has to run before this line. The controller is attached after the rig has been
        // initialized with them.
        rig->initialize(createPlayerInitData(*controller));
        rig->attachController(controller);
        Corvex::Console::trace(Corvex::FormatArg("Init Player"));
        // Both lists are filled together and just for a complete side, so a side found in one list
        // also has an entry in the other.
        m_players.emplace_back(side, Engine::Ref<Player>(rig));
        m_playerControllers.emplace_back(side, Engine::Ref<PlayerControllerBase>(controller));
        Corvex::Console::trace(Corvex::FormatArg("Add Player"));
        Corvex::Console::trace(Corvex::FormatArg("Add Player Controller"));
    }
}

void PVPGame::initializeMap(int mapId) {
    MapManager* maps = m_mapMgr.get();
    if (!maps) return;
    maps->initialize();
    maps->setPVPMap(mapId);
}

void PVPGame::initializeDay(int mapId) {
    DayController* day = m_dayController.get();
    if (!day) return;
    day->initialize();
    // Tables that are not loaded give the same null row as an unknown map id. Both cases end in
    // the error below, with the day controller initialized but no day set.
    const auto* row = GameTableManager::instance().isLoaded()
                          ? GameTableManager::instance().getRow<PVPMapRow>(eTable::PVPMap, mapId)
                          : nullptr;
    if (!row) {
        Corvex::Console::error("PVPGame: PVP map {0} is not found", mapId);
        return;
    }
    day->setDay(row->dayResId);
    day->setDayEvaluate(row->dayEvaluate);
}

Player* PVPGame::createPlayer() { return instantiateRig(); }

Engine::Object* PVPGame::instantiatePlayerController(const std::string& path) { return instantiateAtOrigin(path); }

PlayerInitData PVPGame::createPlayerInitData(const PlayerControllerBase& controller) const {
    const PlayerStatus& s = controller.status();
    return {s.boatId, s.crewId, s.costumeId};
}

// Falls back to the bot flow whenever the real one is missing or inactive, even if the bot flow is
// inactive too. Callers that start or dispose the flow therefore check active on the result as
// well.
PVPGameController* PVPGame::activeGameController() const {
    PVPGameController* real = m_realGameController.get();
    if (real && real->active) return real;
    return m_botGameController.get();
}

BotPVPGameController* PVPGame::botGameController() const { return m_botGameController.get(); }
IPVPMatchFlow* PVPGame::activeMatchFlow() { return activeGameController(); }
PVPGameController* PVPGame::realGameController() const { return m_realGameController.get(); }
DayController* PVPGame::dayController() const { return m_dayController.get(); }

std::vector<PlayerControllerBase*> PVPGame::playerControllerList() const {
    std::vector<PlayerControllerBase*> out;
    // References whose controller is gone are skipped, so the list may hold fewer than two
    // entries, but no nulls. It is a fresh copy, so callers may change player states while walking
    // it.
    for (const auto& [id, ref] : m_playerControllers)
        if (PlayerControllerBase* c = ref.get()) out.push_back(c);
    return out;
}

// Turns the id into a side and lets the lookup by side answer. With both ids "A", the own
// controller is returned and the opponent's can be reached by side alone. An id of neither player
// gives null.
PlayerControllerBase* PVPGame::playerControllerOf(const std::string& userId) const {
    if (userId == m_ownUserId) return playerControllerOf(ePlayer::Own);
    if (userId == m_opponentUserId) return playerControllerOf(ePlayer::Opponent);
    return nullptr;
}

Player* PVPGame::playerOf(const std::string& userId) const {
    if (userId == m_ownUserId) return playerOf(ePlayer::Own);
    if (userId == m_opponentUserId) return playerOf(ePlayer::Opponent);
    return nullptr;
}

PlayerControllerBase* PVPGame::playerControllerOf(ePlayer side) const {
    // The first entry of that side decides, and initializePlayers adds at most one per side. Null
    // means that the side was not built or that its object is gone.
    for (const auto& [s, ref] : m_playerControllers)
        if (s == side) return ref.get();
    return nullptr;
}

Player* PVPGame::playerOf(ePlayer side) const {
    for (const auto& [s, ref] : m_players)
        if (s == side) return ref.get();
    return nullptr;
}

// Null when the scene's UI is of another class, so callers test it before use.
UIPVPGame* PVPGame::uiPVPGame() const { return dynamic_cast<UIPVPGame*>(m_ui.get()); }

Engine::Component* PVPGame::playerController() { return playerControllerOf(ePlayer::Own); }
Engine::Component* PVPGame::playerController(const std::string& userId) { return playerControllerOf(userId); }
IPlayerController* PVPGame::getPlayerController() { return playerControllerOf(ePlayer::Own); }
IPlayerController* PVPGame::getPlayerController(const std::string& userId) { return playerControllerOf(userId); }
IPlayerController* PVPGame::getPlayerControllerBySide(ePlayer side) { return playerControllerOf(side); }
IMainPanelUI* PVPGame::ui() { return dynamic_cast<IMainPanelUI*>(GameBase::ui()); }
MapManager* PVPGame::fieldMapManager() { return m_mapMgr.get(); }
CameraController* PVPGame::fieldCamera() { return m_cameraController.get(); }

void PVPGame::update() {
    // The flow starts once the scene's loading screen is gone.
    if (m_waitFlowStart && !loadingRuns()) {
        // Cleared before the state change, so Start is entered once, even if a loading screen
        // appears and goes away again later in the match.
        m_waitFlowStart = false;
        if (PVPGameController* flow = activeGameController(); flow && flow->active) flow->setState(PVPGameController::eState::Start);
    }
    // The player controllers are scene components: the engine runs their update, as in the single game.
    for (const auto& [id, ref] : m_players)
        if (Player* rig = ref.get()) rig->frameUpdate();
    // The map follows the rigs, so it works with the positions they reached in this frame.
    if (MapManager* maps = m_mapMgr.get()) maps->frameUpdate();
}

void PVPGame::lateUpdate() {
    if (CameraController* camera = m_cameraController.get()) camera->frameLateUpdate();
    if (MapManager* maps = m_mapMgr.get()) maps->frameLateUpdate();
}

void PVPGame::fixedUpdate() {
    for (const auto& [id, ref] : m_players)
        if (Player* rig = ref.get()) rig->fixedFrameUpdate();
}

void PVPGame::loadSingleGameScene() {
    auto& tables = GameTableManager::instance();
    // Music needs both loaded tables and a row for the player's current map. If either is missing,
    // the sound is skipped and the scene change below still happens.
    if (tables.isLoaded())
        if (const auto* row = tables.getRow<MapRow>(eTable::Map, User::instance().userMap().curMapId()))
            GameServices::playSound({row->bgmResId, SoundType::Bgm, 2.0f, 0.0f, true, 3});
    LoadingHelper::loadScene("SingleGame", std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::PVP, eGameType::Single), "",
                             true);
}

void PVPGame::Dispose(bool disposing) {
    // Rigs go before the controllers attached to them, and the lists are cleared afterwards, so a
    // lookup made while the flow is being disposed finds no player.
    if (disposing) {
        for (const auto& [id, ref] : m_players)
            if (Player* rig = ref.get()) rig->Dispose();
        for (const auto& [id, ref] : m_playerControllers)
            if (PlayerControllerBase* c = ref.get()) c->Dispose();
        m_players.clear();
        m_playerControllers.clear();
        // Drops a start that is still pending, so a later update cannot put the flow into Start
        // after the players are gone.
        m_waitFlowStart = false;
        // activeGameController looks at the active flag, so the flow must still be active at this
        // point to be found. The base class is disposed last, after everything built on top of it.
        if (PVPGameController* flow = activeGameController(); flow && flow->active) flow->Dispose();
    }
    FishingGameBase::Dispose(disposing);
}
