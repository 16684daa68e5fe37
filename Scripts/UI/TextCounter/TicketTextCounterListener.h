#pragma once
// The player's count of one ticket, "count" or "count/max" when its row has a maximum; counts only events of
// its own ticket id. With a ticket id of 0 or less it does nothing at all.
#include "Scripts/UI/TextCounter/TextCounterListener.h"

class TicketRow;

class TicketTextCounterListener : public TextCounterListener {
public:
    void onEnable() override;
    void setCount(double count) override;
    bool canLerp(eTextLerpEvent type, const std::vector<std::any>& arguments) override;

    int ticketId() const { return m_ticketId; }
    // Layout.
    void setTicketId(int ticketId) {
        m_ticketId = ticketId;
        m_ticketRow = nullptr;
    }

private:
    // The Ticket row of m_ticketId, read once; none for a missing row.
    const TicketRow* ticketRow();
    int maxCount();

    int m_ticketId = 0;
    const TicketRow* m_ticketRow = nullptr;
    bool m_rowRead = false;
};
