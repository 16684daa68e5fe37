/*
 * Plays the end of a PVP match as one timed sequence and then leads back to the single game.
 * initialize fills both player panels from the match room, and onDoneOpenEvent starts
 * coResultProcess, which runs the score count-ups, the win or lose animations and then the reward
 * count-up or a notice. The steps report through one shared Marks object, which the panels'
 * callbacks set and the routines wait on. A last toast calls onClose, which changes the music,
 * ends a real match's connection and loads the scene. Routines look the window up again after a
 * wait, as it may be gone.
 */
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindow.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/IPVPMatchFlow.h"
#include "Scripts/Services/LocalPVPRoom.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIPVPResultWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPResultWindow>("UIPVPResultWindow")
        .base<UIGameWindow>()
        .field("m_masterPanel", &UIPVPResultWindow::m_masterPanel)
        .field("m_clientPanel", &UIPVPResultWindow::m_clientPanel)
        .field("m_textRewardGold", &UIPVPResultWindow::m_textRewardGold)
        .field("m_textRewardPoint", &UIPVPResultWindow::m_textRewardPoint)
        .method("onLerpGold", &UIPVPResultWindow::onLerpGold)
        .method("onLerpPoint", &UIPVPResultWindow::onLerpPoint);

// The result is kept as a plain int in the window, so the enum values are turned into ints once
// for the comparisons.
constexpr int kWin = static_cast<int>(ePVPPlayResult::Win);
constexpr int kLose = static_cast<int>(ePVPPlayResult::Lose);
constexpr int kDraw = static_cast<int>(ePVPPlayResult::Draw);
// The window's win clip: the gold count-up starts at once, the points' this much later.
constexpr float kPointCountDelay = 0.4f;

// Null when there is no game flow or it has no room, so the result is tested before use.
const LocalPVPRoom* room() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->currentLocalPVPRoom() : nullptr;
}

// The map the match was played on, found by the room's map id. Null without a room or without a
// row for that id.
const PVPMapRow* roomMap() {
    const LocalPVPRoom* r = room();
    return r ? UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, r->mapId) : nullptr;
}
}  // namespace

void UIPVPResultWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_masterPanel.empty(), "UIPVPResultWindow m_masterPanel is null");
    Corvex::Console::check(!m_clientPanel.empty(), "UIPVPResultWindow m_clientPanel is null");
    Corvex::Console::check(!m_textRewardGold.empty(), "UIPVPResultWindow m_textRewardGold is null");
    Corvex::Console::check(!m_textRewardPoint.empty(), "UIPVPResultWindow m_textRewardPoint is null");
}

void UIPVPResultWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIPVPResultWindowCreateData*>(&createData);
    // Create data of another type leaves the window on the client side with result 0 and both
    // scores 0.
    m_isMaster = data && data->isMaster;
    m_playResult = data ? data->playResult : 0;
    const int myScore = data ? data->myScore : 0;
    const int opponentScore = data ? data->opponentScore : 0;
    // The rewards stay at 0 until the win clip counts them up, so a loser or a draw keeps seeing
    // 0.
    if (Engine::Text* gold = m_textRewardGold.get()) gold->setText("0");
    if (Engine::Text* point = m_textRewardPoint.get()) point->setText("0");
    const LocalPVPRoom* r = room();
    if (!r) {
        Corvex::Console::error(Corvex::FormatArg("UIPVPResultWindow: no match room; the players stay empty"));
    } else {
        // The room's creator is always on the master side.
        UIPVPResultPlayerPanel* master = m_masterPanel.get();
        UIPVPResultPlayerPanel* client = m_clientPanel.get();
        // The room stores players as own and opponent, the window shows them as master and client,
        // so the data, score and title must be swapped together. If the local player joined the
        // room and scored 300 against 500, the master panel shows the opponent with 500 and the
        // client panel shows the player with 300.
        const PVPPlayerData& masterData = m_isMaster ? r->ownPlayerData : r->opponenetPlayerData;
        const PVPPlayerData& clientData = m_isMaster ? r->opponenetPlayerData : r->ownPlayerData;
        if (master) {
            master->setPlayerData(masterData, m_isMaster ? myScore : opponentScore);
            master->setTitle(StringHelper::get(m_isMaster ? kTextMe : kTextOpponent));
        }
        if (client) {
            client->setPlayerData(clientData, m_isMaster ? opponentScore : myScore);
            client->setTitle(StringHelper::get(m_isMaster ? kTextOpponent : kTextMe));
        }
    }
    GameServices::logEvent("Pvp_OpenResult");
}

void UIPVPResultWindow::onDoneOpenEvent() {
    *m_marks = {};
    // The marks were reset just above, before any step can set them. They are shared, not owned by
    // the window alone, so a late callback from a panel or toast still has a valid object to write
    // to.
    startRoutine(coResultProcess(Self(this), m_marks));
}

// Runs the steps strictly one after another. A result that is not win, lose or draw gets no notice
// and goes straight to the closing toast.
Engine::Routine UIPVPResultWindow::coResultProcess(Self self, std::shared_ptr<Marks> marks) {
    co_await coCountScores(self, marks);
    co_await coResultWInOrLose(self, marks);
    UIPVPResultWindow* w = self.get();
    if (!w) co_return;
    const int result = w->m_playResult;
    if (result == kDraw) {
        co_await coNotice(kTextDraw, marks);
    } else if (result == kLose) {
        co_await coNotice(kTextLose, marks);
    } else if (result == kWin) {
        // The win step ends when both reward count-ups have run.
        auto counted = [marks] { return marks->goldCounted && marks->pointCounted; };
        // coLerp sets these two marks when the gold and point texts have reached their ends.
        co_await Engine::waitUntil(counted);
    }
    if (!self.get()) co_return;
    // The sequence ends here without waiting; the toast's callback closes the window if it still
    // exists.
    GameUIManager::instance()->openToastWindow(StringHelper::get(kTextBack), [self] {
        if (UIPVPResultWindow* window = self.get()) window->onClose();
    }, kNoticeTime, true);
}

// Starts both score count-ups together and waits until both are done. A missing panel is marked as
// counted at once, since no callback would ever come for it.
Engine::Routine UIPVPResultWindow::coCountScores(Self self, std::shared_ptr<Marks> marks) {
    UIPVPResultWindow* w = self.get();
    if (!w) co_return;
    if (UIPVPResultPlayerPanel* p = w->m_masterPanel.get()) p->playCountScore([marks] { marks->masterCounted = true; });
    else marks->masterCounted = true;
    if (UIPVPResultPlayerPanel* p = w->m_clientPanel.get()) p->playCountScore([marks] { marks->clientCounted = true; });
    else marks->clientCounted = true;
    auto both = [marks] { return marks->masterCounted && marks->clientCounted; };
    co_await Engine::waitUntil(both);
}

// Shows who won: a short pause, the new totals with the badges, then the reward clip if the local
// player won. The pause at the end gives the animations time to be seen.
Engine::Routine UIPVPResultWindow::coResultWInOrLose(Self self, std::shared_ptr<Marks> marks) {
    UIPVPResultWindow* w = self.get();
    if (!w) co_return;
    const int result = w->m_playResult;
    const bool isMaster = w->m_isMaster;
    if (result == kWin || result == kLose || result == kDraw) {
        co_await Engine::waitForSecondsRealtime(result == kDraw ? 0.25 : 1.5);
        // Looked up again because the window may have been destroyed during the wait; the pointer
        // from before it must not be used.
        w = self.get();
        if (!w) co_return;
        UIPVPResultPlayerPanel* master = w->m_masterPanel.get();
        UIPVPResultPlayerPanel* client = w->m_clientPanel.get();
        std::function<void()> masterDone = [marks] { marks->masterAnimated = true; };
        std::function<void()> clientDone = [marks] { marks->clientAnimated = true; };
        // A missing panel has nothing to play, so its side counts as finished from the start.
        if (!master) marks->masterAnimated = true;
        if (!client) marks->clientAnimated = true;
        if (result == kDraw) {
            if (master) master->playDrawAnim(masterDone);
            if (client) client->playDrawAnim(clientDone);
            // A draw has no clip: both sides are done at once.
            marks->masterAnimated = marks->clientAnimated = true;
        } else {
            // Seen from the local player; the master side is the creator's.
            const bool masterWins = (result == kWin) == isMaster;
            // The winner's side follows from the local result and the local side. A win as master
            // gives true == true, so the master won; a win as client gives true == false, so the
            // client won; a loss as client gives false == false, so the master won.
            UIPVPResultPlayerPanel* winner = masterWins ? master : client;
            UIPVPResultPlayerPanel* loser = masterWins ? client : master;
            // The callbacks are chosen by side, so each one sets the mark of the panel it is given
            // to, whoever won.
            auto winnerDone = masterWins ? masterDone : clientDone;
            auto loserDone = masterWins ? clientDone : masterDone;
            if (winner) {
                // The panels got their totals from before this step, so this match's result is
                // added here, just before the animation.
                winner->increaseWin();
                winner->playWinAnim(winnerDone);
            }
            if (loser) {
                loser->increaseLose();
                loser->playLoseAnim(loserDone);
            }
            if (result == kWin) {
                // Longer than the winner's animation of about 0.9 seconds, so the rewards start to
                // count after the badge has settled. The loser's screen skips this, as it has no
                // reward to show.
                co_await Engine::waitForSecondsRealtime(2.5);
                if (UIPVPResultWindow* again = self.get()) again->playClip(isMaster ? "Master_Win" : "Client_Win");
            }
        }
    }
    // With a result that is none of the three, nothing sets these marks, so this passes after one
    // frame and does not hold up the sequence.
    auto animated = [marks] { return marks->masterAnimated && marks->clientAnimated; };
    if (!animated()) co_await Engine::nextFrame();
    co_await Engine::waitForSecondsRealtime(3.5);
}

// Returns at once while the clip runs as a routine of its own. Both clip names run the same
// routine; the name is only kept in m_playingClip.
void UIPVPResultWindow::playClip(const char* name) {
    m_playingClip = name;
    startRoutine(coWinClip(Self(this)));
}

// The window's win clip calls the two reward count-ups.
Engine::Routine UIPVPResultWindow::coWinClip(Self self) {
    // The gold starts now and the points 0.4 seconds later, with the window looked up again after
    // the wait.
    if (UIPVPResultWindow* w = self.get()) w->onLerpGold();
    co_await Engine::waitForSecondsRealtime(kPointCountDelay);
    if (UIPVPResultWindow* w = self.get()) w->onLerpPoint();
}

Engine::Routine UIPVPResultWindow::coNotice(int stringId, std::shared_ptr<Marks> marks) {
    // The mark is shared by all notices, so it is cleared before the toast opens; a value left
    // from an earlier one would end the wait at once.
    marks->noticeClosed = false;
    GameUIManager::instance()->openToastWindow(StringHelper::get(stringId), [marks] { marks->noticeClosed = true; },
                                               kNoticeTime, true);
    auto closed = [marks] { return marks->noticeClosed; };
    co_await Engine::waitUntil(closed);
}

// Only counts the text up and grants nothing. With no room or map row it counts from 0 to 0, but
// it still runs, because the end of the count sets the mark that the win step waits for.
void UIPVPResultWindow::onLerpGold() {
    const PVPMapRow* map = roomMap();
    startRoutine(coLerp(Self(this), kRewardCountTime, 0, map ? map->pvpWinRewardGold : 0, false, true));
}

void UIPVPResultWindow::onLerpPoint() {
    const PVPMapRow* map = roomMap();
    startRoutine(coLerp(Self(this), kRewardCountTime, 0, map ? map->pvpWinRewardPoint : 0, false, false));
}

// One routine serves both rewards; gold chooses the text to write and the mark to set at the end.
// Each frame it adds the time passed and writes the matching share of the way from a to b.
Engine::Routine UIPVPResultWindow::coLerp(Self self, float runTime, int a, int b, bool useTimeScale, bool gold) {
    float elapsed = 0.0f;
    while (elapsed < runTime) {
        elapsed += useTimeScale ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();
        // Limited to 1 so a long last frame cannot show more than b. For a reward of 250, half the
        // run time shows 125 and the last step shows 250.
        const double t = std::clamp(static_cast<double>(elapsed) / runTime, 0.0, 1.0);
        const int value = static_cast<int>(a + t * (static_cast<double>(b) - a));
        UIPVPResultWindow* w = self.get();
        // Ends the count when the window is gone; nothing is left to write to.
        if (!w) co_return;
        if (Engine::Text* text = (gold ? w->m_textRewardGold : w->m_textRewardPoint).get())
            text->setText(ExtensionHelper::intComma(value));
        co_await Engine::nextFrame();
    }
    // The count-up's end is what ends the win step.
    if (UIPVPResultWindow* w = self.get()) (gold ? w->m_marks->goldCounted : w->m_marks->pointCounted) = true;
}

// Leaves the match by loading the single game scene, without calling the base class's close.
void UIPVPResultWindow::onClose(std::function<void()>) {
    // Guards against a second scene load. The flag is set only after the check below, so a call
    // that is turned away there can be made again later.
    if (m_isClosing) return;
    IGameFlow* flow = GameServices::gameFlow();
    IFishingGame* game = flow ? flow->currentFishingGame() : nullptr;
    // Goes on only while the current game is a PVP game; otherwise the window stays as it is.
    if (!game || game->gameType() != eGameType::PVP) return;
    m_isClosing = true;
    // Starts the music of the player's current map again. If that map has no row, the music is
    // left alone and the close goes on.
    if (const MapRow* map = UserTimeSupport::findRow<MapTable>(eTable::Map, User::instance().userMap().curMapId()))
        GameServices::playSound({map->bgmResId, SoundType::Bgm, 2.0f, 0.0f, true, 3});
    // The shutdown message goes out only for a real match whose flow is still active, and before
    // the scene load, which takes the game away.
    IPVPMatchFlow* match = game->activeMatchFlow();
    if (match && match->isFlowActive() && match->isRealMatch())
        if (auto* net = Kesh::Network::Tidecrest::NetManager::instance()) net->SendC_ShutDown();
    LoadingHelper::loadScene("SingleGame", std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::PVP, eGameType::Single), "",
                             true);
}

// Null when the template left the reference empty, as for the client panel below.
UIPVPResultPlayerPanel* UIPVPResultWindow::masterPanel() const { return m_masterPanel.get(); }

UIPVPResultPlayerPanel* UIPVPResultWindow::clientPanel() const { return m_clientPanel.get(); }
