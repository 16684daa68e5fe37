#pragma once
// The shop's offers: one row per active Shop table row, in table order, made from the item template its
// prefabIndex names (0 free gold by ad, 1 gold offer, 2 gift). Every row shows the offer's title, icon and
// description and hides itself for a no-ads player when it sells no-ads, a package holding no-ads, or ads.
#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIShopLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int tableId = 0;  // a Shop table row id
};

class UIShopLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
};

class UIShopLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr const char* kGoldRange = " {0} ~ {1} ";

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refresh() override;

    int tableId() const { return m_shopRow ? m_shopRow->id : 0; }
    const std::optional<ShopRow>& shopRow() const { return m_shopRow; }
    const std::optional<RewardRow>& rewardRow() const { return m_rewardRow; }
    bool isHidden() const { return m_isHidden; }

    // The sprite shown for a reward sprite in the app's language (Japanese has its own no-ads and package art).
    static std::string iconSprite(const std::string& spriteName);
    // The offer's description: a gold reward fills in its amount or its range, others show the text as it is.
    static std::string description(const ShopRow& shop, const RewardRow& reward);
    // Whether a no-ads player no longer sees the offer.
    static bool isHiddenForNoAds(const ShopRow& shop, const RewardRow& reward);

    // Set by the template.
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Image> m_imgIcon;

protected:
    std::optional<ShopRow> m_shopRow;
    std::optional<RewardRow> m_rewardRow;
    bool m_isHidden = false;
};

// Free gold for a watched ad, locked by its placement's cool-down (shared with the not-enough-gold window).
class UIShopAdsLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    static constexpr int kTextGet = 2078;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void refresh() override;
    void onClick() override;
    void refreshTime();
    void refreshButtons();

    bool canUpdate() const { return m_canUpdate; }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objAdsLoadingPanel;
    Engine::Ref<Engine::Text> m_textRemainTime;

protected:
    void Dispose(bool disposing) override;

private:
    int intervalTime() const;
    void showRemainTime();
    void stopWaitingForAd();

    bool m_canUpdate = false;
    bool m_isAdsShowing = false;
};

// A gold offer; buying it is not open yet, so a touch does nothing.
class UIShopGoldLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    void onClick() override {}
    void acquire() {}

    // Set by the template.
    Engine::Ref<Engine::Text> m_textPrice;
};

// A gift: touching it gives its reward once; the player model keeps which gifts were taken.
class UIShopGiftLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    static constexpr int kTextAcquired = 2113;
    static constexpr int kTextGold = 2005;
    static constexpr int kTextNoAds = 9006;
    static constexpr float kToastDelay = 1.0f;

    void refresh() override;
    void onClick() override;

    bool isTaken() const;

    // Set by the template.
    Engine::Ref<Engine::Object> m_objTaken;

private:
    // Gold and no-ads of a package, in order; other reward types give nothing here.
    static void grantPackage(int rewardPackageId);
    void refreshList();
};
