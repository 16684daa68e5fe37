/*
 * Brings the game up from a cold start and hands over to the single game. initialize() starts the
 * managers, loads the player, begins the login and asks for the store version. The answer, the
 * time-out and the update message all end in proceed(), which lets the first of them through. From
 * there coWaitAds() gives the ad service a limited time and then loads the single game. A failed
 * step is logged and start-up goes on.
 */
#include "Scripts/Scenes/LogoScene.h"

#include <memory>
#include <optional>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/ApplicationHelper.h"
#include "Corvex/VersionCheck/AndroidVersionChecker.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Game/GameBoot.h"
#include "Scripts/Social/SocialHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Sound/SoundManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Time/TimeManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
// Can be called again without harm: an initialised manager is left alone, and a holder that is
// already set is kept. The holders are made before initialize(), as children of the sound
// manager's object.
void startSoundManager() {
    SoundManager* sound = SoundManager::instance();
    if (!sound || sound->isInitialized()) return;
    if (!sound->m_bgmHolder.get())
        sound->m_bgmHolder = Engine::Ref<Engine::Object>(Engine::Object::create("BgmHolder", sound->object()));
    if (!sound->m_seHolder.get())
        sound->m_seHolder = Engine::Ref<Engine::Object>(Engine::Object::create("SEHolder", sound->object()));
    sound->initialize();
}
}  // namespace

void LogoScene::awake() {
    GameScene::awake();
    Corvex::Console::check(!m_androidVersionChecker.empty(), "m_androidVersionChecker is null");
}

void LogoScene::initialize() {
    GameScene::initialize();
    startManagers();
    // Comes after startManagers(), so the tables have been loaded, if they can be, before the
    // player is. A failure is kept in m_playerLoaded, and login and the version check still run.
    m_playerLoaded = GameBoot::loadPlayer();
    if (!m_playerLoaded) Corvex::Console::error(Corvex::FormatArg("Logo: the player could not be loaded"));
    SocialHelper::runLoginWork(nullptr);
    runVersionCheck();
}

void LogoScene::startManagers() {
    // The list records the managers in the order they were started; clearing it keeps a second run
    // from listing them twice.
    m_startedManagers.clear();
    if (LocalManager* local = LocalManager::instance()) {
        local->initialize();
        m_startedManagers.push_back("LocalManager");
    }
    if (GameBoot::loadTables()) m_startedManagers.push_back("GameTableManager");
    else Corvex::Console::error(Corvex::FormatArg("Logo: no data tables"));
    GamePoolManager* pools = GamePoolManager::instance();
    // The scene's pools are used only when the manager has none yet, and they must be in place
    // before initialize().
    if (pools->gamePools().empty()) pools->setGamePools(m_gamePools);
    pools->initialize();
    m_startedManagers.push_back("GamePoolManager");
    GameMsgManager::instance()->initialize();
    m_startedManagers.push_back("GameMsgManager");
    TimeManager::instance()->initailize();
    m_startedManagers.push_back("TimeManager");
    GameSchedulerManager::instance()->Initialize();
    m_startedManagers.push_back("GameSchedulerManager");
    startSoundManager();
    // The fishing code gets a function to call instead of the sound manager itself. The check is
    // made at each sound, so one asked for while no manager exists is dropped.
    FishingAssets::setSoundPlayer([](int soundId) {
        if (SoundManager::initialized()) SoundManager::instance()->play(soundId, SoundType::SE, 0.0f, 0.0f, false);
    });
    m_startedManagers.push_back("SoundManager");
    BotManager::instance().initialize();
    m_startedManagers.push_back("BotManager");
    GameRankingManager::instance()->initialize();
    m_startedManagers.push_back("GameRankingManager");
}

void LogoScene::runVersionCheck() {
    Corvex::AndroidVersionChecker* checker = m_androidVersionChecker.get();
    // Used when the tables did not load, since the table's own count cannot be read then.
    int maxCheckCount = 5;
    if (GameTableManager::instance().isLoaded())
        maxCheckCount = GameTableManager::instance().getCommonIntValue(eCommon::VersionCheckCount);
    // No answer at all (or no checker) is "no update": start-up never waits for ever on a silent check.
    startRoutine(coVersionTimeOut(Engine::Ref<LogoScene>(this), kVersionAnswerWait));
    // The time-out is already running at this point, so without a checker it is what moves
    // start-up on.
    if (!checker) return;
    Engine::Ref<LogoScene> self(this);
    // The answer may arrive after the scene has gone, hence the Ref. A missing version is passed
    // on as empty text.
    checker->check(maxCheckCount, kVersionCheckTimeOut, [self](bool needUpdate, std::optional<std::string> version) {
        if (LogoScene* scene = self.get()) scene->onVersionAnswer(needUpdate, version.value_or(std::string()));
    });
}

Engine::Routine LogoScene::coVersionTimeOut(Engine::Ref<LogoScene> self, float seconds) {
    // Counted in real time, so a changed time scale neither shortens nor stretches the wait.
    co_await Engine::waitForSecondsRealtime(seconds);
    LogoScene* scene = self.get();
    // An answer came: whatever it asked (an update message the player reads) holds start-up, not this.
    if (!scene || scene->m_isVersionChecked || scene->m_isVersionAnswered) co_return;
    Corvex::Console::trace(Corvex::FormatArg("Version check: no answer in time, going on without an update"));
    scene->proceed();
}

// Two flags keep the order straight: m_isVersionAnswered says the checker has replied,
// m_isVersionChecked that start-up has moved on. If the reply comes after the time-out, only the
// second is set, and the reply is recorded but opens no message. If it comes before, the first
// flag stops the time-out while the player reads.
void LogoScene::onVersionAnswer(bool needUpdate, const std::string& storeVersion) {
    Corvex::Console::trace("playStoreVersion : {0}", storeVersion);
    // One answer counts: a second would open a second update message over the first.
    if (m_isVersionAnswered) return;
    m_isVersionAnswered = true;
    if (m_isVersionChecked) return;  // the stand-in time-out went on already
    if (!needUpdate) {
        proceed();
        return;
    }
    Engine::Ref<LogoScene> self(this);
    auto go = [self] {
        if (LogoScene* scene = self.get()) scene->proceed();
    };
    // Agreeing opens the store and also lets start-up continue, so a player who comes back without
    // updating is not held on the logo.
    auto yes = [go] {
        Corvex::ApplicationHelper::openMarket(Engine::Application::identifier());
        go();
    };
    // The other two callbacks both get `go`, so refusing the update leads on to the game as well.
    MsgUpdateMessageWindow(StringHelper::get(kUpdateMessageId), yes, go, go, false, false, 0, 0.0f);
    // A message that is not on screen can never be answered: start-up would stay on the logo for good.
    GameUIManager* windows = GameUIManager::initialized() ? GameUIManager::instance() : nullptr;
    if (!windows || !windows->isOpenedByPath(eWindow::UpdateMessageWindow)) {
        Corvex::Console::error(Corvex::FormatArg("Logo: the update message did not open, going on without it"));
        proceed();
    }
}

// The single gate out of the version check. A button pressed after another route has already gone
// through finds the flag set and does nothing.
void LogoScene::proceed() {
    if (m_isVersionChecked) return;
    m_isVersionChecked = true;
    startWaitAds();
}

void LogoScene::doneVersionChecked() { proceed(); }

void LogoScene::startWaitAds() {
    // However the check ended, the single game is loaded once.
    if (m_isWaitingAds) return;
    m_isWaitingAds = true;
    startRoutine(coWaitAds(Engine::Ref<LogoScene>(this)));
}

Engine::Routine LogoScene::coWaitAds(Engine::Ref<LogoScene> self) {
    User& user = User::instance();
    GameAdsManager* ads = GameAdsManager::instance();
    // A user that is not initialised counts as one without no-ads, and userInfo() is not read for
    // it.
    ads->initialize(user.isInitialized() && user.userInfo().isNoAds());
    const double started = Engine::Time::realtimeSinceStartup();
    while (!GameAdsManager::instance()->adsInitialized()) {
        // Checked before each wait for a frame, so a service that never answers delays the game by
        // about kAdsAnswerWait seconds of real time.
        if (Engine::Time::realtimeSinceStartup() - started >= kAdsAnswerWait) {
            Corvex::Console::error(Corvex::FormatArg("Logo: the ad service did not answer in time, going on without ads"));
            break;
        }
        co_await Engine::nextFrame();
    }
    LogoScene* scene = self.get();
    // If the scene has gone during the wait, no load is started on its behalf.
    if (!scene) co_return;
    ++scene->m_singleGameLoads;
    auto record = std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::FirstOpen, eGameType::Single);
    LoadingHelper::loadSceneAsync(eScene::SingleGame, record, {}, true);
}

