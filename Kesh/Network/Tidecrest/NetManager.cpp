/*
 * Takes a friend match from the room command to the start of play and reports its progress as
 * INetResult events through onResult. A command stores its arguments, sets m_state and joins the
 * session lobby; the session list callback then starts the create or join routine. Once the
 * controller and player objects are spawned, update() polls the players' networked flags and moves
 * m_state on one phase at a time. Runner callbacks report departures, disconnection and shutdown
 * along the way.
 */
#include "Kesh/Network/Tidecrest/NetManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkObject.h"
#include "Engine/Time/DeviceClock.h"
#include "Kesh/Network/Tidecrest/GameController.h"
#include "Kesh/Network/Tidecrest/NetGlobal.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"

namespace Kesh::Network::Tidecrest {

using Corvex::Console;
using Engine::MatchRunner;

Engine::Ref<NetManager> NetManager::s_instance;

namespace {

// The whole text must be a number: "1234" gives 1234, while "1234a", an empty text or a value too
// large for int gives nothing.
std::optional<int> parseInt(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Spawning refers to these templates by name, so create() calls this before it adds a runner. The
// flag makes later calls do nothing.
void registerTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    MatchRunner::registerTemplate("NetworkGameController", [] {
        Engine::Object* o = Engine::Object::create("NetworkGameController");
        o->addComponent<Engine::NetworkObject>();
        o->addComponent<GameController>();
        return o;
    });
    MatchRunner::registerTemplate("PlayerData", [] {
        Engine::Object* o = Engine::Object::create("PlayerData");
        o->addComponent<Engine::NetworkObject>();
        o->addComponent<PlayerData>();
        return o;
    });
}

}  // namespace

// Makes a fresh manager when there is none or the present one is being destroyed, so asking has a
// side effect. Code that must not create one goes through forRunner().
NetManager* NetManager::instance() {
    NetManager* m = s_instance.get();
    if (!m || m->isDestroying()) {
        Console::info("not init, auto init");
        m = Init();
    }
    return m;
}

NetManager* NetManager::Init() {
    NetManager* m = create();
    s_instance = m;
    return m;
}

// Builds a manager with its own runner but does not make it the shared instance; Init() does that.
// Several managers can therefore exist side by side.
NetManager* NetManager::create() {
    registerTemplates();
    Engine::Object* o = Engine::Object::create("NetManager");
    auto* m = o->addComponent<NetManager>();
    Engine::Object::dontDestroyOnLoad(o);
    m->AddRunner();
    MatchRunner::setAppVersion(std::to_string(NetGlobal::PacketVersion));
    return m;
}

NetManager* NetManager::forRunner(const MatchRunner* runner) {
    // The runner's own object is asked first, so that with several managers each runner finds its
    // owner. The shared instance is only the fallback, and null is returned rather than a new
    // manager.
    if (runner && runner->object())
        if (auto* m = runner->object()->getComponent<NetManager>()) return m;
    NetManager* m = s_instance.get();
    return m && !m->isDestroying() ? m : nullptr;
}

void NetManager::awake() { m_appPauseStartTime = Engine::DeviceClock::now(); }

void NetManager::AddRunner() {
    auto* runner = object()->addComponent<MatchRunner>();
    // The connection is kept so that onDestroy() can cut it before the listeners are cleared.
    m_runnerReports = runner->addCallbacks(*this);
    m_networkRunner = runner;
}

void NetManager::onDestroy() {
    m_runnerReports.disconnect();
    onResult.clear();
}

bool NetManager::isMaster() const {
    const MatchRunner* r = m_networkRunner.get();
    return r && r->isSharedModeMasterClient();
}

bool NetManager::isShutDown() const {
    const MatchRunner* r = m_networkRunner.get();
    return !r || r->isShutdown();
}

GameController* NetManager::gameController() const { return m_gameController.get(); }

// timeOut is in seconds. It is compared when the app resumes, so nothing is raised while it is
// still paused.
void NetManager::SetAppPauseDisconnectTimeOut(bool enable, float timeOut) {
    m_appPauseDisconnectEnable = enable;
    m_appPauseDisconnectTime = timeOut;
}

Engine::PlayerRef NetManager::GetOpponetPlayer() const {
    const MatchRunner* r = m_networkRunner.get();
    if (!r || !r->isRunning()) return Engine::kNoPlayer;
    // Rooms are opened for two players, so the first active player who is not the local one is the
    // opponent.
    for (Engine::PlayerRef p : r->activePlayers())
        if (p != r->localPlayer()) return p;
    return Engine::kNoPlayer;
}

void NetManager::raise(const std::shared_ptr<INetResult>& result) {
    if (onResult.hasListeners()) onResult.invoke(result);
}

void NetManager::shutdownRunner() {
    if (MatchRunner* r = m_networkRunner.get()) r->shutdown(true, Engine::ShutdownReason::Ok);
}

// ---- room commands

void NetManager::SendC_CreateFriendRoom(NetStartArgs args) {
    // The creator has no number yet; one is drawn when the session list arrives.
    args.roomNumber = 0;
    m_netStartArgs = std::move(args);
    startLobby(State::CreateRoomFriend);
}

void NetManager::SendC_JoinFriendRoom(NetStartArgs args) {
    // The joiner takes the map from the session's properties, so a map id passed in is discarded.
    args.mapId = 0;
    m_netStartArgs = std::move(args);
    startLobby(State::JoinRoomFriend);
}

void NetManager::startLobby(State state) {
    MatchRunner* r = m_networkRunner.get();
    // A runner that has shut down is not started again. The command is answered with an error
    // event so that the caller is not left waiting.
    if (!r || r->isShutdown()) {
        Console::error("match: no session runner; the room command is dropped");
        raise(std::make_shared<ShutDownResult>(ErrorReason::RoomError));
        return;
    }
    r->setProvideInput(false);
    // Both fields are set before the lobby routine starts, because onSessionListUpdated() chooses
    // its action by m_state and acts only while no session start was requested.
    m_state = state;
    m_sessionStartRequested = false;
    startRoutine(coJoinLobby(this, state == State::CreateRoomFriend));
}

// Holds a Ref and not a bare pointer, because the manager can be destroyed during the wait; it is
// fetched again after the co_await. Success needs no action here, since the session list callback
// carries on from there.
Engine::Routine NetManager::coJoinLobby(Engine::Ref<NetManager> self, bool creating) {
    NetManager* m = self.get();
    if (!m || !m->m_networkRunner.get()) co_return;
    auto task = m->m_networkRunner.get()->joinSessionLobby();
    auto done = [task] { return task->done; };
    co_await Engine::waitUntil(done);
    m = self.get();
    if (!m || task->ok) co_return;
    Console::error("match: joining the session lobby failed (reason {0})", static_cast<int>(task->reason));
    m->raise(std::make_shared<ShutDownResult>(ErrorReason::RoomError));
    // A failed creator only shuts its runner down, while a failed joiner destroys the whole root
    // object, this manager included. The event is raised first so that listeners still hear of it.
    if (creating) {
        m->shutdownRunner();
    } else if (m->object()) {
        Engine::Object::destroy(m->object()->root());
    }
}

std::vector<int> NetManager::collectUsedRoomNumbers(const std::vector<Engine::MatchProtocol::SessionEntry>& list) {
    std::vector<int> used;
    for (const auto& s : list) {
        const auto t = s.property(SessionTypeKey);
        // Sessions without the type property, or of another type, do not block a number.
        if (!t || *t != SessionTypeFriend) continue;
        // A friend session whose name is no number is never made here; it can be neither blocked nor joined.
        if (const auto n = parseInt(s.name)) used.push_back(*n);
    }
    // Sorted because GetRandomNumber() searches the list by bisection.
    std::sort(used.begin(), used.end());
    return used;
}

// The list must be sorted. With 1000 and 1002 used, 998 candidates remain and index 1 picks 1003.
// Nothing is returned when all thousand numbers are taken.
std::optional<int> NetManager::GetRandomNumber(const std::vector<int>& used) {
    std::vector<int> candidates;
    candidates.reserve(1000);
    for (int n = NetGlobal::StartRoomNumber; n <= NetGlobal::LastRoomNumber; ++n)
        if (!std::binary_search(used.begin(), used.end(), n)) candidates.push_back(n);
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(Engine::Random::range(0, static_cast<int>(candidates.size())))];
}

void NetManager::onSessionListUpdated(MatchRunner& runner, const std::vector<Engine::MatchProtocol::SessionEntry>& list) {
    (void)runner;
    Console::debug("OnSessionListUpdated {0}", static_cast<int>(list.size()));
    // Refreshed even after a start was requested, because coCreateRoomAsync() reads it again when
    // a number turns out to be taken.
    m_usedRoomNumbers = collectUsedRoomNumbers(list);
    if (m_sessionStartRequested) return;
    if (m_state == State::CreateRoomFriend) {
        // Set before the routine starts, so that a further list arriving meanwhile does not open a
        // second room.
        m_sessionStartRequested = true;
        const auto number = GetRandomNumber(m_usedRoomNumbers);
        if (!number) {
            Console::error("match: every room number from {0} to {1} is in use", NetGlobal::StartRoomNumber,
                           NetGlobal::LastRoomNumber);
            raise(std::make_shared<ShutDownResult>(ErrorReason::RoomError));
            shutdownRunner();
            return;
        }
        startRoutine(coCreateRoomAsync(this, *number, m_netStartArgs.mapId));
    } else if (m_state == State::JoinRoomFriend) {
        for (int n : m_usedRoomNumbers) {
            if (n != m_netStartArgs.roomNumber) continue;
            m_sessionStartRequested = true;
            startRoutine(coJoinRoomAsync(this, std::to_string(n)));
            return;
        }
        // With a listener, the first list lacking the room ends the attempt. Without one the flag
        // stays clear, and the next list is searched again.
        if (onResult.hasListeners()) {
            m_sessionStartRequested = true;
            raise(std::make_shared<ShutDownResult>(ErrorReason::FriendRoomNotFound));
            shutdownRunner();
        }
    }
}

// Tries up to kCreateAttempts numbers. roomNumber is a copy that changes with each try, and
// refused collects the numbers that turned out to be taken.
Engine::Routine NetManager::coCreateRoomAsync(Engine::Ref<NetManager> self, int roomNumber, int mapId) {
    std::vector<int> refused;
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        NetManager* m = self.get();
        MatchRunner* r = m ? m->m_networkRunner.get() : nullptr;
        if (!r) co_return;
        Engine::StartGameArgs args;
        args.sessionName = std::to_string(roomNumber);
        // The type lets other clients recognise the room as a friend room, and the map id is what
        // the joiner reads in sessionMapId().
        args.properties = {{SessionTypeKey, SessionTypeFriend}, {SessionMapIdKey, mapId}};
        args.playerCount = 2;
        args.create = true;
        auto task = r->startGame(args);
        auto done = [task] { return task->done; };
        co_await Engine::waitUntil(done);
        m = self.get();
        if (!m) co_return;
        if (task->ok) co_return;
        // Only a name clash is worth another number; other failures go straight to the error
        // report below.
        if (task->reason != Engine::ShutdownReason::GameIdAlreadyExists) break;
        // Another client took the number since the list came: pick again among the rest.
        refused.push_back(roomNumber);
        // The stored list may not show the refused numbers yet, so they are added by hand: after
        // 1234 and 1300 were refused, neither can be drawn again. Appending breaks the order,
        // hence the new sort.
        std::vector<int> used = m->m_usedRoomNumbers;
        used.insert(used.end(), refused.begin(), refused.end());
        std::sort(used.begin(), used.end());
        const auto next = GetRandomNumber(used);
        if (!next) break;
        Console::info("match: room {0} is taken; trying {1}", roomNumber, *next);
        roomNumber = *next;
    }
    // Reached when the tries are used up, no number is left or the start failed for another
    // reason. The manager is fetched again because the one in the loop is out of scope.
    NetManager* m = self.get();
    if (!m) co_return;
    Console::error("match: creating the room failed");
    m->raise(std::make_shared<ShutDownResult>(ErrorReason::RoomError));
    m->shutdownRunner();
}

Engine::Routine NetManager::coJoinRoomAsync(Engine::Ref<NetManager> self, std::string roomName) {
    NetManager* m = self.get();
    MatchRunner* r = m ? m->m_networkRunner.get() : nullptr;
    if (!r) co_return;
    Engine::StartGameArgs args;
    args.sessionName = roomName;
    args.playerCount = 2;
    // The joiner asks for an existing room and does not open one of its own if the host has gone
    // since the list came.
    args.create = false;
    auto task = r->startGame(args);
    auto done = [task] { return task->done; };
    co_await Engine::waitUntil(done);
    m = self.get();
    if (!m || task->ok) co_return;
    Console::error("match: joining room {0} failed (reason {1})", roomName, static_cast<int>(task->reason));
    m->raise(std::make_shared<ShutDownResult>(ErrorReason::RoomError));
    m->shutdownRunner();
}

// ---- spawning

void NetManager::onPlayerJoined(MatchRunner& runner, Engine::PlayerRef player) {
    Console::debug("OnPlayerJoined {0}", player);
    // One controller a session: the master's own join is the one that spawns it.
    if (m_state != State::CreateRoomFriend || !runner.isSharedModeMasterClient() || m_gameController.get()) return;
    // Looks through the runner's objects as well, since a controller can exist there before
    // OnSpawnedGameController() has stored it in m_gameController.
    for (Engine::NetworkObject* no : runner.objects())
        if (no->object()->getComponent<GameController>()) return;
    runner.spawn("NetworkGameController", Engine::Vector3{0, 0, 0}, Engine::Quaternion::identity(), runner.localPlayer());
}

void NetManager::OnSpawnedGameController(GameController* gameController) {
    if (!gameController) return;
    m_gameController = gameController;
    // The list holds up to two ids, so one entry or none means there is still room for this
    // client's player. With both listed, nothing is spawned.
    if (gameController->playerDataNetworkIds().size() <= 1) SpawnPlayer(m_netStartArgs, isMaster());
}

void NetManager::SpawnPlayer(const NetStartArgs& args, bool master) {
    MatchRunner* r = m_networkRunner.get();
    if (!r) return;
    const Engine::Vector3 at = master ? Engine::Vector3{-1, 0, 0} : Engine::Vector3{1, 0, 0};
    Engine::NetworkObject* no = r->spawn("PlayerData", at, Engine::Quaternion::identity(), r->localPlayer());
    if (!no) return;
    auto* data = no->object()->getComponent<PlayerData>();
    if (!data) return;
    // The profile is written before the object is registered below, because update() takes a
    // registered player object as the sign that the room is ready and hands its data to listeners.
    data->SetMatching(args.nickName, args.iconId, args.frameId, args.avatarId, args.costumeId, args.boatId, args.rodId,
                      args.reelId, args.fishLineId, args.defaultBaitId, args.userGradeId, args.win, args.lose,
                      args.equipItems);
    r->setPlayerObject(r->localPlayer(), no);
    if (GameController* gc = m_gameController.get()) gc->me = data;
}

// Writes the stored start arguments into the controller's own player once more. It has no effect
// until me is set.
void NetManager::OnSpawnMePlayerData(GameController* controller) {
    if (!controller) return;
    PlayerData* me = controller->me.get();
    if (!me) return;
    const auto& a = m_netStartArgs;
    me->SetMatching(a.nickName, a.iconId, a.frameId, a.avatarId, a.costumeId, a.boatId, a.rodId, a.reelId,
                    a.fishLineId, a.defaultBaitId, a.userGradeId, a.win, a.lose, a.equipItems);
}

// ---- match commands

PlayerData* NetManager::mePlayer() const {
    const GameController* gc = m_gameController.get();
    return gc ? gc->me.get() : nullptr;
}

PlayerData* NetManager::opponetPlayer() const {
    const GameController* gc = m_gameController.get();
    return gc ? gc->opponet.get() : nullptr;
}

void NetManager::SendC_JoinPlayerStartGame() {
    // Ignored on the master, which starts through SendC_MasterPlayerStartGame() instead.
    if (PlayerData* me = mePlayer(); me && !isMaster()) me->SetStartGame();
}

void NetManager::SendC_MasterPlayerStartGame(float gamePlayTime) {
    PlayerData* me = mePlayer();
    if (!me || !isMaster()) return;
    me->SetStartGame();
    // The controller needs no null test here, because mePlayer() returned a player and gets it
    // from that same controller.
    m_gameController.get()->SetGamePlayTime(gamePlayTime);
}

void NetManager::SendC_MapLoaded() {
    if (PlayerData* me = mePlayer()) me->SetMapLoaded();
}
void NetManager::SendC_EquipItem(int category, int itemId) {
    // Raised first and without regard to the player object, so listeners hear of the choice even
    // before one is spawned.
    onEquipItemSent.invoke(category, itemId);
    if (PlayerData* me = mePlayer()) me->EquipItem(category, itemId);
}
void NetManager::SendC_UpgradeItem(int rodId, int reelId, int fishLineId) {
    if (PlayerData* me = mePlayer()) me->UpgradeItem(rodId, reelId, fishLineId);
}
void NetManager::SendC_CastStart() {
    if (PlayerData* me = mePlayer()) me->RPC_CastStart();
}
void NetManager::SendC_CastEnd() {
    if (PlayerData* me = mePlayer()) me->RPC_CastEnd();
}
void NetManager::SendC_CatchFishPopup(CatchFishPopupSelect select) {
    if (PlayerData* me = mePlayer()) me->RPC_CatchFishPopup(select);
}
void NetManager::SendC_CatchFish(int fishId, int fishScore) {
    if (PlayerData* me = mePlayer()) me->CatchFish(fishId, fishScore);
}
void NetManager::SendC_Chat(int emoId) {
    if (PlayerData* me = mePlayer()) me->SetChat(emoId);
}
void NetManager::SendC_ShutDown() { shutdownRunner(); }

// ---- per frame

int NetManager::sessionMapId() const {
    // Falls back to map 1 when there is no runner or the session carries no map id.
    const MatchRunner* r = m_networkRunner.get();
    if (!r) return 1;
    return r->session().property(SessionMapIdKey).value_or(1);
}

// Makes at most one step a frame; a phase whose conditions are not met returns and is tried again
// next frame. m_state changes before the event is raised, so each step reports once.
void NetManager::update() {
    MatchRunner* r = m_networkRunner.get();
    if (!r || r->isShutdown()) return;
    GameController* gc = m_gameController.get();
    PlayerData* me = mePlayer();
    PlayerData* op = opponetPlayer();
    switch (m_state) {
    case State::CreateRoomFriend: {
        // The creator waits only for its own player object, since the room number has to be shown
        // before an opponent can join.
        if (r->localPlayer() == Engine::kNoPlayer) return;
        Engine::NetworkObject* own = r->getPlayerObject(r->localPlayer());
        PlayerData* data = own ? own->object()->getComponent<PlayerData>() : nullptr;
        if (!data) return;
        m_state = State::MatchStart;
        raise(std::make_shared<CreateFriendRoomResult>(true, parseInt(r->session().name).value_or(0), data));
        break;
    }
    case State::JoinRoomFriend:
        // The joiner's event hands over both players, so both profiles must have arrived and be
        // marked ready.
        if (!gc || !me || !op || !me->matchingData().isReady || !op->matchingData().isReady) return;
        m_state = State::MatchStart;
        raise(std::make_shared<JoinFriendRoomResult>(true, sessionMapId(), me, op));
        break;
    case State::MatchStart: {
        if (!gc || !me || !op) return;
        if (!me->matchingData().isReady || !op->matchingData().isReady) return;
        if (!me->equipItemData().isMatchReady || !op->equipItemData().isMatchReady) return;
        // Both sides wait for the same act, the joiner's start: the master sees it on the
        // opponent, the joiner on itself.
        const bool started = isMaster() ? op->isStartGame() : me->isStartGame();
        if (!started) return;
        m_state = State::MatchEnd;
        raise(std::make_shared<JoinPlayerStartResult>(sessionMapId(), me, op));
        break;
    }
    case State::MatchEnd:
        // Play has not begun in this phase, whatever its name suggests. The joiner has already
        // started, so this waits for the master's start to show on both clients.
        if (!me || !op || !me->isStartGame() || !op->isStartGame()) return;
        m_state = State::AllStartGame;
        raise(std::make_shared<MasterPlayerStartResult>(sessionMapId(), me, op));
        break;
    case State::AllStartGame:
        // The match clock may start only when both maps are loaded, or one player would lose time
        // to loading. In MapLoaded update() has nothing further to do.
        if (!me || !op || !me->isMapLoaded() || !op->isMapLoaded()) return;
        m_state = State::MapLoaded;
        if (gc) gc->GameGo();
        break;
    default: break;
    }
}

// ---- runner callbacks

void NetManager::onPlayerLeft(MatchRunner& runner, Engine::PlayerRef player) {
    Console::debug("OnPlayerLeft {0}", player);
    // Without listeners the method ends here, so the takeover of the controller below is skipped
    // as well.
    if (!onResult.hasListeners()) return;
    if (player == runner.localPlayer()) {
        raise(std::make_shared<PlayerLeftResult>(true));
        return;
    }
    raise(std::make_shared<PlayerLeftResult>(false));
    GameController* gc = m_gameController.get();
    Engine::NetworkObject* no = gc ? gc->networkObject() : nullptr;
    // If this client already has input authority over the controller there is nothing to take
    // over, as when the joiner leaves its creator.
    if (!no || no->hasInputAuthority()) return;
    Engine::Ref<Engine::NetworkObject> objRef = no;
    Engine::Ref<MatchRunner> runnerRef = &runner;
    no->requestStateAuthority();
    // The remaining steps need the authority just requested, so they run from this hook when it
    // changes. Refs are captured because the object or the runner may be gone by then.
    gc->onStateChanged = [objRef, runnerRef] {
        Engine::NetworkObject* o = objRef.get();
        MatchRunner* rr = runnerRef.get();
        if (!o || !rr) return;
        o->assignInputAuthority(rr->localPlayer());
        rr->setPlayerObject(rr->localPlayer(), o);
    };
}

void NetManager::onConnectedToServer(MatchRunner& runner) {
    (void)runner;
    Console::debug("OnConnectedToServer");
}

void NetManager::onDisconnectedFromServer(MatchRunner& runner) {
    (void)runner;
    Console::debug("OnDisconnectedFromServer");
    if (!onResult.hasListeners()) return;
    // Raised before the shutdown, so that listeners learn of the lost connection first.
    raise(std::make_shared<ShutDownResult>(ErrorReason::DisconnectedFromServer));
    shutdownRunner();
}

void NetManager::onShutdown(MatchRunner& runner, Engine::ShutdownReason reason) {
    (void)runner;
    Console::debug("OnShutdown {0}", static_cast<int>(reason));
    // Passes on the runner's own reason, unlike the ErrorReason values raised elsewhere, and also
    // covers a shutdown that this class asked for.
    raise(std::make_shared<ShutDownResult>(reason));
}

void NetManager::onApplicationPause(bool paused) {
    if (paused) {
        m_appPause = true;
        // The start time is taken only while the timeout is enabled, since nothing else reads it.
        if (m_appPauseDisconnectEnable) m_appPauseStartTime = Engine::DeviceClock::now();
        return;
    }
    // A resume without an earlier pause is ignored; otherwise the absence would be measured from a
    // time that marks no pause.
    if (!m_appPause) return;
    if (m_appPauseDisconnectEnable) {
        const double away = (Engine::DeviceClock::now() - m_appPauseStartTime).totalSeconds();
        // The limit itself counts as too long: with a timeout of 30, an absence of 30 seconds ends
        // the session and 29.9 does not.
        if (away >= static_cast<double>(m_appPauseDisconnectTime)) {
            raise(std::make_shared<ShutDownResult>(ErrorReason::AppPauseTimeOut));
            shutdownRunner();
        }
    }
    m_appPause = false;
}

}  // namespace Kesh::Network::Tidecrest
