/*
 * Holds ticket counts in table order, with a map from ticket id to position for quick lookup.
 * Acquiring, using and setting all end in one method that limits the count, raises the text event
 * with the old and new values, and saves. Loading goes around that method, so it raises no event
 * and writes nothing.
 */
#include "Scripts/User/UserTicket.h"

#include <algorithm>
#include <any>
#include <climits>

#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/User/UserModuleSupport.h"

void UserTicket::initialize() {
    UserBase::initialize();
    m_tickets.clear();
    m_index.clear();
    if (auto* table = UserModuleSupport::table<TicketTable>(eTable::Ticket)) {
        for (const auto& row : table->rows()) {
            // The index is the vector's size before the push, which is the place the next line
            // fills; the two lines must keep this order.
            m_index.emplace(row.id, m_tickets.size());
            m_tickets.emplace_back(row.id, Ticket{row.id, row.defaultCount});
        }
    }
}

UserTicket::Ticket* UserTicket::find(int id) {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_tickets[it->second].second;
}

int UserTicket::getCount(int ticketId) const {
    auto it = m_index.find(ticketId);
    return it == m_index.end() ? 0 : m_tickets[it->second].second.count;
}

void UserTicket::acquireTicket(int ticketId, int count) { change(ticketId, 0, true, count); }

void UserTicket::useTicket(int ticketId, int count) {
    // -INT_MIN would overflow; the widened sum below cannot.
    change(ticketId, 0, true, count == INT_MIN ? INT_MAX : -count);
}

void UserTicket::setTicket(int ticketId, int count) { change(ticketId, count, false, 0); }

// The one place where play changes a count. Relative changes add amount to the old count, absolute
// ones take target, and the result is kept within 0 and INT_MAX. With 3 tickets, using 5 gives -2
// and is stored as 0, without telling the caller that too few were there.
void UserTicket::change(int ticketId, long long target, bool relative, int amount) {
    if (auto* ticket = find(ticketId)) {
        const int old = ticket->count;
        long long next = relative ? static_cast<long long>(old) + amount : target;
        next = std::clamp<long long>(next, 0, INT_MAX);
        ticket->count = static_cast<int>(next);
        UserModuleSupport::raise<UITextLerpEventArgs>(eTextLerpEvent::Ticket, static_cast<int64_t>(old), next, false,
                                                      std::vector<std::any>{ticketId});
    }
    // Runs for an unknown id too, where no count changed and no event was raised.
    saveData();
}

void UserTicket::resetData() {
    for (auto& [id, ticket] : m_tickets) ticket.count = 0;
}

void UserTicket::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserTicketData::Data*>(record);
    if (!data) return;
    // Tickets the record does not name end at 0, not at the table's defaultCount, which applies
    // only until a record is loaded.
    resetData();
    for (const auto& stored : data->ticketDatas)
        if (auto* ticket = find(stored.ticketId)) ticket->count = stored.count;
}

void UserTicket::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserTicketData::Data>();
    for (const auto& [id, ticket] : m_tickets) data->ticketDatas.push_back({ticket.ticketId, ticket.count});
    writeRecord(eUserDataKey::Ticket, std::move(data));
}
