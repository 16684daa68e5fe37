#pragma once
// The daily reserve: today's reward of the DailyReserve chain is taken, then tomorrow's is reserved and can be
// taken once the daily reserve time has passed. Three layouts: the first take, a later take, the reserve.
// At the chain's end (no row after the current one) there is nothing to reserve: a take closes the window.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

class RewardRow;

class UIDailyReserveWindow : public UIGameWindow {
public:
    using eReserveType = UIDailyReserveWindowCreateData::eReserveType;
    static constexpr int kTextAcquireTitle = 2053;
    static constexpr int kTextReserveTitle = 2096;
    static constexpr int kTextReserved = 2055;
    static constexpr int kTextAcquired = 2113;
    static constexpr int kTextGold = 2005;
    static constexpr float kToastDelay = 1.0f;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void initializeByType(eReserveType type);
    void onAcquire();
    void onReserve();

    eReserveType reserveType() const { return m_reserveType; }
    // The DailyReserve row whose reward the window shows; 0 when none.
    int shownTableId() const { return m_shownTableId; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textRewardCount;
    Engine::Ref<Engine::Text> m_textRewardReserve;
    Engine::Ref<Engine::Text> m_textFirstAcquiredDesc;
    Engine::Ref<Engine::Image> m_imgItemIcon;
    Engine::Ref<Engine::Object> m_objGoldMiniIcon;
    Engine::Ref<Engine::Object> m_descFrame;
    Engine::Ref<Engine::Button> m_btnAqcuire;
    Engine::Ref<Engine::Button> m_btnReserve;

private:
    void showReward(int tableId);
    static void grant(const RewardRow& reward);

    eReserveType m_reserveType = eReserveType::AcquireFirst;
    int m_shownTableId = 0;
    bool m_isAcquired = false;
    bool m_isReserved = false;
};
