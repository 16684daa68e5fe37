#pragma once
// The end of a match: both players side by side (the room's creator on the left), both scores counted up,
// the win and lose animations with the win and loss counters, then a notice for a loss or a draw, or the
// reward count-ups for a win, and a closing notice; its close (or the back key) ends a friend match's
// session and goes back to the single game, once however often it is asked.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIPVPResultPlayerPanel;

class UIPVPResultWindow : public UIGameWindow {
public:
    using UIGameWindow::onClose;
    static constexpr int kTextDraw = 30027;
    static constexpr int kTextLose = 20048;
    static constexpr int kTextBack = 20047;
    static constexpr int kTextMe = 30028;
    static constexpr int kTextOpponent = 30029;
    static constexpr float kRewardCountTime = 0.35f;
    static constexpr float kNoticeTime = 3.0f;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onDoneOpenEvent() override;
    // Leaves the match for the single game; only the first call does anything.
    void onClose(std::function<void()> lastCallback) override;
    void onLerpGold();
    void onLerpPoint();

    bool isMaster() const { return m_isMaster; }
    int playResult() const { return m_playResult; }
    bool isClosing() const { return m_isClosing; }
    // The window's own clip playing ("Master_Win", "Client_Win"), empty when none.
    const std::string& playingClip() const { return m_playingClip; }
    UIPVPResultPlayerPanel* masterPanel() const;
    UIPVPResultPlayerPanel* clientPanel() const;

    // Set by the template.
    Engine::Ref<UIPVPResultPlayerPanel> m_masterPanel;
    Engine::Ref<UIPVPResultPlayerPanel> m_clientPanel;
    Engine::Ref<Engine::Text> m_textRewardGold;
    Engine::Ref<Engine::Text> m_textRewardPoint;

private:
    struct Marks {
        bool masterCounted = false, clientCounted = false;
        bool masterAnimated = false, clientAnimated = false;
        bool goldCounted = false, pointCounted = false;
        bool noticeClosed = false;
    };
    using Self = Engine::Ref<UIPVPResultWindow>;
    static Engine::Routine coResultProcess(Self self, std::shared_ptr<Marks> marks);
    static Engine::Routine coCountScores(Self self, std::shared_ptr<Marks> marks);
    static Engine::Routine coResultWInOrLose(Self self, std::shared_ptr<Marks> marks);
    static Engine::Routine coWinClip(Self self);
    static Engine::Routine coNotice(int stringId, std::shared_ptr<Marks> marks);
    static Engine::Routine coLerp(Self self, float runTime, int a, int b, bool useTimeScale, bool gold);
    void playClip(const char* name);

    std::shared_ptr<Marks> m_marks = std::make_shared<Marks>();
    std::string m_playingClip;
    bool m_isMaster = false;
    int m_playResult = 0;
    bool m_isClosing = false;
};
