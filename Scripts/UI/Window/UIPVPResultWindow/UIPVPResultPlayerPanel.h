#pragma once
// One side of the match result: the player's picture, name, grade, tackle, wins and losses, and the score
// counted up from 0. The win and lose animations play on it; each reports its end to the window.
#include <functional>
#include <string>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class PVPPlayerData;
class UIUserProfile;
class UIUserStatus;

class UIPVPResultPlayerPanel : public Corvex::UIPanel {
public:
    static constexpr int kSoundWin = 11023;
    static constexpr float kCountTime = 1.0f;
    static constexpr float kWinScaleTime = 0.3f;
    // How long the "Win" and "Lose" clips run before they report their end.
    static constexpr float kClipTime = 0.6f;

    void awake() override;
    void setTitle(const std::string& text);
    void setPlayerData(const PVPPlayerData& data, int score);
    void increaseWin();
    void increaseLose();
    void playWinAnim(std::function<void()> doneCallback);
    void playLoseAnim(std::function<void()> doneCallback);
    void playDrawAnim(std::function<void()> doneCallback);
    void onAnimationDone();
    void playCountScore(std::function<void()> callback);

    int score() const { return m_score; }
    int win() const { return m_win; }
    int lose() const { return m_lose; }
    // The clip playing ("Win", "Lose"), empty when none.
    const std::string& playingClip() const { return m_playingClip; }

    // Set by the template.
    bool m_isMaster = false;
    Engine::Ref<Engine::Text> m_textUserName;
    Engine::Ref<Engine::Text> m_textWin;
    Engine::Ref<Engine::Text> m_textLose;
    Engine::Ref<Engine::Text> m_textScore;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Image> m_imgUserGrade;
    Engine::Ref<UIUserProfile> m_userProfile;
    Engine::Ref<UIUserStatus> m_rodStatus;
    Engine::Ref<UIUserStatus> m_fishLineStatus;
    Engine::Ref<UIUserStatus> m_reelStatus;
    Engine::Ref<Engine::Object> m_objWinPanel;
    Engine::Ref<Engine::Object> m_objLosePanel;
    Engine::Ref<Engine::Object> m_objMasterTitle;
    Engine::Ref<Engine::Object> m_objOpponentTitle;

private:
    void playClip(const char* name);
    static Engine::Routine coClip(Engine::Ref<UIPVPResultPlayerPanel> self, float runTime);
    static Engine::Routine coLerp(Engine::Ref<UIPVPResultPlayerPanel> self, float runTime, int a, int b, bool useTimeScale);

    std::function<void()> m_doneCallback;
    std::function<void()> m_countDoneCallback;
    std::string m_playingClip;
    int m_score = 0;
    int m_win = 0;
    int m_lose = 0;
};
