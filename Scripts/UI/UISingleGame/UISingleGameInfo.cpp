/*
 * Keeps the login and carry gauges, the newbie-package button and the season-pass button in step
 * with user data. Initialization sets up the child widgets, subscribes to package and carry events
 * and then repaints. The login gauge has a path of its own: fillLoginGauge() records the login,
 * animates the fill and hands over to loginFilled(), which repaints, deals with the reward and
 * reports to the caller. The small-bait hook is shared by all instances, while the subscriptions
 * belong to each panel.
 */
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroup.h"
#include "Scripts/UI/UISeasonPass/UISeasonPassButton.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
using Corvex::Events::EventManager;

// Static to the function, so it exists from the first call on, whether that call installs the hook
// or reads it.
std::function<void()>& smallBaitHook() {
    static std::function<void()> hook;
    return hook;
}

// Capacity of the equipped boat, or 0 when the boat has no table row; refreshCarry() relies on
// that 0.
int boatCarry() {
    const auto* boat = HudSupport::row<BoatTable>(eTable::Boat, User::instance().userBoat().equipId());
    return boat ? boat->carry : 0;
}
}  // namespace

// Replaces the earlier hook. An empty function switches it off, as the hook is tested before it is
// called.
void UISingleGameInfo::setUseSmallBaitHook(std::function<void()> hook) { smallBaitHook() = std::move(hook); }

void UISingleGameInfo::awake() {
    Corvex::Console::check(m_loginGauge.get() != nullptr, "UISingleGameInfo: m_loginGauge is null");
    Corvex::Console::check(m_loginCountText.get() != nullptr, "UISingleGameInfo: m_loginCountText is null");
    Corvex::Console::check(m_continousLoginPanel.get() != nullptr, "UISingleGameInfo: m_continousLoginPanel is null");
    Corvex::Console::check(m_carryGauge.get() != nullptr, "UISingleGameInfo: m_carryGauge is null");
    Corvex::Console::check(m_carryText.get() != nullptr, "UISingleGameInfo: m_carryText is null");
    Corvex::Console::check(m_objNewbiePackageButton.get() != nullptr, "UISingleGameInfo: m_objNewbiePackageButton is null");
    Corvex::Console::check(m_seasonPassButton.get() != nullptr, "UISingleGameInfo: m_seasonPassButton is null");
}

void UISingleGameInfo::initialize() {
    Corvex::UIPanel::initialize();
    if (m_optionItemLayoutGroup) {
        // A local, so the layout group must not keep the pointer beyond this call.
        UILayoutGroupCreateData data;
        m_optionItemLayoutGroup->initialize(&data);
    }
    if (m_seasonPassButton) m_seasonPassButton->initialize();
    // Before the main tutorial is done the newbie button is not evaluated and keeps its current
    // state.
    if (HudSupport::isTutorialCompleted(kMainTutorial)) initializePackages();
    // Keeps a repeated initialize() from subscribing twice.
    if (m_subscriptions.empty()) {
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIPackageEvent::SetAcitve, this, &UISingleGameInfo::onPackage));
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUICarryEvent::Refresh, this, &UISingleGameInfo::onCarry));
    }
    refresh();
}

void UISingleGameInfo::onDestroy() { removeListeners(); }

void UISingleGameInfo::Dispose(bool disposing) {
    if (disposing) removeListeners();
    Corvex::UIPanel::Dispose(disposing);
}

// Called from both onDestroy() and Dispose(); a second call finds the list empty. Afterwards
// initialize() can subscribe again.
void UISingleGameInfo::removeListeners() {
    m_subscriptions.clear();
}

void UISingleGameInfo::update() {
    if (m_seasonPassButton) m_seasonPassButton->update();
}

void UISingleGameInfo::refresh() {
    Corvex::UIPanel::refresh();
    refreshLogin();
    refreshCarry();
}

void UISingleGameInfo::refreshCarry() {
    const int count = User::instance().userCarry().count();
    const int carry = boatCarry();
    if (m_carryText) TextExtension::setText(*m_carryText.get(), HudSupport::countText(count, carry));
    // 5 carried of 20 fills the gauge to 0.25. A capacity of 0 would mean dividing by zero, so the
    // gauge is then empty.
    if (m_carryGauge) m_carryGauge->setFillAmount(carry > 0 ? static_cast<float>(count) / static_cast<float>(carry) : 0.0f);
}

void UISingleGameInfo::refreshLogin() {
    const UserContinuousLoginBait& login = User::instance().userContinuousLoginBait();
    // Once the reward has been taken the panel is hidden and its gauge and text are left as they
    // were. This class has no code that shows the panel again.
    if (login.isGetReward()) {
        HudSupport::setActive(m_continousLoginPanel, false);
        return;
    }
    // Converted to float before dividing, as whole numbers would give 0 for each day before the
    // last: day 3 of 7 fills 0.43.
    const float day = static_cast<float>(login.day());
    const float rewardDay = static_cast<float>(login.rewardDay());
    if (m_loginGauge) m_loginGauge->setFillAmount(rewardDay > 0.0f ? day / rewardDay : 0.0f);
    if (m_loginCountText) TextExtension::setText(*m_loginCountText.get(), Engine::TextFormat::format("{0}/{1}", day, rewardDay));
}

// With the remote switch off the button is left untouched, not hidden. Otherwise a package already
// obtained hides it. If not obtained, it shows when it has been shown before, and for a player who
// has not seen it just while map 2 is not acquired.
void UISingleGameInfo::initializePackages() {
    if (!GameRemoteConfig::getBool("NewbiePackage_Activate")) return;
    const User& u = User::instance();
    const UserInfo& info = u.userInfo();
    bool show = false;
    if (info.isShowedNewbiePackage()) show = !info.isGetNewbiePackage();
    else show = !(u.userMap().isAcquired(2) || info.isGetNewbiePackage());
    HudSupport::setActive(m_objNewbiePackageButton, show);
}

// Other package types have no button on this strip and are ignored.
void UISingleGameInfo::setAcitvePackage(ePackageType type, bool active) {
    if (type == ePackageType::Newbie) HudSupport::setActive(m_objNewbiePackageButton, active);
}

void UISingleGameInfo::onPackage(UIPackageSetActiveEventArgs& args) { setAcitvePackage(args.packageType, args.active); }

// Runs the login step and its gauge animation. The callback gets false at once when the reward is
// already taken, or when the day is not 0 and isLoginDone() is false; otherwise it gets true after
// the fill.
void UISingleGameInfo::fillLoginGauge(std::function<void(bool)> callback) {
    UserContinuousLoginBait& login = User::instance().userContinuousLoginBait();
    if (login.isGetReward() || !(login.day() == 0 || login.isLoginDone())) {
        if (callback) callback(false);
        return;
    }
    // Must come before the target is worked out, so that the target reflects the login just
    // recorded. The start value is read from the image, so the animation begins at the amount on
    // display.
    login.doneLogin();
    const float current = m_loginGauge ? m_loginGauge->fillAmount() : 0.0f;
    const float target = login.rewardDay() > 0 ? static_cast<float>(login.day()) / static_cast<float>(login.rewardDay()) : 0.0f;
    // With no gauge to animate, the final step runs directly so that the reward and the callback
    // are not lost.
    if (!m_loginGauge) {
        loginFilled(std::move(callback));
        return;
    }
    // The tween ends later, so the panel is tested again then. If it is gone, neither the reward
    // step nor the callback runs.
    Engine::Ref<UISingleGameInfo> self(this);
    TweenHelper::fillAmount(m_loginGauge.get(), current, target, kLoginFillTime, 0.0f, true, Engine::Ease::Linear, {},
                            [self, callback = std::move(callback)] {
                                // The lambda is not mutable, so its callback is const and is
                                // copied here, not moved.
                                if (self) self->loginFilled(callback);
                            });
}

void UISingleGameInfo::loginFilled(std::function<void(bool)> callback) {
    // The tween changed the gauge alone; this updates the count text, or hides the panel if the
    // reward has now been taken.
    refreshLogin();
    User& u = User::instance();
    if (u.userContinuousLoginBait().isGetReward()) {
        GameServices::logEvent("EventGetLoginBait");
        if (GameUIManager* ui = HudSupport::ui())
            ui->openImageToastWindow(StringHelper::get(kLoginRewardString), std::string(eSprite::IconGrade1), {}, 1.0f);
        // The new bait size is set and saved before the hook runs, so a hook that reads the user
        // status finds Small there.
        u.userStatus().setEDefaultBaitSize(eSizeType::Small);
        u.userStatus().saveData();
        // Skipped when no single game has installed a hook.
        if (const auto& hook = smallBaitHook()) hook();
    }
    // True means the login step was carried out, whether or not it brought the reward.
    if (callback) callback(true);
}

// As with the other window handlers here, nothing happens when there is no window manager.
void UISingleGameInfo::onOpenCarryWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openCarryWindow(data);
    }
}

void UISingleGameInfo::onOpenShopWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openShopWindow(data);
    }
}

void UISingleGameInfo::onOpenContinuosLoginWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openContinuousLoginBaitWindow(data);
    }
}

void UISingleGameInfo::onOpenNewbiePackage() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openNewbiePackageWindow(data);
    }
}

void UISingleGameInfo::onOpenUpdateRewardWindow() {
    if (GameUIManager* ui = HudSupport::ui()) ui->openUpdateRewardWindow();
}

void UISingleGameInfo::onFindLocation() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openFindLocationWindow(data);
    }
}

namespace {
// Binds template names to members. The strings have to match the templates letter for letter,
// including spellings such as "m_continousLoginPanel" and "onOpenContinuosLoginWindow".
const Engine::TemplateFields<UISingleGameInfo> kTemplateFields =
    Engine::TemplateFields<UISingleGameInfo>("UISingleGameInfo")
        .field("m_loginGauge", &UISingleGameInfo::m_loginGauge)
        .field("m_loginCountText", &UISingleGameInfo::m_loginCountText)
        .field("m_continousLoginPanel", &UISingleGameInfo::m_continousLoginPanel)
        .field("m_carryGauge", &UISingleGameInfo::m_carryGauge)
        .field("m_carryText", &UISingleGameInfo::m_carryText)
        .field("m_optionItemLayoutGroup", &UISingleGameInfo::m_optionItemLayoutGroup)
        .field("m_objNewbiePackageButton", &UISingleGameInfo::m_objNewbiePackageButton)
        .field("m_seasonPassButton", &UISingleGameInfo::m_seasonPassButton)
        .method("onOpenCarryWindow", &UISingleGameInfo::onOpenCarryWindow)
        .method("onOpenShopWindow", &UISingleGameInfo::onOpenShopWindow)
        .method("onOpenContinuosLoginWindow", &UISingleGameInfo::onOpenContinuosLoginWindow)
        .method("onOpenNewbiePackage", &UISingleGameInfo::onOpenNewbiePackage)
        .method("onOpenUpdateRewardWindow", &UISingleGameInfo::onOpenUpdateRewardWindow)
        .method("onFindLocation", &UISingleGameInfo::onFindLocation);
}  // namespace
