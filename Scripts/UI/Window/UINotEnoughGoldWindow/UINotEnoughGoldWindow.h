#pragma once
// Opened whenever gold is short: how much is missing, free gold for an ad on the shop's free-gold cool-down
// (one scheduler work shared with the shop's row), and the way to the shop's offers.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class ScheduleWork;

class UINotEnoughGoldWindow : public UIGameWindow {
public:
    static constexpr int kTextNotEnough = 2064;
    static constexpr int kTextGoToShop = 2136;
    static constexpr int kTextAcquired = 2113;
    static constexpr int kTextGold = 2005;
    static constexpr float kGoldToastDelay = 1.0f;
    static constexpr Engine::Color kCoolDownButtonColor{0.42f, 0.45f, 0.52f, 1.0f};

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    void refreshAdsButtons();
    void onClickYes();
    void onAdsGold();

    // The running free-gold cool-down, shared with the shop; none when free gold can be taken.
    static ScheduleWork* coolDownWork();

    // Set by the template.
    Engine::Ref<Engine::Text> m_textAdsRemainTime;
    Engine::Ref<Engine::Text> m_textReward;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Object> m_objAdsButton;
    Engine::Ref<Engine::Object> m_objAdsLoadingPanel;
    Engine::Ref<Engine::Object> m_objYesButton;
    Engine::Ref<Engine::Object> m_objNoButton;
    Engine::Ref<Engine::Object> m_objConfirmButton;

protected:
    void Dispose(bool disposing) override;

private:
    void stopWaitingForAd();
    void showRemainTime();
    // What a watched free-gold ad pays: the gold, the shared cool-down (saved) and the gold toast.
    static void grantFreeGold();

    // The count-down runs while the window is active and a cool-down was found when it became so.
    bool m_isCounting = false;
    // The ad button's own colour, given back when the cool-down ends.
    Engine::Color m_adsButtonColor;
    bool m_hasAdsButtonColor = false;
    bool m_isAdsShowing = false;
};
