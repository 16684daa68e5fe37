#pragma once
// One option item of the shop-and-equip list: icon, count, name and description, an equip or unequip button,
// a buy button for gold and an ad button that buys a double pack for the same gold. The ad button keeps a
// cool-down per item (a scheduler work, so it outlives the window and the app).
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class OptionItemRow;
class ScheduleWork;

class UIOptionItemLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int tableId = 0;  // OptionItem table row
};

class UIOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr int kTextEquipped = 2012;
    static constexpr int kTextNotEnoughGold = 2064;
    static constexpr int kTextNoCoolDown = 2078;
    static constexpr float kDimmedAlpha = 0.4f;
    static constexpr float kToastDelay = 1.0f;
    // The equipment window's option-item tutorial points at the list's first row.
    static constexpr const char* kTutorialTag = "TutorialOptionItemSlot";

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refresh() override;
    void refreshData(int tableId);
    void refreshTime();
    void refreshAdsButton();
    void onEquip();
    void onUnequip();
    void onBuy();
    void onAdsBuy();
    void onEnable() override;
    void onDisable() override;
    void update() override;

    int tableId() const { return m_tableId; }
    bool canUpdate() const { return m_canUpdate; }
    // The item's running ad cool-down, or none.
    static ScheduleWork* coolDownWork(int tableId);
    // The purchase event of a gold buy, empty for an item that logs none.
    static const char* purchaseEventName(const OptionItemRow& row);

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgItemIcon;
    Engine::Ref<Engine::Text> m_textCount;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Button> m_btnEquip;
    Engine::Ref<Engine::CanvasGroup> m_cgEquipButton;
    Engine::Ref<Engine::Button> m_btnUnequip;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBuyCount;
    Engine::Ref<Engine::Image> m_imgDefaultPanel;
    Engine::Ref<Engine::Object> m_objEquippedPanel;
    Engine::Ref<Engine::Object> m_objNewPanel;
    Engine::Ref<Engine::Button> m_btnAds;
    Engine::Ref<Engine::Object> m_objAdsPrice;
    Engine::Ref<Engine::Image> m_imgAdsItemIcon;
    Engine::Ref<Engine::Text> m_textAdsBuyCount;
    Engine::Ref<Engine::Text> m_textAdsPrice;
    Engine::Ref<Engine::Text> m_textAdsRemainTime;
    Engine::Ref<Engine::Object> m_objAdsLoadingCircle;

protected:
    void Dispose(bool disposing) override;

private:
    const OptionItemRow* row() const;
    void logEvent(const OptionItemRow& row);
    void refreshCount();
    void stopWaitingForAd();
    void grantAdsBuy();
    // After a purchase: the item's ability list is refreshed and this row's count follows.
    void raiseRefreshByType(eAbilityType type);

    int m_tableId = 0;
    bool m_canUpdate = false;
    bool m_isAdsShowing = false;
};
