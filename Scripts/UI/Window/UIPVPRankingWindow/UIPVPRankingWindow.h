#pragma once
// The season ranking: the top list padded to the display capacity with empty rows, the player's own place,
// best score and PVP map, the days left in the season and the minutes and seconds until the next refresh.
// While it is open the ranking front-end runs its count-downs and refreshes; its notifications rebuild the
// list and the own row. Opening it clears the profile's "open the ranking" mark.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroup.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class IGameRanking;

class UIPVPRankingWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    static constexpr int kTextDayFormat = 20067;
    static constexpr const char* kNoRank = "...";

    void awake() override;
    void onDestroy() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    void refreshRanking();
    void refreshMyRank();
    void onRefreshRanking();
    void onRefreshRankingRemainTime(Engine::TimeSpan remain);
    void onResetRanking();
    void onResetRankingRemainTime(Engine::TimeSpan remain);
    void onTestFetchRanking() {}

    UIRankingLayoutGroup* rankingLayoutGroup() const { return m_rankingLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textResetRemainTime;
    Engine::Ref<Engine::Text> m_textRefreshRemainTime;
    Engine::Ref<UIRankingLayoutGroup> m_rankingLayoutGroup;
    Engine::Ref<Engine::Text> m_textMyRank;
    Engine::Ref<Engine::Text> m_textMyScore;
    Engine::Ref<Engine::Text> m_textMyMap;
    Engine::Ref<Engine::Image> m_imgMyMap;

protected:
    void Dispose(bool disposing) override;

private:
    static IGameRanking* ranking();
    void addEvents();
    void removeEvents();
    // Stops the front-end's auto-update if this window started it and has not stopped it yet: a window
    // closed and another opened in the same frame must not stop the new one's when the old one is freed.
    void stopAutoUpdate();

    Engine::SignalConnection m_onRefresh;
    Engine::SignalConnection m_onRefreshRemainTime;
    Engine::SignalConnection m_onReset;
    Engine::SignalConnection m_onResetRemainTime;
    bool m_isAutoUpdating = false;
};
