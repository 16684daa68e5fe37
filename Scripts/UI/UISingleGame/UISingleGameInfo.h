#pragma once
// The info strip of the top bar: continuous-login gauge, carry gauge, equipped option items, the newbie-package
// button and the season-pass button.
#include <functional>

#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"

class UIEquippedOptionItemLayoutGroup;
class UISeasonPassButton;
class UIPackageSetActiveEventArgs;
class UICarryRefreshEventArgs;

class UISingleGameInfo : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr float kLoginFillTime = 0.8f;
    static constexpr int kLoginRewardString = 2204;
    static constexpr int kMainTutorial = 300;

    // Switches the running single game's controller to the small bait when it has none in use; installed by
    // the single game.
    static void setUseSmallBaitHook(std::function<void()> hook);

    void awake() override;
    void onDestroy() override;
    void update() override;
    void initialize() override;
    void refresh() override;
    void refreshCarry();
    void refreshLogin();
    void initializePackages();
    void setAcitvePackage(ePackageType type, bool active);
    void fillLoginGauge(std::function<void(bool)> callback);

    void onOpenCarryWindow();
    void onOpenShopWindow();
    void onOpenContinuosLoginWindow();
    void onOpenNewbiePackage();
    void onOpenUpdateRewardWindow();
    void onFindLocation();

    // Set by the template.
    Engine::Ref<Engine::Image> m_loginGauge;
    Engine::Ref<Engine::Text> m_loginCountText;
    Engine::Ref<Engine::Object> m_continousLoginPanel;
    Engine::Ref<Engine::Image> m_carryGauge;
    Engine::Ref<Engine::Text> m_carryText;
    Engine::Ref<UIEquippedOptionItemLayoutGroup> m_optionItemLayoutGroup;
    Engine::Ref<Engine::Object> m_objNewbiePackageButton;
    Engine::Ref<UISeasonPassButton> m_seasonPassButton;

protected:
    void Dispose(bool disposing) override;

private:
    void onPackage(UIPackageSetActiveEventArgs& args);
    void onCarry(UICarryRefreshEventArgs&) { refreshCarry(); }
    void loginFilled(std::function<void(bool)> callback);
    void removeListeners();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
