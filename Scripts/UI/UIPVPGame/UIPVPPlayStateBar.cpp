/*
 * Passes match updates on to the parts of the top bar and keeps no match state of its own. Calls
 * about a player go through playerState, which picks the side or returns null, and the side does
 * the drawing. Time, connection icons and the catch pop-up are handled directly. The caller
 * supplies the scores and decides which one is greater.
 */
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/UI/UIPVPGame/UIPVPCatchFish.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayPlayerState.h"

namespace {
const Engine::TemplateFields<UIPVPPlayStateBar> kTemplateFields =
    Engine::TemplateFields<UIPVPPlayStateBar>("UIPVPPlayStateBar")
        .field("m_textTime", &UIPVPPlayStateBar::m_textTime)
        .field("m_ownPlayerSatate", &UIPVPPlayStateBar::m_ownPlayerSatate)
        .field("m_opponentPlayerState", &UIPVPPlayStateBar::m_opponentPlayerState)
        .field("m_catchFishPanel", &UIPVPPlayStateBar::m_catchFishPanel)
        .field("m_objInternetConnectedIcon", &UIPVPPlayStateBar::m_objInternetConnectedIcon)
        .field("m_objInternetDisConnectedIcon", &UIPVPPlayStateBar::m_objInternetDisConnectedIcon)
        .field("m_normalScoreColor", &UIPVPPlayStateBar::m_normalScoreColor)
        .field("m_greaterScoreColor", &UIPVPPlayStateBar::m_greaterScoreColor);
}  // namespace

void UIPVPPlayStateBar::awake() {
    Corvex::UIPanel::awake();
    // The two connection icons are not checked here; setInternetConnectable copes with their
    // absence itself.
    Corvex::Console::check(!m_textTime.empty(), "UIPVPPlayStateBar m_textTime is null");
    Corvex::Console::check(!m_ownPlayerSatate.empty(), "UIPVPPlayStateBar m_ownPlayerSatate is null");
    Corvex::Console::check(!m_opponentPlayerState.empty(), "UIPVPPlayStateBar m_opponentPlayerState is null");
    Corvex::Console::check(!m_catchFishPanel.empty(), "UIPVPPlayStateBar m_catchFishPanel is null");
}

void UIPVPPlayStateBar::initialize() {
    Corvex::UIPanel::initialize();
    // The bar initializes both sides itself, after its own base. The catch pop-up is not
    // initialized here.
    if (UIPVPPlayPlayerState* own = m_ownPlayerSatate.get()) own->initialize();
    if (UIPVPPlayPlayerState* other = m_opponentPlayerState.get()) other->initialize();
}

UIPVPPlayPlayerState* UIPVPPlayStateBar::playerState(ePlayer playerType) const {
    if (playerType == ePlayer::Own) return m_ownPlayerSatate.get();
    if (playerType == ePlayer::Opponent) return m_opponentPlayerState.get();
    // Null for any other player type is what makes the setters below do nothing for it.
    return nullptr;
}

void UIPVPPlayStateBar::setRemainTime(float seconds) {
    if (Engine::Text* text = m_textTime.get()) text->setText(TimeHelper::timeSpan_MMSS_00(seconds));
}

void UIPVPPlayStateBar::setProfileData(ePlayer playerType, const PVPPlayerData& data) {
    if (UIPVPPlayPlayerState* side = playerState(playerType)) side->setData(data);
}

void UIPVPPlayStateBar::setScore(ePlayer playerType, int score) {
    if (UIPVPPlayPlayerState* side = playerState(playerType)) side->setScore(score);
}

void UIPVPPlayStateBar::setScoreColor(ePlayer playerType, bool isGreaterScore) {
    // Colours one side and never compares scores. When the lead changes, the caller needs two
    // calls: true for the new leader and false for the other side, which would otherwise keep the
    // greater colour.
    if (UIPVPPlayPlayerState* side = playerState(playerType))
        side->setScoreColor(isGreaterScore ? m_greaterScoreColor : m_normalScoreColor);
}

void UIPVPPlayStateBar::popCatchPanel(int fishId, int score) {
    // A new catch during a showing pop-up starts it over, as pop itself takes care of the restart.
    if (UIPVPCatchFish* panel = m_catchFishPanel.get()) panel->pop(fishId, score);
}

void UIPVPPlayStateBar::setInternetConnectable(bool connected) {
    Engine::Object* on = m_objInternetConnectedIcon.get();
    Engine::Object* off = m_objInternetDisConnectedIcon.get();
    // The icons change as a pair, so that one of them is active and the other not. With either
    // missing, neither is touched.
    if (!on || !off) return;
    on->setActive(connected);
    off->setActive(!connected);
}

UIPVPCatchFish* UIPVPPlayStateBar::catchFishPanel() const { return m_catchFishPanel.get(); }
