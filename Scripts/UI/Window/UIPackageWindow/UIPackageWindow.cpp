/*
 * Shows a reward package and hands it out once. The package type and table id are members bound to
 * the template, not create data; initialize lists the contents and onShow records and reports the
 * showing by type. onGetReward grants the rewards, sets the taken flag in UserInfo, raises the
 * inactive event and then closes, and the close callback opens the toast. For the newbie package
 * the toast leads on to the equipment window. The taken flag is what refuses a second grant, so it
 * has to follow the grant directly.
 */
#include "Scripts/UI/Window/UIPackageWindow/UIPackageWindow.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIRewardLayoutGroup.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/Vibration/VibrationManager.h"

namespace {
// m_type and m_packageId are set in the template independently of each other: the first picks the
// flags and events, the second picks the rewards.
const Engine::TemplateFields<UIPackageWindow> kTemplateFields =
    Engine::TemplateFields<UIPackageWindow>("UIPackageWindow")
        .base<UIGameWindow>()
        .field("m_type", &UIPackageWindow::m_type)
        .field("m_packageId", &UIPackageWindow::m_packageId)
        .field("m_layoutgroup", &UIPackageWindow::m_layoutgroup)
        .field("m_objNewbieRewardButton", &UIPackageWindow::m_objNewbieRewardButton)
        .method("onGetReward", &UIPackageWindow::onGetReward);

using Analytics = eAnalyticsEvent;

// A package may hold another package; deeper than this is a loop in the table.
constexpr int kMaxPackageDepth = 4;

void raisePackage(ePackageType type, bool active) {
    using Corvex::Events::EventManager;
    EventManager::Invoke(EventManager::Allocate<UIPackageSetActiveEventArgs>()->Config(type, active));
}

// Has a branch per known type and no default, so another value would record nothing. onGetReward
// filters such values before it grants.
void setTaken(ePackageType type) {
    UserInfo& info = User::instance().userInfo();
    switch (type) {
        case ePackageType::Newbie: info.setIsGetNewbiePackage(true); break;
        case ePackageType::Graywhale: info.setIsGetGraywhalePackage(true); break;
        case ePackageType::Leviathan: info.setIsGetLeviathanPackage(true); break;
        case ePackageType::NewUser: info.setIsGetNewUserPackage(true); break;
    }
}

// Relies on Newbie being the lowest and NewUser the highest value of the enum. A type added beyond
// that range is refused until these bounds move, and it needs its own case in setTaken and isTaken
// as well.
bool isKnownType(ePackageType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(ePackageType::Newbie) && value <= static_cast<int>(ePackageType::NewUser);
}

// Grants one package and calls itself for a package found inside it. Bad rows are logged and
// passed over, so one broken entry does not hold back the rest.
void grant(int rewardPackageId, int depth) {
    const auto* package = UserTimeSupport::findRow<RewardPackageTable>(eTable::RewardPackage, rewardPackageId);
    if (!package) {
        Corvex::Console::error("UIPackageWindow: no RewardPackage row {0}", rewardPackageId);
        return;
    }
    User& user = User::instance();
    for (int rewardId : package->getPackageEnumerator()) {
        const auto* reward = UserTimeSupport::findRow<RewardTable>(eTable::Reward, rewardId);
        if (!reward) {
            Corvex::Console::error("UIPackageWindow: package {0} names no Reward row {1}", rewardPackageId, rewardId);
            continue;
        }
        switch (reward->rewardType) {
            case eRewardType::OptionItem:
                user.userOptionItem().acquire(reward->optionItemId, reward->maxCount);
                break;
            case eRewardType::Gold:
                user.userCurrency().increaseGold(reward->maxCount);
                break;
            case eRewardType::NoAds:
                // As the rest of the game does it: the stored flag, then the ad manager.
                user.userInfo().setIsNoAds(true);
                GameServices::setNoAds(true);
                break;
            case eRewardType::SummonTicket:
                user.userTicket().acquireTicket(static_cast<int>(eTicket::SummonTicket), reward->maxCount);
                break;
            case eRewardType::Package:
                // The first package runs at depth 0 and nested ones at 1 to 4, so at most five
                // levels are granted. A package that contains itself is paid out five times before
                // this stops it.
                if (depth >= kMaxPackageDepth) {
                    Corvex::Console::error("UIPackageWindow: packages nest deeper than {0} at {1}", kMaxPackageDepth,
                                           reward->rewardPackageId);
                    break;
                }
                grant(reward->rewardPackageId, depth + 1);
                break;
            default:
                Corvex::Console::error("UIPackageWindow: reward {0} has no known type", rewardId);
                break;
        }
    }
}
}  // namespace

void UIPackageWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_layoutgroup.empty(), "UIPackageWindow m_layoutgroup is null, {0}", object()->name());
}

void UIPackageWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    const auto* package = UserTimeSupport::findRow<RewardPackageTable>(eTable::RewardPackage, m_packageId);
    if (!package) Corvex::Console::error("UIPackageWindow: no RewardPackage row {0}", m_packageId);
    if (UIRewardLayoutGroup* list = m_layoutgroup.get()) {
        // Initialized even without a package row, so the list starts empty and the window still
        // opens.
        list->initialize(nullptr);
        if (package) list->addItems(package->getPackageEnumerator());
    }
    onShow();
}

// Only the newbie and new-user packages store a "showed" flag and raise the active event; the
// other two just log. The reward button object is on for the newbie package and off for the other
// known types.
void UIPackageWindow::onShow() {
    UserInfo& info = User::instance().userInfo();
    switch (m_type) {
        case ePackageType::Newbie:
            info.setIsShowedNewbiePackage(true);
            info.setIsShowedOneShotNewbiePackage(true);
            raisePackage(ePackageType::Newbie, true);
            ExtensionHelper::setActive(m_objNewbieRewardButton.get(), true);
            GameServices::logEvent(Analytics::EventShowNewbiePackage);
            break;
        case ePackageType::Graywhale:
            ExtensionHelper::setActive(m_objNewbieRewardButton.get(), false);
            GameServices::logEvent(Analytics::EventShowGraywhalePackage);
            break;
        case ePackageType::Leviathan:
            ExtensionHelper::setActive(m_objNewbieRewardButton.get(), false);
            GameServices::logEvent(Analytics::EventShowLeviathanPackage);
            break;
        case ePackageType::NewUser:
            ExtensionHelper::setActive(m_objNewbieRewardButton.get(), false);
            info.setIsShowedNewUserPackage(true);
            raisePackage(ePackageType::NewUser, true);
            GameServices::logEvent(Analytics::EventShowNewUserPackage);
            break;
        default:
            Corvex::Console::error("UIPackageWindow: unknown package type {0}", static_cast<int>(m_type));
            break;
    }
}

bool UIPackageWindow::isTaken(ePackageType type) {
    const UserInfo& info = User::instance().userInfo();
    switch (type) {
        case ePackageType::Newbie: return info.isGetNewbiePackage();
        case ePackageType::Graywhale: return info.isGetGraywhalePackage();
        case ePackageType::Leviathan: return info.isGetLeviathanPackage();
        case ePackageType::NewUser: return info.isGetNewUserPackage();
    }
    // An unknown type reads as not taken, so this answer alone does not permit a grant.
    return false;
}

void UIPackageWindow::acquire(int rewardPackageId) { grant(rewardPackageId, 0); }

void UIPackageWindow::onGetReward() {
    // Turns away a repeated press in two ways: by the stored flag, and by the closing state while
    // the window is on its way out.
    if (!isKnownType(m_type) || isTaken(m_type) || isClosing()) return;
    VibrationManager::triggerLightImpact();
    acquire(m_packageId);
    // Set even when grant logged bad rows, so a partly granted package counts as taken.
    setTaken(m_type);
    raisePackage(m_type, false);
    // Logged on taking the reward; the similarly named EventShowNewbiePackage is logged in onShow
    // when the window appears.
    if (m_type == ePackageType::Newbie) GameServices::logEvent(Analytics::EventShowedNewbiePackage);

    // Both values are copied for the callback, which runs after the close and must not reach into
    // the window.
    const int packageId = m_packageId;
    const bool toEquipment = m_type == ePackageType::Newbie;
    onClose([packageId, toEquipment] {
        // The close can finish after the UI manager is gone, for instance during shutdown; nothing
        // more is opened then.
        if (!GameUIManager::initialized()) return;
        // Stays empty for the other types, whose toast closes with no follow-up.
        std::function<void()> closed;
        if (toEquipment)
            closed = [] {
                // Checked again because this runs later still, once the toast has closed.
                if (!GameUIManager::initialized()) return;
                UIEquipmentWindowCreateData data;
                data.tabType = eEquipmentTab::OptionItem;
                GameUIManager::instance()->openEquipmentWindow(data);
            };
        GameUIManager::instance()->openPackageToastWindow(packageId, std::move(closed), kToastCloseDelay);
    });
}
