/*
 * Opens the game's windows, each with its own fixed set of behaviour flags, and routes the back
 * key to the last one. The many open functions are thin: they fill in or accept create data, then
 * call openRow with a window path and a row of forced values. openRow clears the navigation if
 * asked, overwrites the forced flags, leaves the others as the caller set them and opens the
 * window. A few functions do more, such as the daily reserve's choice of type and the update
 * message's move to the loading canvas. The manager also installs itself as a service while it is
 * the live singleton.
 */
#include "Scripts/UI/GameUIManager.h"

#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameWindowFlow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/UI/Window/UIToastWindowCreateData.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindowCreateData.h"
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindowCreateData.h"

namespace {
// Short names keep the flag rows below readable as a table: T forces true, F forces false and _
// keeps the value already in the create data.
constexpr int T = 1;
constexpr int F = 0;
constexpr int _ = -1;
// The daily reserve window is not offered until this step is completed.
constexpr int kMainTutorialStep = 300;

// Three-state write: 1 sets true, 0 sets false, and -1 fails the test and leaves the field as it
// was.
void force(bool& field, int value) {
    if (value >= 0) field = value != 0;
}
}  // namespace

void GameUIManager::onCreated() {
    MonoSingleton::onCreated();
    // A second copy that did not become the singleton must not take over the services.
    if (instance() == this) {
        m_installed.install(this);
        m_fishingWindows.install(this);
    }
}

// The services are taken out before the base class lets go of the singleton.
void GameUIManager::onDestroyed() {
    m_installed.uninstall();
    m_fishingWindows.uninstall();
    MonoSingleton::onDestroyed();
}

// Does the same as onDestroyed for the quit path, so neither path depends on the other having run.
void GameUIManager::onQuit() {
    m_installed.uninstall();
    m_fishingWindows.uninstall();
    MonoSingleton::onQuit();
}

// Gives the part after the last slash: "A/B/Shop" becomes "Shop", a path without a slash comes
// back whole, and one that ends in a slash gives an empty name.
std::string GameUIManager::windowNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void GameUIManager::update() {
    if (!Engine::Input::backKeyReleased()) return;
    // A running tutorial step is one holder of the back key; the release is then dropped, not kept
    // for later.
    if (GameWindowFlow::backKeyHeld()) return;
    UIGameWindow* window = getLastWindow<UIGameWindow>();
    // The key is also ignored while the window's event runs or when its row or caller set
    // useBlockEscapeKey. No window further down is tried instead.
    if (!window || window->isEventRunning() || window->useBlockEscapeKey()) return;
    window->back();
}

// The single way from the open functions to tryOpenWindow. It writes into the caller's create
// data, so the forced flags are still set in that object after the call, and data reused for
// another window carries them along wherever that window's row has _.
template <class T>
T* GameUIManager::openRow(const char* path, const Forced& forced, UIGameWindowCreateData& createData) {
    // Done before opening, so the navigation being cleared does not include the new window.
    if (forced.clears) removeAllNavigation();
    force(createData.lastWindowDeactive, forced.lastWindowDeactive);
    force(createData.useBlockTouchToClose, forced.useBlockTouchToClose);
    force(createData.useBlockEscapeKey, forced.useBlockEscapeKey);
    force(createData.useBlur, forced.useBlur);
    force(createData.useOpenEvent, forced.useOpenEvent);
    // Can only switch recycling on: a row with false here keeps an isRecycleWindow that the caller
    // already set.
    if (forced.recycle) createData.isRecycleWindow = true;
    return tryOpenWindow<T>(path, createData);
}

// Clears, lastWindowDeactive, useBlockTouchToClose, useBlockEscapeKey, useBlur, useOpenEvent, recycled.
void GameUIManager::openMessageWindow(const UIMessageWindowCreateData& createData) {
    // The caller's data is const and openRow needs something it can write to, so the flags are
    // forced on this local object.
    UIMessageWindowOpenData data(createData);
    openRow<UIGameWindow>(eWindow::MessageWindow, {false, _, _, _, _, _, false}, data);
}
void GameUIManager::openImageMessageWindow(const UIImageMessageWindowCreateData& createData) {
    UIImageMessageWindowOpenData data(createData);
    openRow<UIGameWindow>(eWindow::ImageMessageWindow, {false, _, _, _, _, _, false}, data);
}
// A row that clears: the navigation is emptied and blur is forced on, while the other flags stay
// with the caller.
void GameUIManager::openCarryWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::CarryWindow, {true, _, _, _, T, _, false}, d);
}
void GameUIManager::openSuccessWindow(UIGameWindowCreateData& d) {
    // The T in the fourth place sets useBlockEscapeKey, so update() will not close this window
    // with the back key.
    openRow<UIGameWindow>(eWindow::SuccessWindow, {false, _, F, T, _, _, false}, d);
}
void GameUIManager::openChestInfoWindow(UIGameWindowCreateData& d) {
    // Recycled but not clearing, so the windows already in the navigation stay there beneath it.
    openRow<UIGameWindow>(eWindow::ChestInfoWindow, {false, _, _, _, T, _, true}, d);
}
void GameUIManager::openUpgradeWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::UpgradeWindow, {true, _, _, _, T, _, true}, d);
}
void GameUIManager::openBookWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::BookWindow, {true, _, _, _, T, _, true}, d);
}
void GameUIManager::openOptionWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::OptionWindow, {true, _, _, _, T, _, false}, d);
}
void GameUIManager::openFishInfoWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::FishInfoWindow, {false, F, _, _, _, _, false}, d);
}
void GameUIManager::openSendAquariumWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::SendAquariumWindow, {false, F, _, _, _, _, false}, d);
}
void GameUIManager::openShopWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::ShopWindow, {true, _, _, _, T, _, true}, d);
}
// Hands the window back, unlike most open functions, so the caller can keep working with it. The
// result can be null when opening fails.
UIGameWindow* GameUIManager::openPauseWindow(UIGameWindowCreateData& d) {
    return openRow<UIGameWindow>(eWindow::PauseWindow, {false, _, F, T, _, F, false}, d);
}
void GameUIManager::openToastWindow(const std::string& desc, std::function<void()> closeCallback, float closeDelay,
                                    bool useBlockTouchToClose) {
    UIToastWindowCreateData data;
    data.desc = desc;
    data.closeDelay = closeDelay;
    data.closeLastCallback = std::move(closeCallback);
    // The parameter always becomes T or F, never _, so the caller's choice overrides the default
    // in the create data. The other toasts leave that default in place.
    openRow<UIToastWindow>(eWindow::ToastWindow, {false, F, useBlockTouchToClose ? T : F, _, _, _, false}, data);
}
void GameUIManager::openGoldToastWindow(const std::string& desc, long long gold, std::function<void()> closeCallback,
                                        float closeDelay) {
    UIGoldToastWindowCreateData data;
    data.desc = desc;
    data.gold = gold;
    data.closeDelay = closeDelay;
    data.closeLastCallback = std::move(closeCallback);
    // Differs from the plain toast in leaving useBlockTouchToClose to the create data.
    openRow<UIToastWindow>(eWindow::GoldToastWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openImageToastWindow(const std::string& desc, const std::string& spriteName,
                                         std::function<void()> closeCallback, float closeDelay) {
    UIImageToastWindowCreateData data;
    data.desc = desc;
    data.spriteName = spriteName;
    data.closeDelay = closeDelay;
    data.closeLastCallback = std::move(closeCallback);
    openRow<UIToastWindow>(eWindow::ImageToastWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openItemToastWindow(const std::string& desc, const std::string& spriteName, int count,
                                        std::function<void()> closeCallback, float closeDelay) {
    UIItemToastWindowCreateData data;
    data.desc = desc;
    data.spriteName = spriteName;
    data.count = count;
    data.closeDelay = closeDelay;
    data.closeLastCallback = std::move(closeCallback);
    openRow<UIToastWindow>(eWindow::ItemToastWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openPackageToastWindow(int rewardPackageId, std::function<void()> closeCallback,
                                           float closeDelay) {
    UIPackageToastWindowCreateData data;
    data.rewardPackageId = rewardPackageId;
    data.closeDelay = closeDelay;
    data.closeLastCallback = std::move(closeCallback);
    openRow<UIToastWindow>(eWindow::PackageToastWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openSellWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::SellWindow, {false, F, _, _, _, _, false}, d);
}
void GameUIManager::openBuyWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::BuyWindow, {false, F, _, _, _, _, false}, d);
}
void GameUIManager::openReviewWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::ReviewWindow, {false, _, _, _, _, _, false}, d);
}
void GameUIManager::openUpdateMessageWindow(const UIMessageWindowCreateData& createData) {
    UIMessageWindowOpenData data(createData);
    UIGameWindow* window = openRow<UIGameWindow>(eWindow::UpdateMessageWindow, {false, _, _, _, _, _, false}, data);
    if (!window) return;
    // Shown over the loading screens.
    Engine::Object* loadingCanvas = Engine::Object::findWithTag(kLoadingCanvasTag);
    // Without the tagged canvas the window stays open where openRow put it; only the move is given
    // up.
    if (!loadingCanvas) {
        Corvex::Console::warning("Failed find tag {0}", kLoadingCanvasTag);
        return;
    }
    // The move comes after opening, and the size, position and scale are then reset because they
    // are relative to the new parent.
    window->object()->setParent(loadingCanvas, false);
    if (auto* rect = Engine::RectTransform::ensure(window->object())) {
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        window->object()->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    }
}
// Picks one of three offers from the stored reserve state, or opens nothing when none applies.
void GameUIManager::openDailyReserveWindow() {
    User& user = User::instance();
    // The user is tested first, as the progress and reserve data are read only from an initialized
    // one.
    if (!user.isInitialized() || !user.userTutorial().isCompleted(kMainTutorialStep)) return;
    using eReserveType = UIDailyReserveWindowCreateData::eReserveType;
    const UserDailyReserve& reserve = user.userDailyReserve();
    eReserveType type;
    // An empty end time means that no reservation is running, so the choice is between the first
    // reward and a new reservation.
    if (reserve.reserveEndTime().empty()) {
        if (reserve.curTableId() < 1) return;
        // With table id 1 and the reward not yet taken this gives AcquireFirst. With id 1 already
        // taken, or with id 3, it gives Reserve, which also needs a next id above 0.
        type = reserve.curTableId() == 1 && !reserve.isGetReward() ? eReserveType::AcquireFirst : eReserveType::Reserve;
        // At the chain's end there is no next reward to reserve, so nothing is offered.
        if (type == eReserveType::Reserve && reserve.nextTableId() <= 0) return;
    } else {
        // With a reservation stored, the window opens only once it is done and while its reward is
        // still to be taken. Before that nothing is shown.
        if (!reserve.isReserveDone() || reserve.curTableId() < 1 || reserve.isGetReward()) return;
        type = eReserveType::Acquire;
    }
    UIDailyReserveWindowCreateData data;
    data.reserveType = type;
    // The back key is blocked and blur is on; only useOpenEvent is left at the create data's
    // default.
    openRow<UIGameWindow>(eWindow::DailyReserveWindow, {false, F, F, T, T, _, false}, data);
}
void GameUIManager::openNotEnoughGoldWindow(long long notEoughGold) {
    UINotEnoughGoldWindowCreateData data;
    data.notEnoughGold = notEoughGold;
    openRow<UIGameWindow>(eWindow::NotEnoughGoldWindow, {false, F, _, _, F, _, false}, data);
    // Runs after the open call whether or not a window came up.
    GameWindowFlow::triggerWarningHaptic();
}
void GameUIManager::openRodUpgradeWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::RodUpgradeWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openBaitTipWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::BaitTipWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openChestOpenWindow(UIGameWindowCreateData& d) {
    // Forces the back key off and the open event off, and recycles the window.
    openRow<UIGameWindow>(eWindow::ChestOpenWindow, {false, _, F, T, _, F, true}, d);
}
void GameUIManager::openObserveMapWindow(std::function<void()> closeCallback) {
    UIGameWindowCreateData data;
    data.closeLastCallback = std::move(closeCallback);
    // All five flags are fixed, so the defaults of the create data have no say here.
    openRow<UIGameWindow>(eWindow::ObserveMapWindow, {false, F, F, T, F, F, false}, data);
}
void GameUIManager::openAquariumTipWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::AquariumTipWindow, {false, F, _, _, T, _, false}, d);
}
void GameUIManager::openMoreGameWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::MoreGameWindow, {false, F, F, _, _, _, false}, d);
}
void GameUIManager::openObserveSummonWindow(int summonTableId) {
    UIObserveSummonWindowCreateData data;
    data.summonTableId = summonTableId;
    openRow<UIGameWindow>(eWindow::ObserveSummonWindow, {false, F, F, T, _, F, false}, data);
}
void GameUIManager::openContinuousLoginBaitWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::ContinuousLoginBaitWindow, {false, F, F, _, F, _, false}, d);
}
void GameUIManager::openScreenShotWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::ScreenShotWindow, {false, F, F, _, T, _, false}, d);
}
void GameUIManager::openAquariumDecoWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::AquariumDecoWindow, {false, F, F, _, _, _, true}, d);
}
void GameUIManager::openMoveAdsWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::MoveAdsWindow, {false, F, _, _, _, _, false}, d);
}
void GameUIManager::openNewbiePackageWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::NewbiePackageWindow, {false, F, F, _, _, _, false}, d);
}
void GameUIManager::openLeviathanPackageWindow(float openDelay) {
    UIGameWindowCreateData data;
    // The delay travels in the create data, since the forced row has no column for it. The other
    // package windows and the hatchery event do the same.
    data.fadeOpenDelay = openDelay;
    openRow<UIGameWindow>(eWindow::LeviathanPackageWindow, {false, F, F, _, _, _, false}, data);
}
void GameUIManager::openGraywhalePackageWindow(float openDelay) {
    UIGameWindowCreateData data;
    data.fadeOpenDelay = openDelay;
    openRow<UIGameWindow>(eWindow::GraywhalePackageWindow, {false, F, F, _, _, _, false}, data);
}
void GameUIManager::openNewUserPackageWindow(float openDelay) {
    UIGameWindowCreateData data;
    data.fadeOpenDelay = openDelay;
    openRow<UIGameWindow>(eWindow::NewUserPackageWindow, {false, F, F, _, _, _, false}, data);
}
void GameUIManager::openItemGivementWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::ItemGivementWindow, {false, F, F, T, F, _, false}, d);
}
void GameUIManager::openEquipmentWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::EquipmentWindow, {true, _, _, _, T, _, true}, d);
}
void GameUIManager::openRodBuffWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::RodBuffWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openHatcheryWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::HatcheryWindow, {true, _, F, _, T, _, false}, d);
}
void GameUIManager::openNeedSlotForEvolveWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::NeedSlotForEvolveWindow, {false, _, _, _, _, _, false}, d);
}
void GameUIManager::openEvolveFishWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::EvolveFishWindow, {false, _, F, T, T, _, false}, d);
}
void GameUIManager::openHatcheryTipWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::HatcheryTipWindow, {false, F, _, _, T, _, false}, d);
}
void GameUIManager::openHatcheryEventWindow(float openDelay) {
    UIGameWindowCreateData data;
    data.fadeOpenDelay = openDelay;
    // Back in the single game the rewards platform is set up again; elsewhere nothing happens.
    data.closeLastCallback = [] {
        // The scene is checked when the window closes, not when it opens, so a scene change in
        // between is taken into account.
        if (Engine::Scenes::activeScene() != "SingleGame") return;
        GameWindowFlow::initializeRewardsPlatform();
    };
    openRow<UIGameWindow>(eWindow::UIHatcheryEventWindow, {false, F, F, _, _, _, false}, data);
}
void GameUIManager::openUpdateRewardWindow() {
    UIGameWindowCreateData data;
    openRow<UIGameWindow>(eWindow::UpdateRewardWindow, {true, _, _, _, T, _, false}, data);
}
void GameUIManager::openCouponWindow() {
    UIGameWindowCreateData data;
    // Set by hand because the forced row covers the open event but not the close event.
    data.useCloseEvent = false;
    openRow<UIGameWindow>(eWindow::CouponWindow, {false, _, _, _, F, _, false}, data);
}
void GameUIManager::openCouponRewardWindow(int couponId) {
    UICouponRewardWindowCreateData data;
    data.couponId = couponId;
    openRow<UIGameWindow>(eWindow::CouponRewardWindow, {false, _, _, _, T, _, false}, data);
}
void GameUIManager::openSurvivalJoinWindow(std::function<void(const std::vector<int>&)> startSurvivalCallback) {
    UISurvivalJoinWindowCreateData data;
    // The callback goes along in the create data; nothing in this function calls it.
    data.startSurvivalCallback = std::move(startSurvivalCallback);
    openRow<UIGameWindow>(eWindow::SurvivalJoinWindow, {false, _, F, _, T, _, false}, data);
}
void GameUIManager::openSurvivalInfoWindow() {
    UIGameWindowCreateData data;
    openRow<UIGameWindow>(eWindow::SurvivalInfoWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openSurvivalRoundWindow(bool isFail) {
    UISurvivalRoundWindowCreateData data;
    data.isFail = isFail;
    openRow<UIGameWindow>(eWindow::SurvivalRoundWindow, {false, F, F, _, T, _, false}, data);
}
void GameUIManager::openSurvivalRewardWindow() {
    UIGameWindowCreateData data;
    openRow<UIGameWindow>(eWindow::SurvivalRewardWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openSeasonPassWindow() {
    UIGameWindowCreateData data;
    openRow<UIGameWindow>(eWindow::SeasonPassWindow, {false, _, F, _, T, _, false}, data);
}
void GameUIManager::openSeasonPassReceiveWindow(int step, bool isPremium, std::function<void()> recvCallback) {
    UISeasonPassReceiveWindowCreateData data;
    data.step = step;
    data.isPremium = isPremium;
    data.recvCallback = std::move(recvCallback);
    openRow<UIGameWindow>(eWindow::SeasonPassReceiveWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openSeasonPassPurchasePremiumWindow(std::function<void()> purchaseCallback) {
    UISeasonPassPurchasePremiumWindowCreateData data;
    data.purchaseCallback = std::move(purchaseCallback);
    openRow<UIGameWindow>(eWindow::SeasonPassPurchasePremiumWindow, {false, F, _, _, _, _, false}, data);
}
void GameUIManager::openFindLocationWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::FindLocationWindow, {false, _, _, _, _, _, false}, d);
}
void GameUIManager::openPVPLobbyWindow(UIGameWindowCreateData& d, bool removeAllNavi) {
    // The one row whose clearing is up to the caller: true empties the navigation first, false
    // opens the lobby on top of it.
    openRow<UIGameWindow>(eWindow::PVPLobbyWindow, {removeAllNavi, F, F, _, T, _, false}, d);
}
void GameUIManager::openPVPRoomInfoWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPRoomInfoWindow, {false, F, F, _, T, _, false}, d);
}
void GameUIManager::openPVPInviteCodeWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPInviteCodeWindow, {false, F, F, _, T, _, false}, d);
}
void GameUIManager::openPVPRoomWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPRoomWindow, {true, _, F, _, T, _, false}, d);
}
void GameUIManager::openPVPEquipmentWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPEquipmentWindow, {true, _, _, _, T, _, false}, d);
}
void GameUIManager::openPVPRankingWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPRankingWindow, {false, F, _, _, T, _, false}, d);
}
void GameUIManager::openPVPResultWindow(UIGameWindowCreateData& d) {
    // Here F in the fourth place makes the back key available even if the caller's data blocked
    // it.
    openRow<UIGameWindow>(eWindow::PVPResultWindow, {true, _, F, F, T, _, false}, d);
}
void GameUIManager::openPVPSuccessWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPSuccessWindow, {false, _, F, T, _, _, false}, d);
}
// The versions without create data start from the defaults and call the full version, so the
// forced row is written in one place only.
void GameUIManager::openCarryWindow() {
    UIGameWindowCreateData data;
    openCarryWindow(data);
}
void GameUIManager::openMoveAdsWindow() {
    UIGameWindowCreateData data;
    openMoveAdsWindow(data);
}
void GameUIManager::openRodUpgradeWindow() {
    UIGameWindowCreateData data;
    openRodUpgradeWindow(data);
}
void GameUIManager::openRodBuffWindow() {
    UIGameWindowCreateData data;
    openRodBuffWindow(data);
}
void GameUIManager::openSuccessWindow(int fishId) {
    // The derived data is passed by reference to its base type, so the fish id stays part of the
    // object that reaches the window.
    UISuccessWindowCreateData data;
    data.fishId = fishId;
    openSuccessWindow(data);
}
void GameUIManager::openPVPSuccessWindow(int fishId) {
    UIPVPSuccessWindowCreateData data;
    data.fishId = fishId;
    openPVPSuccessWindow(data);
}
void GameUIManager::openPVPShopWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPShopWindow, {false, F, F, _, T, _, false}, d);
}
void GameUIManager::openPVPUserProfileWindow(UIGameWindowCreateData& d) {
    // The first four flags are all forced off, the back-key block included; blur is not among
    // them, as its place holds _.
    openRow<UIGameWindow>(eWindow::PVPUserProfileWindow, {false, F, F, F, _, _, false}, d);
}
void GameUIManager::openPVPTipWindow(UIGameWindowCreateData& d) {
    // This row, with the last window kept active and blur off, is shared by the tip, invitation
    // and guide windows that follow.
    openRow<UIGameWindow>(eWindow::PVPTipWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openPVPInvitationEventWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPInvitationEventWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openPVPInvitationRewardWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPInvitationRewardWindow, {false, F, _, _, F, _, false}, d);
}
void GameUIManager::openPVPGuideWindow(UIGameWindowCreateData& d) {
    openRow<UIGameWindow>(eWindow::PVPGuideWindow, {false, F, _, _, F, _, false}, d);
}
