#pragma once
// Open parameters that the window openers build from plain arguments, for windows whose classes come with
// their own screens.
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/MessageWindowCreateData.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/UI/Window/UIToastWindowCreateData.h"

class UIGoldToastWindowCreateData : public UIToastWindowCreateData {
public:
    long long gold = 0;
};

class UIImageToastWindowCreateData : public UIToastWindowCreateData {
public:
    std::string spriteName;
};

class UIItemToastWindowCreateData : public UIToastWindowCreateData {
public:
    std::string spriteName;
    int count = 0;
};

class UIPackageToastWindowCreateData : public UIToastWindowCreateData {
public:
    int rewardPackageId = 0;
};

class UIShopWindowCreateData : public UIGameWindowCreateData {
public:
    int tabType = 0;  // an eShopTab
};

class UIPVPShopWindowCreateData : public UIGameWindowCreateData {
public:
    ePVPShopTab m_tabType = ePVPShopTab::Icon;
};

class UIEquipmentWindowCreateData : public UIGameWindowCreateData {
public:
    eEquipmentTab tabType = eEquipmentTab::OptionItem;
};

class UIDailyReserveWindowCreateData : public UIGameWindowCreateData {
public:
    enum class eReserveType : int { AcquireFirst = 0, Acquire = 1, Reserve = 2 };
    eReserveType reserveType = eReserveType::AcquireFirst;
};

class UIItemGivementWindowCreateData : public UIGameWindowCreateData {
public:
    int itemId = 0;
    int itemCount = 0;
    std::string title;
    // Run when the get button is pressed, before the window closes; may be empty.
    std::function<void()> getCallback;
};

class UINotEnoughGoldWindowCreateData : public UIGameWindowCreateData {
public:
    long long notEnoughGold = 0;
};

class UIObserveSummonWindowCreateData : public UIGameWindowCreateData {
public:
    int summonTableId = 0;
};

class UICouponRewardWindowCreateData : public UIGameWindowCreateData {
public:
    int couponId = 0;
};

class UISurvivalJoinWindowCreateData : public UIGameWindowCreateData {
public:
    // Called with the icon ids of the chosen other players.
    std::function<void(const std::vector<int>&)> startSurvivalCallback;
};

class UISurvivalRoundWindowCreateData : public UIGameWindowCreateData {
public:
    bool isFail = false;
};

class UISeasonPassReceiveWindowCreateData : public UIGameWindowCreateData {
public:
    int step = 0;
    bool isPremium = false;
    std::function<void()> recvCallback;
};

class UISeasonPassPurchasePremiumWindowCreateData : public UIGameWindowCreateData {
public:
    std::function<void()> purchaseCallback;
};

// The message windows' record as the game messages fill it, carried in a game window record.
class UIMessageWindowOpenData : public UIGameWindowCreateData {
public:
    explicit UIMessageWindowOpenData(const UIMessageWindowCreateData& data);
    UIMessageWindowCreateData message;
};

class UIImageMessageWindowOpenData : public UIGameWindowCreateData {
public:
    explicit UIImageMessageWindowOpenData(const UIImageMessageWindowCreateData& data);
    UIImageMessageWindowCreateData message;
};

class UIPVPRoomInfoWindowCreateData : public UIGameWindowCreateData {
public:
    bool isMaster = false;
    eRoomType roomType = eRoomType::FriendMatch;
};

class UIPVPRoomWindowCreateData : public UIGameWindowCreateData {
public:
    bool isMaster = false;
    int pvpMapId = 0;
    int roomNumber = 0;  // 0 when the opener does not know it (a joiner, a bot room)
    eRoomType roomType = eRoomType::FriendMatch;
};
