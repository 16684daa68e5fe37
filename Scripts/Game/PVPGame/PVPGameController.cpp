/*
 * Runs the stages of a match as a state machine whose cases call the virtual handlers, and holds
 * the steps bot and real matches share: paying the entry cost, stopping the players and settling
 * the result. initialize has to come before activate, and states can be set after activate has
 * built the machine. endMatch works in two parts: ranking and player stop at once, then win, loss,
 * rewards and result window from the toast's callback.
 */
#include "Scripts/Game/PVPGame/PVPGameController.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Fishing/PlayerControllerBase.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Corvex/Debug/Console.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/UserGradeHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
constexpr int kTextTimeUp = 20044;
}  // namespace

void PVPGameController::initialize(PVPGame* game) { pvpGame = Engine::Ref<PVPGame>(game); }

void PVPGameController::activate() {
    active = true;
    // A second activation replaces the old machine, so the flow begins again without a current
    // state.
    m_state = std::make_unique<Corvex::StateFunction>();
    m_state->initialize();
    using Self = PVPGameController;
    struct Bound {
        void (Self::*begin)(const Corvex::StateArgs&);
        void (Self::*update)();
        void (Self::*end)();
    };
    // Through the virtual handlers, so the subclass's override runs.
    const Bound table[] = {
        {&Self::onStateStart_Begin, &Self::onStateStart_Update, &Self::onStateStart_End},
        {&Self::onStateInfo_Begin, &Self::onStateInfo_Update, &Self::onStateInfo_End},
        {&Self::onStateReady_Begin, &Self::onStateReady_Update, &Self::onStateReady_End},
        {&Self::onStatePlay_Begin, &Self::onStatePlay_Update, &Self::onStatePlay_End},
        {&Self::onStateEnd_Begin, &Self::onStateEnd_Update, &Self::onStateEnd_End},
        {&Self::onStateShutDown_Begin, &Self::onStateShutDown_Update, &Self::onStateShutDown_End},
    };
    // The index is used as the state number, so the rows above must stay in the order of eState:
    // row 3 holds the Play handlers because Play is 3. A new state needs a row and a higher bound
    // here.
    for (int i = 0; i < 6; ++i) {
        // The table is local to this method, so each lambda takes its own copy of the handler
        // pointer instead of referring to the row.
        const Bound b = table[i];
        m_state->addCase(i, Corvex::StateFunctionCase([this, f = b.begin](const Corvex::StateArgs& a) { (this->*f)(a); },
                                                      [this, f = b.update] { (this->*f)(); },
                                                      [this, f = b.end] { (this->*f)(); }));
    }
}

int PVPGameController::getState() const { return m_state ? m_state->curType() : -1; }

void PVPGameController::setState(int state, const Corvex::StateArgs& args) {
    if (m_state) m_state->setCase(state, args);
}

void PVPGameController::update() {
    if (active && m_state) m_state->update();
}

void PVPGameController::setPlayersState(int state) {
    PVPGame* game = pvpGame.get();
    if (!game) return;
    for (PlayerControllerBase* c : game->playerControllerList()) c->setStateCase(state, {});
}

void PVPGameController::Dispose(bool disposing) {
    // Besides stopping update, this flag makes a toast callback that is still waiting in endMatch
    // return without counting a result or paying a reward.
    active = false;
    m_state.reset();
    DisposableBehaviour::Dispose(disposing);
}

UIPVPGame* PVPGameController::hud() const {
    PVPGame* game = pvpGame.get();
    return game ? game->uiPVPGame() : nullptr;
}

int PVPGameController::payRoomCost() {
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    const int cost = room ? room->cost : 0;
    UserCurrency& currency = User::instance().userCurrency();
    // Not enough gold takes nothing: the room windows check the cost before a room is made or joined.
    if (cost > 0 && currency.canDecreaseGold(cost)) currency.decreaseGold(cost);
    // This is the price of the room, not the amount taken. With a cost of 100 and 60 gold, nothing
    // is deducted and 100 is still returned.
    return cost;
}

void PVPGameController::endMatch(int myScore, int opponentScore, bool isMaster, bool logTier) {
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    // Read now and copied into the callback together with the scores, so the result does not
    // depend on the room still existing when the toast closes.
    const int mapId = room ? room->mapId : 0;
    GameRankingManager::instance()->setScore(myScore, mapId);
    // Players are stopped before the toast opens, so they do not go on fishing behind it.
    setPlayersState(static_cast<int>(PlayerControllerBase::eState::None));
    GameUIManager* windows = GameUIManager::instance();
    windows->removeAllNavigation();
    // The callback runs later, when the flow may be gone. It holds this reference instead of the
    // bare pointer and checks it, along with active, before touching anything.
    Engine::Ref<PVPGameController> self(this);
    windows->openToastWindow(StringHelper::get(kTextTimeUp), [self, myScore, opponentScore, isMaster, logTier, mapId] {
        PVPGameController* flow = self.get();
        if (!flow || !flow->active) return;
        User& user = User::instance();
        UserProfile& profile = user.userProfile();
        ePVPPlayResult result = ePVPPlayResult::Draw;
        // Scores of 120 against 90 count as a win: the win count goes up by one and the grade is
        // worked out again from the new total. Equal scores match neither branch and stay a draw,
        // which changes no count and pays nothing.
        if (myScore > opponentScore) {
            result = ePVPPlayResult::Win;
            // Taken before the grade is overwritten, so the tier event is logged just when the
            // grade rises: from 2 to 3 it is sent, from 3 to 3 it is not.
            const int before = profile.userPVPGradeId;
            profile.userPVPWin += 1;
            profile.userPVPGradeId = UserGradeHelper::getGradeIdByWin(profile.userPVPWin);
            if (logTier && profile.userPVPGradeId > before)
                GameServices::logEvent("Pvp_Play", "Pvp_Tier_" + std::to_string(profile.userPVPGradeId), "Count");
            const PVPMapRow* row = UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, mapId);
            // The win itself is already counted, so an unknown map costs the player the gold and
            // points but not the win or the grade.
            if (row) {
                user.userCurrency().increaseGold(row->pvpWinRewardGold);
                user.userCurrency().increasePVPPoint(row->pvpWinRewardPoint);
            } else {
                Corvex::Console::error("PVPGameController: PVP map {0} is not found; no reward", mapId);
            }
        } else if (myScore < opponentScore) {
            result = ePVPPlayResult::Lose;
            profile.userPVPLose += 1;
        }
        // The win and loss counts go to the store now, not with a later save.
        if (result != ePVPPlayResult::Draw) profile.saveData();
        UIPVPResultWindowCreateData data;
        data.isMaster = isMaster;
        data.myScore = myScore;
        data.opponentScore = opponentScore;
        data.playResult = static_cast<int>(result);
        GameUIManager::instance()->openPVPResultWindow(data);
    }, 1.0f, true);
}

void PVPGameController::loadSingleGameScene() {
    if (PVPGame* game = pvpGame.get()) game->loadSingleGameScene();
}
