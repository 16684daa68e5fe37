/*
 * Runs the fishing loop for the local user on top of PlayerControllerBase: it fills the status
 * from user data and tables, gates moving and casting, and turns the outcome of a cast into texts,
 * sounds, rewards and windows. setFishingResult reacts at once to the outcome, and
 * openSuccessWindow later reads m_fishingResult, opens the matching window and returns to Idle. A
 * success takes the longer way through a coroutine, which must find m_fishingResult still filled.
 * Game services are looked up at each use and may be absent, so steps that need one are skipped
 * when it is null.
 */
#include "Scripts/Fishing/SinglePlayerController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingWindows.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/ISingleGameSession.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/User/UserTutorial.h"

namespace {
const Engine::TemplateFields<SinglePlayerController> kTemplateFields =
    Engine::TemplateFields<SinglePlayerController>("SinglePlayerController");

using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
using State = PlayerControllerBase::eState;

// Sounds and texts of the fishing loop.
constexpr int kSoundCatch = 11003;
// Played for a lost fish and also when a cast is refused because the carry is full.
constexpr int kSoundFail = 11005;
constexpr int kTextCatch = 2013;
constexpr int kTextCostumeGranted = 2113;
constexpr int kTextCarryFull = 2020;
// Tutorial steps that gate what the controller does.
constexpr int kTutorialMoveLock = 2;
// Completing this step ends the move lock and also lets the idle popups start.
constexpr int kTutorialMain = 300;
constexpr int kTutorialReeling = 200;
constexpr int kTutorialRescue = 400;
// Keys both the user's buff map and the scheduler's buff work, so the two lookups in
// openSuccessWindow concern the same buff.
constexpr int kRodBuffId = 1;

bool completed(int step) { return User::instance().userTutorial().isCompleted(step); }

// Without a flow service this gives None, which matches neither single mode, so the mode-specific
// branches below do nothing.
eGameType gameType() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->gameType() : eGameType::None;
}
bool canAddtionalMove() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow && flow->canAddtionalMove();
}

// This and windows() can return null; test the result before each use, and fetch it again after a
// wait or inside a callback.
ISingleGameSession* session() { return GameServices::singleGameSession(); }
IFishingWindows* windows() { return GameServices::fishingWindows(); }

// Gives null when there is no row to return, so callers check it and keep their current values or
// skip the step.
template <class Table>
const typename Table::Row* row(eTable key, int id) {
    return UserTimeSupport::findRow<Table>(key, id);
}
}  // namespace

// The order matters: createPlayer builds the rig from m_status, so the controller is initialized
// first. If the rig can't be made, the controller is destroyed and the caller gets null, so a
// returned controller has had its player attached.
SinglePlayerController* SinglePlayerController::create(Engine::Object* parent, const PlayerControllerInitData& initData) {
    Engine::Object* o = Engine::Object::create("SinglePlayerController", parent);
    auto* controller = o->addComponent<SinglePlayerController>();
    controller->initialize(initData);
    controller->setStateCase(State::None);
    if (!controller->createPlayer(parent)) {
        Corvex::DisposableBehaviour::destroy(controller);
        return nullptr;
    }
    return controller;
}

// The rig goes under the same parent as the controller's object, not under the controller. It gets
// its ids before the controller is attached.
Player* SinglePlayerController::createPlayer(Engine::Object* parent) {
    Engine::Object* o = FishingAssets::instantiate(Player::kResPath, parent);
    Player* p = o ? o->getComponent<Player>() : nullptr;
    if (!p) return nullptr;
    p->initialize({m_status.boatId, m_status.crewId, m_status.costumeId});
    p->attachController(this);
    return p;
}

void SinglePlayerController::initialize(const PlayerControllerInitData& initData) {
    PlayerControllerBase::initialize(initData);
    // The handle doubles as a guard: a second initialize keeps the existing subscription, so one
    // refresh event isn't handled twice. The lambda captures this, which is why Dispose drops the
    // handle.
    if (!m_buffRefresh) {
        m_buffRefresh = EventManager::subscribe<RefreshBuffEventArgs>(
            eBuffEvent::Refresh, this, [this](const RefreshBuffEventArgs& refresh) { onSetActiveBuffEvent(refresh.buffId); });
    }
}

// Works on a local copy and stores it in one move at the end. If the map row is missing, or the
// mode is neither of the two, mapMoveLimit stays as statusFromUser gave it.
void SinglePlayerController::initializeStatus() {
    User& user = User::instance();
    PlayerStatus s = statusFromUser();
    s.power += static_cast<float>(user.userBuff().getBuffValue(eBuffType::Rod));
    if (gameType() == eGameType::Single) {
        if (const MapRow* map = row<MapTable>(eTable::Map, user.userMap().curMapId())) s.mapMoveLimit = map->moveEnd;
    } else if (gameType() == eGameType::SingleEventMap) {
        if (const EventMapRow* map = row<EventMapTable>(eTable::EventMap, user.userEventMap().curEventMapId))
            s.mapMoveLimit = map->moveEnd;
    }
    m_status = std::move(s);
}

void SinglePlayerController::Dispose(bool disposing) {
    if (disposing) {
        m_buffRefresh.reset();
    }
    PlayerControllerBase::Dispose(disposing);
}

// Power is rebuilt from rod and buff instead of being added to, so repeated refreshes don't pile
// up. With rod power 40 and a buff value of 10 it becomes 50, and a second event gives 50 again,
// not 60. Events for other buff types leave it alone.
void SinglePlayerController::onSetActiveBuffEvent(int buffId) {
    const BuffRow* buff = row<BuffTable>(eTable::Buff, buffId);
    if (!buff || buff->buffType != eBuffType::Rod) return;
    m_status.power = static_cast<float>(User::instance().userBuff().getBuffValue(eBuffType::Rod)) +
                     User::instance().userRod().power();
}

// Picks the boat's longer or normal range by whether the extra move is active now, so it has to
// run again after that changes. Without a boat row the old limit stays.
void SinglePlayerController::updateMoveLimit() {
    const BoatRow* boat = row<BoatTable>(eTable::Boat, m_status.boatId);
    if (!boat) return;
    m_status.boatMoveLimit = canAddtionalMove() ? boat->moveAds : boat->move;
}

// --- Inputs ---

bool SinglePlayerController::canStartMove() {
    // Between these two tutorial steps the boat stays put.
    return !(completed(kTutorialMoveLock) && !completed(kTutorialMain));
}

// Not a pure query: a refusal also shows a toast and plays a sound, so call it for a real attempt
// to cast and not to poll. The limit itself is refused: with carryLimit 10, a count of 9 may cast
// and 10 may not.
bool SinglePlayerController::canStartCharge() {
    if (User::instance().userCarry().count() < m_status.carryLimit) return true;
    if (IFishingWindows* w = windows()) {
        w->openToastWindow(StringHelper::get(kTextCarryFull), [] {
            if (IFishingWindows* again = windows()) again->openCarryWindow();
        }, 1.0f, true);
    }
    playSE(kSoundFail);
    return false;
}

// --- States ---

void SinglePlayerController::onStateIdle_Begin(const Corvex::StateArgs& args) {
    PlayerControllerBase::onStateIdle_Begin(args);
    EventManager::Invoke(EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(eUINotifiMarkerEvent::CheckAndShowAll,
                                                                                   eNotifiMarker::None));
    UserBuff& buff = User::instance().userBuff();
    if (buff.canReset()) buff.resetData();
    // Runs after the buff reset, so the popups see the buff data as it stands after it.
    showPopupSequence();
}

// Keeps checking during Idle because an event map can end while the player is waiting, long after
// the popups of onStateIdle_Begin.
void SinglePlayerController::onStateIdle_Update() { showUpdatePopUpSequence(); }

void SinglePlayerController::showPopupSequence() {
    ISingleGameSession* s = session();
    // Popups hold back while a loading screen or tutorial is up, and until the main tutorial step
    // is done.
    if (!s || FishingFlow::loadingShown() || FishingFlow::tutorialRunning() || !completed(kTutorialMain)) return;
    s->playPlayerIdlePopupSequence();
}

void SinglePlayerController::showUpdatePopUpSequence() {
    ISingleGameSession* s = session();
    if (!s || FishingFlow::loadingShown() || FishingFlow::tutorialRunning()) return;
    // Passes only on an event map whose event is no longer running. While that holds, the session
    // is called on every Idle update.
    if (gameType() != eGameType::SingleEventMap || User::instance().userEventMap().isEventing()) return;
    s->playEventMapPopupSequence();
}

void SinglePlayerController::onCastStart() { GameServices::logEvent("EventFishing", "FishingStart", "Start"); }

void SinglePlayerController::onReelingStarted() { FishingFlow::tutorial(kTutorialReeling); }

// --- Move limits ---

void SinglePlayerController::onBoatOver() {
    // The Boat table's last row is the biggest boat.
    int lastBoat = 0;
    // lastBoat stays 0 if the tables aren't loaded or there are no rows; a boat with any other id
    // then counts as not the biggest.
    if (auto* tables = &GameTableManager::instance(); tables->isLoaded())
        if (auto* boats = tables->template getTable<BoatTable>(eTable::Boat); boats && !boats->getReverseIds().empty())
            lastBoat = boats->getReverseIds().front();
    const bool extraMove = canAddtionalMove();
    // The offer needs all three: ads not removed, a bigger boat still to come, and no extra move
    // yet. Otherwise the base class handles reaching the limit.
    if (!User::instance().userInfo().isNoAds() && m_status.boatId != lastBoat && !extraMove) {
        if (IFishingWindows* w = windows()) w->openMoveAdsWindow();
    } else {
        PlayerControllerBase::onBoatOver();
    }
}

// --- The catch ---

void SinglePlayerController::setFishingResult(eFishingResult result, int fishId) {
    // The row may be null for an unknown fish id; the event map reward checks for that, and
    // failedCatch is handed the pointer as it is.
    PlayerControllerBase::setFishingResult(result, fishId);
    const FishRow* fish = row<FishTable>(eTable::Fish, fishId);
    if (result == eFishingResult::Success) {
        if (gameType() == eGameType::Single) {
            triggerText(eTriggerText::Common, StringHelper::get(kTextCatch));
            playSE(kSoundCatch);
        } else if (gameType() == eGameType::SingleEventMap && fish) {
            triggerText(eTriggerText::GoldBonuns, "+" + ExtensionHelper::intComma(fish->bonusPrice));
            // The bonus gold is paid here, at the moment of the catch, not when the result window
            // opens. Calling this twice for one catch would pay twice.
            User::instance().userCurrency().increaseGold(fish->bonusPrice);
        }
        return;
    }
    playSE(kSoundFail);
    // The flag marks a loss by power. The failure is reported here so that the counts
    // openSuccessWindow compares are read after it.
    if (ISingleGameSession* s = session()) s->countFishingFailure(result == eFishingResult::FailedByPower);
    failedCatch(result, fish);
}

void SinglePlayerController::openSuccessWindow() {
    ISingleGameSession* s = session();
    const eFishingResult result = m_fishingResult.result;
    if (result == eFishingResult::Success) {
        GameServices::logEvent("EventFishing", "FishingSuccess", "Success");
        // The caught count is written with the catch's other records, when the result window records it.
        if (s) s->countFishingSuccess();
        // Stops a routine left from an earlier success, so two of them can't both open a window
        // and clear the result. The early return leaves m_fishingResult filled, since the routine
        // reads the fish id from it after its delay.
        if (!m_coSuccess.empty()) stopRoutine(m_coSuccess);
        m_coSuccess = startRoutine(coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController>(this)));
        return;
    }
    if (result != eFishingResult::None) GameServices::logEvent("EventFishing", "FishingFail", "Fail");
    MsgUISetActiveByFishingPanel(true, true);
    // At most one branch runs, and the order sets the priority: the package offer comes before any
    // rod offer. For example, with the package already shown, rod level 8 and a power count of 3
    // opens the upgrade window, while a count of 4 opens nothing. Rod level 9 matches neither rod
    // branch.
    if (result == eFishingResult::FailedByPower && s) {
        User& user = User::instance();
        const int rodLevel = user.userRod().level();
        IFishingWindows* w = windows();
        if (!completed(kTutorialRescue)) {
            // Losses before the rescue step is complete are wiped, so they don't count towards the
            // later offers.
            s->resetFishingFailedCountByPower();
        } else if (!user.userInfo().isShowedNewUserPackage() && s->fishingFailedCount() >= 7) {
            if (w) w->openNewUserPackageWindow(0.0f);
        } else if (rodLevel <= 8 && s->fishingFailedCountByPower() <= 3) {
            if (w) w->openRodUpgradeWindow();
        } else if (rodLevel >= 10) {
            const auto& buffs = user.userBuff().buffs();
            auto buff = buffs.find(kRodBuffId);
            // A buff with no entry counts as unused today.
            const bool usedToday = buff != buffs.end() && buff->second.dailyUsedCount != 0;
            GameSchedulerManager* s = GameSchedulerManager::instance();
            // Without a scheduler the buff counts as not running.
            const bool running = s && s->GetScheduleWork(eScheduler::Buff, kRodBuffId);
            if (!usedToday && !running && w) w->openRodBuffWindow();
        }
    }
    // The result is cleared before Idle begins, so a finished cast can't be taken for a new one.
    m_fishingResult = {};
    setStateCase(State::Idle);
}

// Holds the controller by Ref and fetches the pointer again after each wait, because the
// controller may be destroyed while the routine is suspended. A raw pointer kept across co_await
// could dangle.
Engine::Routine SinglePlayerController::coDelayOpenSuccessWindow(Engine::Ref<SinglePlayerController> self) {
    co_await Engine::waitForSeconds(kResultDelay);
    SinglePlayerController* c = self.get();
    if (!c) co_return;
    const int fishId = c->m_fishingResult.fishId;
    // The success window waits until the promotion has ended; for a fish without one, coInhouseAd
    // finishes at once.
    co_await coInhouseAd(self, fishId);
    c = self.get();
    if (!c) co_return;
    MsgUISetActiveByFishingPanel(true, true);
    if (IFishingWindows* w = windows()) w->openSuccessWindow(fishId);
    c->m_fishingResult = {};
    c->setStateCase(State::Idle);
}

// Plays the story dialog tied to certain fish and announces the costume it can grant. Each early
// co_return simply lets the caller go on to the success window.
Engine::Routine SinglePlayerController::coInhouseAd(Engine::Ref<SinglePlayerController> self, int fishId) {
    auto& tables = GameTableManager::instance();
    auto* ads = tables.isLoaded() ? tables.getTable<InHouseAdFishTable>(eTable::InHouseAdFish) : nullptr;
    if (!ads) co_return;
    const InHouseAdFishRow* found = nullptr;
    for (const auto& r : ads->rows())
        if (r.fishId == fishId) {
            found = &r;
            break;
        }
    if (!found) co_return;
    User& user = User::instance();
    if (user.userCostume().isAcquired(found->rewardCostumeId)) co_return;
    // The id is copied before the waits, so the row pointer isn't needed once the routine has been
    // suspended.
    const int rewardCostumeId = found->rewardCostumeId;
    // The catalog decides between the first-meeting dialog and the repeat one, so it is read
    // before the dialog starts.
    const int flowId = user.userCatalog().containFish(fishId) ? found->encountDialogFlowId : found->firstEncountDialogFlowId;
    MsgUISetActiveMainPanel(false, true);
    // The story dialogs come with their own screens; without them the promotion is skipped.
    FishingFlow::playDialog(flowId);
    while (FishingFlow::dialogPlaying()) co_await Engine::nextFrame();
    // The granted flag is read after the dialog has ended and cleared straight away, so one grant
    // gives one toast. If the flag isn't set, no toast appears.
    if (!self.get() || !user.userInfo().inHouseAdGranted()) co_return;
    user.userInfo().setInHouseAdGranted(false);
    const CostumeRow* costume = row<CostumeTable>(eTable::Costume, rewardCostumeId);
    // After the toast the routine waits until no window is open, which keeps the success window
    // from covering it. The wait also ends if the window service goes away.
    if (IFishingWindows* w = windows())
        w->openToastWindow(StringHelper::get(kTextCostumeGranted, {StringHelper::get(costume ? costume->nameId : 0)}), nullptr,
                           1.0f, true);
    while (windows() && windows()->windowCount() > 0) co_await Engine::nextFrame();
}
