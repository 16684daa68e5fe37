/*
 * Shows one player's side of the result and runs its timed steps: the score count-up and the win
 * or lose badge. setPlayerData must come first, because it stores the score that playCountScore
 * counts to and the totals that increaseWin and increaseLose add to. Each timed step keeps its
 * callback in the panel until the step ends; the count-up has its own slot, while win, lose and
 * draw share one. The timing uses unscaled time, so a paused or slowed game does not hold it up.
 */
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultPlayerPanel.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/PVPPlayerData.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Profile/UIUserStatus.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIPVPResultPlayerPanel> kTemplateFields =
    Engine::TemplateFields<UIPVPResultPlayerPanel>("UIPVPResultPlayerPanel")
        .field("m_isMaster", &UIPVPResultPlayerPanel::m_isMaster)
        .field("m_textUserName", &UIPVPResultPlayerPanel::m_textUserName)
        .field("m_textWin", &UIPVPResultPlayerPanel::m_textWin)
        .field("m_textLose", &UIPVPResultPlayerPanel::m_textLose)
        .field("m_textScore", &UIPVPResultPlayerPanel::m_textScore)
        .field("m_textTitle", &UIPVPResultPlayerPanel::m_textTitle)
        .field("m_imgUserGrade", &UIPVPResultPlayerPanel::m_imgUserGrade)
        .field("m_userProfile", &UIPVPResultPlayerPanel::m_userProfile)
        .field("m_rodStatus", &UIPVPResultPlayerPanel::m_rodStatus)
        .field("m_fishLineStatus", &UIPVPResultPlayerPanel::m_fishLineStatus)
        .field("m_reelStatus", &UIPVPResultPlayerPanel::m_reelStatus)
        .field("m_objWinPanel", &UIPVPResultPlayerPanel::m_objWinPanel)
        .field("m_objLosePanel", &UIPVPResultPlayerPanel::m_objLosePanel)
        .field("m_objMasterTitle", &UIPVPResultPlayerPanel::m_objMasterTitle)
        .field("m_objOpponentTitle", &UIPVPResultPlayerPanel::m_objOpponentTitle)
        .method("onAnimationDone", &UIPVPResultPlayerPanel::onAnimationDone);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

void UIPVPResultPlayerPanel::awake() {
    Corvex::UIPanel::awake();
    Corvex::Console::check(!m_textUserName.empty(), "UIPVPResultPlayerPanel m_textUserName is null");
    Corvex::Console::check(!m_textWin.empty(), "UIPVPResultPlayerPanel m_textWin is null");
    Corvex::Console::check(!m_textLose.empty(), "UIPVPResultPlayerPanel m_textLose is null");
    Corvex::Console::check(!m_textScore.empty(), "UIPVPResultPlayerPanel m_textScore is null");
    Corvex::Console::check(!m_textTitle.empty(), "UIPVPResultPlayerPanel m_textTitle is null");
    Corvex::Console::check(!m_imgUserGrade.empty(), "UIPVPResultPlayerPanel m_imgUserGrade is null");
    Corvex::Console::check(!m_userProfile.empty(), "UIPVPResultPlayerPanel m_userProfile is null");
    Corvex::Console::check(!m_objWinPanel.empty(), "UIPVPResultPlayerPanel m_objWinPanel is null");
    Corvex::Console::check(!m_objLosePanel.empty(), "UIPVPResultPlayerPanel m_objLosePanel is null");
    // One of the two titles is shown, never both. m_isMaster is read only here, so changing it
    // after awake does not switch them.
    HudSupport::setActive(m_objMasterTitle, m_isMaster);
    HudSupport::setActive(m_objOpponentTitle, !m_isMaster);
}

void UIPVPResultPlayerPanel::setTitle(const std::string& text) { setText(m_textTitle, text); }

// Fills the panel but leaves the score text at 0; the real score is only stored, for
// playCountScore to count up to. The wins and losses are shown as they arrive, before the window
// adds this match.
void UIPVPResultPlayerPanel::setPlayerData(const PVPPlayerData& data, int score) {
    m_score = score;
    m_win = data.win;
    m_lose = data.lose;
    setText(m_textUserName, data.userName);
    setText(m_textWin, std::to_string(m_win));
    setText(m_textLose, std::to_string(m_lose));
    setText(m_textScore, "0");
    if (UIUserStatus* rod = m_rodStatus.get()) rod->setCount(data.rodId);
    if (UIUserStatus* line = m_fishLineStatus.get()) line->setCount(data.fishLineId);
    if (UIUserStatus* reel = m_reelStatus.get()) reel->setCount(data.reelId);
    // When the grade has no row, the picture stays as it was.
    if (Engine::Image* grade = m_imgUserGrade.get())
        if (const UserGradeRow* row = ProfileRows::grade(data.userGradeId, "UIPVPResultPlayerPanel"))
            HudSupport::setSprite(grade, row->iconName);
    if (UIUserProfile* profile = m_userProfile.get()) profile->setProfile({data.userIconId, data.userFrameId});
}

// Raises the panel's own copy only, not the player data it came from. It stops at the largest int,
// because adding 1 to that would be undefined behaviour.
void UIPVPResultPlayerPanel::increaseWin() {
    if (m_win < 2147483647) ++m_win;
    setText(m_textWin, std::to_string(m_win));
}

void UIPVPResultPlayerPanel::increaseLose() {
    if (m_lose < 2147483647) ++m_lose;
    setText(m_textLose, std::to_string(m_lose));
}

// The badge appears only after the 0.3 second scale step, and the clip then takes 0.6, so the
// callback comes after about 0.9 seconds. A new win, lose or draw call replaces a callback still
// waiting.
void UIPVPResultPlayerPanel::playWinAnim(std::function<void()> doneCallback) {
    m_doneCallback = std::move(doneCallback);
    GameServices::playSound({kSoundWin, SoundType::SE, 0.0f, 0.0f, false, 1});
    // The tween can finish after the panel is gone, so its callback goes through a Ref and not
    // through this.
    Engine::Ref<UIPVPResultPlayerPanel> self(this);
    Engine::Tweens::scale(transform(), 1.0f, kWinScaleTime).setEase(Engine::Ease::OutQuad).setUnscaledTime().onComplete([self] {
        UIPVPResultPlayerPanel* panel = self.get();
        if (!panel) return;
        HudSupport::setActive(panel->m_objWinPanel, true);
        panel->playClip("Win");
    });
}

// Has no scale step before the clip, so it reports after about 0.6 seconds, sooner than the win
// side.
void UIPVPResultPlayerPanel::playLoseAnim(std::function<void()> doneCallback) {
    m_doneCallback = std::move(doneCallback);
    HudSupport::setActive(m_objLosePanel, true);
    playClip("Lose");
}

// Only stores the callback, as there is no clip to end it; the window marks both sides as done by
// itself.
void UIPVPResultPlayerPanel::playDrawAnim(std::function<void()> doneCallback) { m_doneCallback = std::move(doneCallback); }

// Ends the running clip and hands control back to the window. With no callback stored it only
// clears the clip's name.
void UIPVPResultPlayerPanel::onAnimationDone() {
    m_playingClip.clear();
    if (m_doneCallback) {
        // The slot is emptied before the call, so a callback that starts another animation can
        // store a new one without losing it afterwards. The explicit nullptr is needed because a
        // moved-from std::function may still hold something.
        auto done = std::move(m_doneCallback);
        m_doneCallback = nullptr;
        done();
    }
}

// The panel's clips: the badge pops in, then the clip reports its end.
void UIPVPResultPlayerPanel::playClip(const char* name) {
    m_playingClip = name;
    // Any name other than "Win" picks the lose badge.
    Engine::Object* badge = m_playingClip == "Win" ? m_objWinPanel.get() : m_objLosePanel.get();
    if (badge) {
        Engine::Transform* t = badge->transform();
        // Stops a tween still running on the badge, so two do not write its scale at once. The
        // badge then starts at 1.6 times its size and settles to 1 in 0.3 seconds, half the clip.
        Engine::Tweens::kill(t, false);
        t->setLocalScale({1.6f, 1.6f, 1.0f});
        Engine::Tweens::scale(t, 1.0f, kClipTime * 0.5f).setEase(Engine::Ease::OutBack).setUnscaledTime();
    }
    startRoutine(coClip(Engine::Ref<UIPVPResultPlayerPanel>(this), kClipTime));
}

// Stands in for the clip's end event: it waits out the run time, then calls onAnimationDone if the
// panel still exists.
Engine::Routine UIPVPResultPlayerPanel::coClip(Engine::Ref<UIPVPResultPlayerPanel> self, float runTime) {
    co_await Engine::waitForSecondsRealtime(runTime);
    if (UIPVPResultPlayerPanel* panel = self.get()) panel->onAnimationDone();
}

// Counts from 0 to the score stored by setPlayerData; before that call the score is 0 and the text
// stays at 0.
void UIPVPResultPlayerPanel::playCountScore(std::function<void()> callback) {
    m_countDoneCallback = std::move(callback);
    startRoutine(coLerp(Engine::Ref<UIPVPResultPlayerPanel>(this), kCountTime, 0, m_score, false));
}

Engine::Routine UIPVPResultPlayerPanel::coLerp(Engine::Ref<UIPVPResultPlayerPanel> self, float runTime, int a, int b,
                                               bool useTimeScale) {
    float elapsed = 0.0f;
    while (elapsed < runTime) {
        elapsed += useTimeScale ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();
        // The last frame usually overshoots, such as 1.02 of 1.0 seconds; the clamp makes t
        // exactly 1 so the text ends on b. Halfway to a score of 1500 it shows 750.
        const double t = std::clamp(static_cast<double>(elapsed) / runTime, 0.0, 1.0);
        // b is made a double before the subtraction, so b - a cannot overflow an int.
        const int value = static_cast<int>(a + t * (static_cast<double>(b) - a));
        if (UIPVPResultPlayerPanel* panel = self.get()) setText(panel->m_textScore, ExtensionHelper::intComma(value));
        co_await Engine::nextFrame();
    }
    UIPVPResultPlayerPanel* panel = self.get();
    if (!panel || !panel->m_countDoneCallback) co_return;
    // Taken out of its slot before the call, as in onAnimationDone, so the callback may start a
    // new count.
    auto done = std::move(panel->m_countDoneCallback);
    panel->m_countDoneCallback = nullptr;
    done();
}
