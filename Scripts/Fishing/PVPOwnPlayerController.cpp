/*
 * Adds match reporting to the base class's cast loop through overridden hooks. The cast start and
 * end, the catch's score and the item left in a slot go to the network session; in a bot match the
 * score goes to the bot flow instead. setFishingResult plays the outcome's sound, the score is
 * sent later from onReelInCatch, and afterReel ends the cast in openPVPSuccessWindow.
 * m_fishingResult must stay filled until then, because the score and the popup both take the fish
 * id from it; the reset and the return to Idle come last.
 */
#include "Scripts/Fishing/PVPOwnPlayerController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Constant/StringKeys.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingWindows.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/IPVPMatchFlow.h"
#include "Scripts/Services/LocalPVPRoom.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<PVPOwnPlayerController> kTemplateFields =
    Engine::TemplateFields<PVPOwnPlayerController>("PVPOwnPlayerController");

using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;
using Kesh::Network::Tidecrest::NetManager;
using State = PlayerControllerBase::eState;

constexpr int kSoundCatch = 11003;
constexpr int kSoundFail = 11005;

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    return UserTimeSupport::findRow<Table>(key, id);
}

// The match session; its sends do nothing while no friend match runs.
NetManager* network() { return NetManager::instance(); }

// The flow of the match now played; none outside a match.
IPVPMatchFlow* currentMatchFlow() {
    IGameFlow* flow = GameServices::gameFlow();
    IFishingGame* game = flow ? flow->currentFishingGame() : nullptr;
    return game ? game->activeMatchFlow() : nullptr;
}

const LocalPVPRoom* currentRoom() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->currentLocalPVPRoom() : nullptr;
}

// The match map: the scene's record, else the room's.
int matchMapId() {
    if (GameSceneManager::initialized())
        if (auto record = GameSceneManager::instance()->loadDataAs<PVPGameLoadSceneData>()) return record->mapId;
    if (const LocalPVPRoom* room = currentRoom()) return room->mapId;
    Corvex::Console::error(Corvex::FormatArg("PVP controller: no match map (no PVP load record, no room)"));
    return 0;
}
}  // namespace

void PVPOwnPlayerController::initialize(const PVPPlayerControllerInitData& initData) {
    PlayerControllerBase::initialize(initData);
    // Stored as a component so that the Ref can tell when the bot flow's object is gone;
    // botGameController casts back and gives null from then on.
    m_botGameController = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(initData.botGameController));
}

IPVPMatchFlow* PVPOwnPlayerController::botGameController() const {
    Engine::Component* bot = m_botGameController.get();
    return bot ? dynamic_cast<IPVPMatchFlow*>(bot) : nullptr;
}

bool PVPOwnPlayerController::isBotMatch() const {
    const IPVPMatchFlow* bot = botGameController();
    // An inactive bot flow counts as no bot match, which routes the reports to the network
    // session.
    return bot && bot->isFlowActive();
}

void PVPOwnPlayerController::initializeStatus() {
    // No rod buff in a match.
    PlayerStatus s = statusFromUser();
    const int mapId = matchMapId();
    if (const PVPMapRow* map = row<PVPMapTable>(eTable::PVPMap, mapId)) s.mapMoveLimit = map->moveEnd;
    else Corvex::Console::error("PVP map row {0} not found", mapId);
    m_status = std::move(s);
    Corvex::Console::trace("[Own Player Status]\n{0}", m_status.ToString());
}

void PVPOwnPlayerController::attachPlayer(Player* player) {
    PlayerControllerBase::attachPlayer(player);
    // Detaching with a null player leaves the camera as it is.
    if (player) changeCamera(static_cast<int>(CameraState::Idle), player->defaultCameraDummy());
}

void PVPOwnPlayerController::useItem(eAbilityType type) {
    // The base call uses the item up first, so the id read below is what remains in the slot.
    PlayerControllerBase::useItem(type);
    // The slot's entry stays (with id 0) after its last item is used; the other side follows it.
    int itemId = 0;
    // A sent id of 0 is a valid pair for the other side's checkedEquip and empties the slot there.
    // With no entry for the slot nothing is sent.
    if (User::instance().userOptionItem().tryGetEquipIdByAbility(type, itemId))
        network()->SendC_EquipItem(static_cast<int>(type), itemId);
}

IPVPMatchFlow* PVPOwnPlayerController::flowController() const {
    if (IPVPMatchFlow* flow = currentMatchFlow()) return flow;
    return botGameController();
}

void PVPOwnPlayerController::onCastStart() {
    if (!isBotMatch()) network()->SendC_CastStart();
}

// Needs no bot check, as the session's sends do nothing outside a friend match.
void PVPOwnPlayerController::onReelIn() { network()->SendC_CastEnd(); }

void PVPOwnPlayerController::onReelInCatch() {
    const int fishId = m_fishingResult.fishId;
    const FishRow* fish = row<FishTable>(eTable::Fish, fishId);
    // Leaves before the text as well, so the player is not shown a score that the match did not
    // receive.
    if (!fish) {
        Corvex::Console::error("PVP catch: fish {0} is not found; no score", fishId);
        return;
    }
    triggerText(eTriggerText::PVPScore, "+" + ExtensionHelper::intComma(fish->pvpScore));
    if (isBotMatch()) {
        botGameController()->sendScore(m_playerType, fish->pvpScore);
    } else {
        network()->SendC_CatchFish(fishId, fish->pvpScore);
        GameServices::logEvent("Pvp_Play", "Play_Friend_Fish_Count", "Pvp_Fish_Map_" + std::to_string(matchMapId()));
    }
}

// --- The catch ---

void PVPOwnPlayerController::setFishingResult(eFishingResult result, int fishId) {
    PlayerControllerBase::setFishingResult(result, fishId);
    if (result == eFishingResult::Success) {
        playSE(kSoundCatch);
        // The score is not sent yet: a hooked fish counts when the reel is in, in onReelInCatch.
        return;
    }
    playSE(kSoundFail);
    failedCatch(result, row<FishTable>(eTable::Fish, fishId));
}

void PVPOwnPlayerController::openPVPSuccessWindow() {
    if (m_fishingResult.result == eFishingResult::Success) {
        // A popup still waiting from an earlier catch is dropped; two pending routines would both
        // open a window and clear the shared result.
        if (!m_coSuccess.empty()) stopRoutine(m_coSuccess);
        m_coSuccess = startRoutine(coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController>(this)));
        return;
    }
    // Without a catch there is nothing to show, so the panel comes back at once and not after
    // kResultDelay.
    MsgUISetActiveByFishingPanel(true, true);
    m_fishingResult = {};
    setStateCase(State::Idle);
}

// Static, with a Ref as its parameter, because the controller may be destroyed during the wait; c
// is fetched after it and tested for null.
Engine::Routine PVPOwnPlayerController::coDelayOpenSuccessWindow(Engine::Ref<PVPOwnPlayerController> self) {
    co_await Engine::waitForSeconds(kResultDelay);
    PVPOwnPlayerController* c = self.get();
    if (!c) co_return;
    MsgUISetActiveByFishingPanel(true, true);
    // Asked after the wait, so a match that ended during the delay opens no popup.
    const IPVPMatchFlow* flow = c->flowController();
    const bool playing = flow && flow->isPlaying();
    // After the playing phase no popup opens.
    if (playing)
        if (IFishingWindows* w = GameServices::fishingWindows()) w->openPVPSuccessWindow(c->m_fishingResult.fishId);
    // Cleared after the window has been given the fish id, and also when no popup opened, so the
    // next cast starts without an old catch.
    c->m_fishingResult = {};
    // The match's end has set None: the controller stays there.
    if (!c->inState(State::None)) c->setStateCase(State::Idle);
}
