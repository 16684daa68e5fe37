#pragma once
// The player module of tickets: one count per Ticket row, never below 0 after a change made here.
#include <map>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserTicket : public UserBase {
public:
    struct Ticket {
        int ticketId = 0;
        int count = 0;
    };
    using Tickets = std::vector<std::pair<int, Ticket>>;  // table order

    const Tickets& tickets() const { return m_tickets; }

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int getCount(int ticketId) const;
    void acquireTicket(int ticketId, int count);
    void useTicket(int ticketId, int count);
    void setTicket(int ticketId, int count);
    void resetData();

private:
    void change(int ticketId, long long target, bool relative, int amount);
    Ticket* find(int id);

    Tickets m_tickets;
    std::map<int, size_t> m_index;
};
