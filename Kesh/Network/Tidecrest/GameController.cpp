/*
 * Runs a match as a timed state machine whose state, player ids, timer and play time live in
 * networked words. Past the defaults, the code here writes those words only on the client with
 * state authority, while every client reads them. Each frame, render raises results for state
 * changes, then the running count-down, and last, on the authority, moves to the next phase once
 * the timer has expired. GameGo starts that chain, and TrackNewPlayer fills in the two players as
 * their objects appear.
 */
#include "Kesh/Network/Tidecrest/GameController.h"

#include <bit>
#include <cmath>
#include <cstdio>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkObject.h"
#include "Kesh/Network/Tidecrest/NetGlobal.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"

namespace Kesh::Network::Tidecrest {

using Corvex::Console;

namespace {
// Offsets into the object's words; the blocks must not overlap. The ids take words 1 to 9, so the
// timer starts at 10.
constexpr size_t kStateWord = 0;
constexpr size_t kIdsWord = 1;  // count, then the ids (capacity 2 in 9 words)
constexpr size_t kTimerWord = 10;
constexpr size_t kPlayTimeWord = 11;
}  // namespace

std::string_view gameStateName(GameController::State state) {
    switch (state) {
    case GameController::State::Invalid: return "Invalid";
    case GameController::State::GameGo: return "GameGo";
    case GameController::State::GameStart: return "GameStart";
    case GameController::State::GameInfo: return "GameInfo";
    case GameController::State::GameReady: return "GameReady";
    case GameController::State::GamePlaying: return "GamePlaying";
    case GameController::State::GameEnd: return "GameEnd";
    }
    return "Unknown";
}

// The three count-down results are made once and reused for each raise, so a listener that keeps
// the pointer will see its values change.
GameController::GameController()
    : m_gameInfoResult(std::make_shared<GameInfoResult>(nullptr, nullptr)),
      m_gameReadyResult(std::make_shared<GameReadyResult>(nullptr, nullptr)),
      m_gamePlayingResult(std::make_shared<GamePlayingResult>(nullptr, nullptr)) {}

void GameController::defaultWords(std::span<int32_t> words) const {
    // Floats are stored by their bit pattern in the integer words; the default play time is 60
    // seconds.
    words[kPlayTimeWord] = std::bit_cast<int32_t>(60.0f);
}

void GameController::spawned() {
    // The detector starts before the manager hears of the spawn, so that writes made from that
    // call on can show up as changes.
    m_changeDetector.init(allWords(), {{"state", kStateWord, 1},
                                       {"playerDataNetworkIds", kIdsWord, 9},
                                       {"gameTimer", kTimerWord, 1},
                                       {"gamePlayTime", kPlayTimeWord, 1}});
    if (NetManager* manager = NetManager::forRunner(runner())) manager->OnSpawnedGameController(this);
    // The manager call above can run other code, so the object is asked again whether it is still
    // spawned.
    if (hasStateAuthority() && isSpawned()) setState(State::Invalid);
}

GameController::State GameController::state() const {
    const int32_t v = readWords(kStateWord, 1, "state")[0];
    // A word outside 0 to 6 reads as Invalid instead of becoming an enum value that does not
    // exist.
    return v >= 0 && v <= 6 ? static_cast<State>(v) : State::Invalid;
}

void GameController::setState(State s) {
    const int32_t v = static_cast<int32_t>(s);
    writeWords(kStateWord, std::span<const int32_t>(&v, 1), "state");
}

std::vector<uint32_t> GameController::playerDataNetworkIds() const {
    const auto w = readWords(kIdsWord, 9, "playerDataNetworkIds");
    // The count comes from networked data, so a negative one is taken as 0 and a large one is cut
    // to kMaxPlayers, which keeps the loop inside the block.
    const size_t n = w[0] < 0 ? 0 : std::min<size_t>(static_cast<size_t>(w[0]), kMaxPlayers);
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < n; ++i) ids.push_back(static_cast<uint32_t>(w[1 + i]));
    return ids;
}

bool GameController::isTimerRunning() const { return readWords(kTimerWord, 1, "gameTimer")[0] != 0; }

float GameController::remainingSeconds() const {
    const int32_t target = readWords(kTimerWord, 1, "gameTimer")[0];
    const Engine::MatchRunner* r = runner();
    if (target == 0 || !r) return 0.0f;
    // Undoes the encoding in setTimer: a target of 5101 at session time 3.0 leaves 5.1 - 3.0 = 2.1
    // seconds. The result goes negative once the time has passed.
    return static_cast<float>((static_cast<double>(target) - 1.0) / 1000.0 - r->sessionTime());
}

float GameController::gamePlayTime() const {
    const float v = std::bit_cast<float>(readWords(kPlayTimeWord, 1, "gamePlayTime")[0]);
    return std::isfinite(v) ? v : 60.0f;
}

void GameController::setTimer(float seconds) {
    const Engine::MatchRunner* r = runner();
    if (!r) return;
    // The end time is stored in milliseconds plus 1, because a word of 0 means no timer: 0.1
    // seconds from session time 5.0 gives 5101. The clamp keeps the target off 0 and within 32
    // bits, about 24.8 days of session time.
    double target = (r->sessionTime() + static_cast<double>(seconds)) * 1000.0 + 1.0;
    target = std::clamp(target, 1.0, 2147483647.0);
    const int32_t v = static_cast<int32_t>(std::llround(target));
    writeWords(kTimerWord, std::span<const int32_t>(&v, 1), "gameTimer");
}

// A stopped timer also reports 0 seconds left, so the running check is what keeps it from counting
// as expired.
bool GameController::timerExpired() const { return isTimerRunning() && remainingSeconds() <= 0.0f; }

// Goes straight to GameStart with a 0.1 second timer; render carries the match on from there when
// it runs out.
void GameController::GameGo() {
    if (!hasStateAuthority()) return;
    setTimer(0.1f);
    setState(State::GameStart);
}

void GameController::SetGamePlayTime(float gamePlayTime) {
    if (!hasStateAuthority()) return;
    if (!std::isfinite(gamePlayTime) || gamePlayTime < 0.0f) {
        Console::warning("match: play time {0} refused", gamePlayTime);
        return;
    }
    // Read when GamePlaying begins, so a change made during that phase does not move its running
    // timer.
    const int32_t v = std::bit_cast<int32_t>(gamePlayTime);
    writeWords(kPlayTimeWord, std::span<const int32_t>(&v, 1), "gamePlayTime");
}

Engine::PlayerRef GameController::GetOpponetPlayer() const {
    const Engine::MatchRunner* r = runner();
    if (!r || !r->isRunning()) return Engine::kNoPlayer;
    // The first active player other than the local one is taken as the opponent.
    for (Engine::PlayerRef p : r->activePlayers())
        if (p != r->localPlayer()) return p;
    return Engine::kNoPlayer;
}

std::string GameController::GetRemaingTimeString() const {
    const float left = isTimerRunning() ? remainingSeconds() : 0.0f;
    const double rounded = std::nearbyint(static_cast<double>(left));  // ties to even
    char text[32];
    // Pads to at least three characters: 59.6 gives 060, 2.5 gives 002, and 1000 keeps its four
    // digits.
    std::snprintf(text, sizeof text, "%03lld", static_cast<long long>(rounded));
    return text;
}

void GameController::TrackNewPlayer(Engine::NetworkObject* networkObject) {
    if (!networkObject) return;
    auto* data = networkObject->object()->getComponent<PlayerData>();
    Engine::MatchRunner* r = runner();
    NetManager* manager = NetManager::forRunner(r);
    if (!data || !r) return;
    if (networkObject->inputAuthority() == r->localPlayer()) {
        me = data;
        if (manager) manager->OnSpawnMePlayerData(this);
    } else if (networkObject->inputAuthority() == GetOpponetPlayer()) {
        opponet = data;
    } else {
        // Its owner has left: this client takes the object over once the service grants it.
        Engine::Ref<Engine::NetworkObject> objRef = networkObject;
        Engine::Ref<Engine::MatchRunner> runnerRef = r;
        // The callback runs later, when the object or the runner may be gone, so it holds
        // references and checks both.
        data->onStateChanged = [objRef, runnerRef] {
            Engine::NetworkObject* o = objRef.get();
            Engine::MatchRunner* rr = runnerRef.get();
            if (!o || !rr) return;
            o->assignInputAuthority(rr->localPlayer());
            rr->setPlayerObject(rr->localPlayer(), o);
        };
        me = data;
        if (manager) manager->OnSpawnMePlayerData(this);
        // Asked for only after the callback is in place, so that a quick grant cannot arrive
        // before it.
        networkObject->requestStateAuthority();
    }
    // Every client does the player tracking above; only the authority goes on to record the id,
    // skipping one already listed or a full list.
    if (!hasStateAuthority()) return;
    auto ids = playerDataNetworkIds();
    if (std::find(ids.begin(), ids.end(), networkObject->id()) != ids.end()) return;
    if (ids.size() >= kMaxPlayers) return;
    ids.push_back(networkObject->id());
    // The whole block is rewritten from zeros, so slots past the count hold no old ids.
    int32_t w[9] = {};
    w[0] = static_cast<int32_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) w[1 + i] = static_cast<int32_t>(ids[i]);
    writeWords(kIdsWord, w, "playerDataNetworkIds");
}

void GameController::stateAuthorityChanged() {
    if (!onStateChanged) return;
    // The callback is moved out and cleared before it runs, so it fires once and may install a new
    // one without losing it.
    auto action = std::move(onStateChanged);
    onStateChanged = nullptr;
    action();
}

void GameController::raise(const std::shared_ptr<INetResult>& result) {
    NetManager* manager = NetManager::forRunner(runner());
    if (manager && manager->onResult.hasListeners()) manager->onResult.invoke(result);
}

// The players are copied in on each raise because the shared results are created with none, before
// either player object is known.
template <class T>
void GameController::raiseCountDown(const std::shared_ptr<T>& result, float remain) {
    result->me = me;
    result->opponet = opponet;
    result->remainTime = remain;
    raise(result);
}

void GameController::render() {
    if (!isSpawned()) return;
    // 1. Phase changes.
    const auto& changed = m_changeDetector.detect(allWords());
    for (const auto& name : changed) {
        if (name != "state") continue;
        const State now = state();
        // The detector's earlier words tell which phase was left, so a closing count-down is
        // raised only when the phase was left by its normal next step.
        const int32_t before = m_changeDetector.previous()[kStateWord];
        const State previous = before >= 0 && before <= 6 ? static_cast<State>(before) : State::Invalid;
        Console::info("GameState Changed: {0}", std::string(gameStateName(now)));
        NetManager* manager = NetManager::forRunner(runner());
        if (!manager || !manager->onResult.hasListeners()) continue;
        switch (now) {
        case State::GameStart: raise(std::make_shared<MapLoadedAndGameStartResult>(me, opponet)); break;
        case State::GameReady:
            // The count-down further on is raised only while time is left, so this final 0 tells
            // listeners that the phase is over.
            if (previous == State::GameInfo) raiseCountDown(m_gameInfoResult, 0.0f);
            break;
        case State::GamePlaying:
            if (previous == State::GameReady) raiseCountDown(m_gameReadyResult, 0.0f);
            break;
        case State::GameEnd:
            // The closing 0 goes out before the end result, so listeners see the clock finish
            // first.
            if (previous == State::GamePlaying) raiseCountDown(m_gamePlayingResult, 0.0f);
            raise(std::make_shared<GameEndResult>(me, opponet));
            break;
        default: break;
        }
        // A listener may have despawned this object, after which its words must not be read.
        if (!isSpawned()) return;
    }
    // 2. Count-down.
    const State s = state();
    if (s == State::GameInfo || s == State::GameReady || s == State::GamePlaying) {
        const float left = remainingSeconds();
        if (left > 0.0f) {
            if (s == State::GameInfo) raiseCountDown(m_gameInfoResult, left);
            else if (s == State::GameReady) raiseCountDown(m_gameReadyResult, left);
            else raiseCountDown(m_gamePlayingResult, left);
        }
    }
    // 3. The clock, on the state authority only; one step a frame.
    if (!isSpawned() || !hasStateAuthority() || !timerExpired()) return;
    // Each step replaces the expired timer along with the state; with the old one left in place,
    // the next frame would end the new phase at once. Listeners hear of the change on a later
    // render, as detection has already run in this one.
    switch (state()) {
    case State::GameStart:
        setTimer(NetGlobal::GameInfoShowTime);
        setState(State::GameInfo);
        break;
    case State::GameInfo:
        setTimer(NetGlobal::GameReadyShowTime);
        setState(State::GameReady);
        break;
    case State::GameReady:
        setTimer(gamePlayTime());
        setState(State::GamePlaying);
        break;
    // No timer is set here: GameEnd has no case in this switch, so the expired timer moves nothing
    // further.
    case State::GamePlaying: setState(State::GameEnd); break;
    default: break;
    }
}

}  // namespace Kesh::Network::Tidecrest
