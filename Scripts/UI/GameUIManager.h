/*
 * Declares the manager that opens, finds and closes the game's windows by the file name in their
 * resource path. Callers fill a create data object, or pass plain values, and call the opener of
 * the window they want; the private openRow template pairs a path with the settings an opener
 * forces on that data. Two interfaces expose parts of the same object, so code that holds just one
 * of them still works on the same set of open windows. The path helpers share windowNameOf, which
 * keeps lookup and duplicate check agreed on a window's name.
 */
#pragma once
// The game's window manager: every game window is opened through one of its openers, at most one window per
// file name is open, and the back key goes to the top window first. What it asks of the parts around it (who
// holds the back key, the platform's vibration and rewards bridge) is in Scripts/Services/IGameWindowFlow.h.
#include <functional>
#include <string>
#include <vector>

#include "Corvex/UI/UIManager.h"
#include "Scripts/Services/MessageWindowCreateData.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IFishingWindows.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/UI/Window/UIToastWindow.h"

// Passes itself to its base as the template argument, which is why base members are spelled with
// Corvex::UIManager<GameUIManager> below. A changed signature on an override has to be changed in
// its interface as well.
class GameUIManager : public Corvex::UIManager<GameUIManager>, public IGameUIManager, public IFishingWindows {
public:
    static constexpr const char* kRootCanvasTag = "RootCanvas";
    static constexpr const char* kLoadingCanvasTag = "LoadingCanvas";

    using Corvex::UIManager<GameUIManager>::Dispose;

    void onCreated() override;
    void onDestroyed() override;
    void onQuit() override;
    // The back key.
    void update() override;

    // The file-name part of a resource path: the name the window is kept under.
    static std::string windowNameOf(const std::string& path);
    // Compares file names, not whole paths: with Shop/UIInfo open, a query for Bait/UIInfo is also
    // true. Window files therefore need distinct names even in different folders.
    bool isOpenedByPath(const std::string& path) const { return existWindow(windowNameOf(path)); }
    template <class T>
    T* getWindowByPath(const std::string& path) const {
        return getWindow<T>(windowNameOf(path));
    }
    // Null when a window of that file name is open (the create data is dropped) or the open failed.
    template <class T>
    T* tryOpenWindow(const std::string& resPath, UIGameWindowCreateData& createData) {
        // Checked by file name before the open by full path, so a second request returns before
        // createData is used and leaves the open window alone.
        if (isOpenedByPath(resPath)) return nullptr;
        return openWindow<T>(resPath, createData);
    }

    // The window openers, in the order of the window table.
    void openMessageWindow(const UIMessageWindowCreateData& createData) override;
    void openImageMessageWindow(const UIImageMessageWindowCreateData& createData) override;
    // The create data comes in by non-const reference, so a caller needs a named object and cannot
    // pass a temporary.
    void openCarryWindow(UIGameWindowCreateData& createData);
    void openSuccessWindow(UIGameWindowCreateData& createData);
    void openChestInfoWindow(UIGameWindowCreateData& createData);
    void openUpgradeWindow(UIGameWindowCreateData& createData);
    void openBookWindow(UIGameWindowCreateData& createData);
    void openOptionWindow(UIGameWindowCreateData& createData);
    void openFishInfoWindow(UIGameWindowCreateData& createData);
    void openSendAquariumWindow(UIGameWindowCreateData& createData);
    void openShopWindow(UIGameWindowCreateData& createData);
    // Hands back the window, unlike the void openers around it, so the caller can go on working
    // with it.
    UIGameWindow* openPauseWindow(UIGameWindowCreateData& createData);
    // Default arguments follow the static type of the call: through a GameUIManager the delay is
    // 1.0f, while a call through an interface takes the defaults declared there. Keep the two sets
    // equal.
    void openToastWindow(const std::string& desc, std::function<void()> closeCallback, float closeDelay = 1.0f,
                         bool useBlockTouchToClose = true) override;
    // gold is long long, so an amount above the int limit, such as 3000000000, is passed without
    // narrowing.
    void openGoldToastWindow(const std::string& desc, long long gold, std::function<void()> closeCallback,
                             float closeDelay = 1.0f);
    void openImageToastWindow(const std::string& desc, const std::string& spriteName,
                              std::function<void()> closeCallback, float closeDelay = 1.0f);
    void openItemToastWindow(const std::string& desc, const std::string& spriteName, int count,
                             std::function<void()> closeCallback, float closeDelay = 1.0f);
    void openPackageToastWindow(int rewardPackageId, std::function<void()> closeCallback, float closeDelay = 1.0f);
    // Takes derived data such as UISellWindowCreateData through its base type. Copying it as a
    // plain UIGameWindowCreateData would cut off the derived fields.
    void openSellWindow(UIGameWindowCreateData& createData);
    void openBuyWindow(UIGameWindowCreateData& createData);
    void openReviewWindow(UIGameWindowCreateData& createData);
    void openUpdateMessageWindow(const UIMessageWindowCreateData& createData) override;
    // Forwards to the base's Dispose(), so a call through the interface and a direct Dispose()
    // take the same path.
    void closeAllWindows() override { Dispose(); }
    void openDailyReserveWindow();
    void openNotEnoughGoldWindow(long long notEoughGold);
    void openRodUpgradeWindow(UIGameWindowCreateData& createData);
    void openBaitTipWindow(UIGameWindowCreateData& createData);
    void openChestOpenWindow(UIGameWindowCreateData& createData);
    void openObserveMapWindow(std::function<void()> closeCallback);
    void openAquariumTipWindow(UIGameWindowCreateData& createData);
    void openMoreGameWindow(UIGameWindowCreateData& createData);
    void openObserveSummonWindow(int summonTableId);
    void openContinuousLoginBaitWindow(UIGameWindowCreateData& createData);
    void openScreenShotWindow(UIGameWindowCreateData& createData);
    void openAquariumDecoWindow(UIGameWindowCreateData& createData);
    void openMoveAdsWindow(UIGameWindowCreateData& createData);
    void openNewbiePackageWindow(UIGameWindowCreateData& createData);
    void openLeviathanPackageWindow(float openDelay);
    void openGraywhalePackageWindow(float openDelay);
    // An override, unlike the two package openers above, so it can also be called through an
    // interface.
    void openNewUserPackageWindow(float openDelay) override;
    void openItemGivementWindow(UIGameWindowCreateData& createData);
    void openEquipmentWindow(UIGameWindowCreateData& createData);
    void openRodBuffWindow(UIGameWindowCreateData& createData);
    void openHatcheryWindow(UIGameWindowCreateData& createData);
    void openNeedSlotForEvolveWindow(UIGameWindowCreateData& createData);
    void openEvolveFishWindow(UIGameWindowCreateData& createData);
    void openHatcheryTipWindow(UIGameWindowCreateData& createData);
    void openHatcheryEventWindow(float openDelay);
    void openUpdateRewardWindow();
    void openCouponWindow();
    void openCouponRewardWindow(int couponId);
    // The callback gets its vector by const reference; a receiver that needs the numbers after it
    // returns has to copy them.
    void openSurvivalJoinWindow(std::function<void(const std::vector<int>&)> startSurvivalCallback);
    void openSurvivalInfoWindow();
    void openSurvivalRoundWindow(bool isFail);
    void openSurvivalRewardWindow();
    void openSeasonPassWindow();
    // A std::function owns copies of its captures but not the objects behind captured pointers. A
    // caller that may be destroyed before the call should capture an Engine::Ref and test it, as
    // the aquarium tile does for its sell window.
    void openSeasonPassReceiveWindow(int step, bool isPremium, std::function<void()> recvCallback);
    void openSeasonPassPurchasePremiumWindow(std::function<void()> purchaseCallback);
    void openFindLocationWindow(UIGameWindowCreateData& createData);
    void openPVPLobbyWindow(UIGameWindowCreateData& createData, bool removeAllNavi);
    void openPVPRoomInfoWindow(UIGameWindowCreateData& createData);
    void openPVPInviteCodeWindow(UIGameWindowCreateData& createData);
    void openPVPRoomWindow(UIGameWindowCreateData& createData);
    void openPVPEquipmentWindow(UIGameWindowCreateData& createData);
    void openPVPRankingWindow(UIGameWindowCreateData& createData);
    void openPVPResultWindow(UIGameWindowCreateData& createData);
    void openPVPSuccessWindow(UIGameWindowCreateData& createData);
    void openPVPShopWindow(UIGameWindowCreateData& createData);
    void openPVPUserProfileWindow(UIGameWindowCreateData& createData);
    void openPVPTipWindow(UIGameWindowCreateData& createData);
    void openPVPInvitationEventWindow(UIGameWindowCreateData& createData);
    void openPVPInvitationRewardWindow(UIGameWindowCreateData& createData);
    void openPVPGuideWindow(UIGameWindowCreateData& createData);

    // The fishing controllers' openers (IFishingWindows): the openers above with the default create data.
    void openCarryWindow() override;
    void openMoveAdsWindow() override;
    void openRodUpgradeWindow() override;
    void openRodBuffWindow() override;
    // An int picks this overload and a create data object picks the other openSuccessWindow, so
    // the fishing side needs to know just the fish id.
    void openSuccessWindow(int fishId) override;
    void openPVPSuccessWindow(int fishId) override;
    // The qualified name is needed: a bare windowCount() would resolve to this override and
    // recurse without end.
    int windowCount() const override { return Corvex::UIManager<GameUIManager>::windowCount(); }

private:
    // Installed as the game's window service while this is the manager.
    ScopedService<IGameUIManager> m_installed;
    // Registers the same object under its second interface. Members are destroyed in reverse
    // order, so this one goes before m_installed.
    ScopedService<IFishingWindows> m_fishingWindows;
    // One row of the window table: what an opener forces (-1: left as it is).
    struct Forced {
        // A plain switch with no "left as it is" state, like recycle below: a row that does not
        // name it gets false.
        bool clears = false;
        // From here to useOpenEvent the fields are int rather than bool to make room for the third
        // state. A row that sets just useBlur to 1 leaves the other four at -1, so the caller's
        // values stand for those.
        int lastWindowDeactive = -1;
        int useBlockTouchToClose = -1;
        int useBlockEscapeKey = -1;
        int useBlur = -1;
        int useOpenEvent = -1;
        bool recycle = false;
    };
    // T cannot be deduced from the arguments, so each call has to name the window class. The body
    // must be visible wherever the template is instantiated.
    template <class T>
    T* openRow(const char* path, const Forced& forced, UIGameWindowCreateData& createData);
};
