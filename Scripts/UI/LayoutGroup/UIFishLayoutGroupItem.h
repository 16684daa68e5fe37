#pragma once
// The fish cell: a fish or decoration with its icon (dark until caught), size stars and fish or deco mini
// icon, and by its item type a price panel, a quest check mark or a send marker. A tap opens the fish's info
// window, asks to send a carried fish to the aquarium, or sends or sells it at once.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"
#include "Scripts/User/UserCarry.h"

class UIFishLayoutGroupItemCreateData;

class UIFishLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    enum class ItemType : int { None = 0, Deco = 1, Fishnet = 2, SendAquarium = 3, Quest = 4, SellFish = 5 };
    static constexpr float kMoveTime = 0.25f;
    static constexpr float kMoveUp = 40.0f;
    static constexpr int kAquariumId = 1;
    static constexpr int kTextAquariumFull = 2107;
    // The first cell of the catch bag, as tutorial step 700 finds it.
    static constexpr const char* kTutorialTag = "TutorialFishnet2";

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refreshByData(const UIFishLayoutGroupItemCreateData& createData);
    void refreshByItemType(ItemType type);
    void refresh() override;
    void onClick() override;
    void sendAquarium();
    void sellFish();

    bool canClick() const { return m_canClick; }
    void setCanClick(bool value) { m_canClick = value; }
    ItemType itemType() const { return m_itemType; }
    int tableId() const { return m_tableId; }
    eQuestSlot questSlot() const { return m_eQuestSlot; }
    bool forceActiveIcon() const { return m_forceActiveIcon; }
    const std::shared_ptr<UserCarry::CarryItem>& carryItem() const { return m_carryItem; }
    bool isSendingAquarium() const { return m_isSendingAquarium; }
    Engine::Button* button() const { return m_button.get(); }

    // The gold bonus rate of the equipped crew (0 without a row).
    static float crewGoldBonusRate();
    // The whole gold of a sum in single precision, fraction dropped; 0 with an error line for a value
    // that is not a number or does not fit.
    static long long truncGold(float value);
    // "+{0}" with the whole bonus of rate x price, or empty when that is not above 0.
    static std::string bonusText(float rate, long long price);

    // Set by the template.
    Engine::Ref<Engine::Image> m_fishIcon;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::Object> m_objFishMiniIcon;
    Engine::Ref<Engine::Object> m_objDecoMiniIcon;
    Engine::Ref<Engine::Object> m_objPricePanel;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textBonusPrice;
    Engine::Ref<Engine::Object> m_sendTriangle;
    Engine::Ref<Engine::Image> m_imgCheckMark;
    Engine::Color m_activeMarkColor{0.2f, 0.85f, 0.35f, 1.0f};
    Engine::Color m_deactiveMarkColor{0.55f, 0.55f, 0.55f, 1.0f};
    Engine::Ref<Engine::RectTransform> m_rectPanel;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroupPanel;

protected:
    void Dispose(bool disposing) override;

private:
    void checkWidgets();
    // The cell fades and rises, then leaves its list.
    void leaveList();
    void setPanelAlpha(float alpha);

    ItemType m_itemType = ItemType::None;
    int m_tableId = 0;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
    std::shared_ptr<UserCarry::CarryItem> m_carryItem;
    bool m_forceActiveIcon = false;
    bool m_canClick = true;
    bool m_isSendingAquarium = false;
    Engine::Ref<Engine::Button> m_button;
};

class UIFishLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int tableId = 0;  // Fish table row
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
    UIFishLayoutGroupItem::ItemType itemType = UIFishLayoutGroupItem::ItemType::None;
    std::shared_ptr<UserCarry::CarryItem> carryItem;
    bool forceActiveIcon = false;
};
