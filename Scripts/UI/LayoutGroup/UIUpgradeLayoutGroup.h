#pragma once
// The gear upgrade list: one row each for the rod, the line and the reel, with its level, value, price and
// one of three buttons (gold, ad when gold is short at the ad levels, or the maximum).
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UserChainBase;

class UIUpgradeLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    enum class eUpgradeType : int { Rod = 0, FishLine = 1, Reel = 2 };
    static constexpr int kUpgradeSound = 11008;  // SeUpgrade
    static constexpr float kTipTime = 0.3f;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void initializeTutorialTag();
    void refresh() override;
    void onUpgrade();
    void onAdsUpgrade();
    void upgradeRod();
    void upgradeReel();
    void upgradeFishLine();
    void onTip();

    eUpgradeType type() const { return m_type; }
    // Which content the button shows now.
    enum class eButton : int { Gold = 0, Ads = 1, Max = 2 };
    eButton button() const { return m_button; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Text> m_textValue;
    Engine::Ref<Engine::Text> m_textValueName;
    Engine::Ref<Engine::Text> m_textUpgradePrice;
    Engine::Ref<Engine::Button> m_btnUpgrade;
    Engine::Ref<Engine::Button> m_btnAdsUpgrade;
    Engine::Ref<Engine::Object> m_objUpgradeButtonContent;
    Engine::Ref<Engine::Object> m_objUgradeAdsButtonContent;
    Engine::Ref<Engine::Object> m_objUpgradeMaxButtonContent;
    Engine::Ref<Engine::Text> m_textEnoughGold;
    Engine::Ref<Engine::Object> m_objUpgradeEffect;
    Engine::Ref<Engine::Object> m_objTipBubble;
    Engine::Ref<Engine::Text> m_textTipDesc;

private:
    UserChainBase& gear() const;
    // The gear's upgrade step for this row's type.
    void upgradeStep();

    eUpgradeType m_type = eUpgradeType::Rod;
    eButton m_button = eButton::Gold;
};

class UIUpgradeLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    UIUpgradeLayoutGroupItem::eUpgradeType type = UIUpgradeLayoutGroupItem::eUpgradeType::Rod;
};

class UIUpgradeLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    void initialize(UILayoutGroupCreateData* createData) override;
    UIUpgradeLayoutGroupItem* row(UIUpgradeLayoutGroupItem::eUpgradeType type) const;
};

// Shared by the upgrade rows and the rod offer.
namespace UpgradeSupport {
inline constexpr int kNotEnoughGold = 2064;
// The ad content is offered for this level and gear in the current game: online, without no-ads, at an even
// level up to AdsUpgradeMaxLevel, with gold short, and never for the line in a match.
bool offersAds(int level, int price, bool isFishLine);
// |price - gold|.
long long missingGold(int price);
// Rewarded ad of the upgrade placement; the callback runs only on a reward, after the analytics line.
void showUpgradeAds(std::function<void()> onReward);
void playUpgradeSound();
void checkAllMarkers();
}  // namespace UpgradeSupport
