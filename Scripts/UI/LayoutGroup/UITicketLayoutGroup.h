#pragma once
// The shop's ticket tab: one pooled row per TicketShop table row, in table order, each sold for gold. A PVP
// ticket's price follows the player's price step (TicketPrice chain, back to its first row at the daily
// reset); other tickets have the row's fixed price.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class TicketShopRow;
class TicketRow;

class UITicketLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int ticketShopId = 0;  // a TicketShop table row id
};

class UITicketLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
};

class UITicketLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr int kTextNotEnoughGold = 2064;
    static constexpr int kTextLimit = 30031;
    static constexpr int kTextAcquired = 2113;
    static constexpr float kToastDelay = 1.0f;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refresh() override;
    void onClick() override;

    int ticketShopId() const { return m_ticketShopId; }
    // What the row costs now; -1 (after an error line) when its rows are missing.
    int price() const;

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgIconWhite;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textCount;

private:
    const TicketShopRow* shopRow() const;
    const TicketRow* ticketRow() const;

    int m_ticketShopId = 0;
};
