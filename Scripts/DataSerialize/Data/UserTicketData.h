/*
 * Holds a list of ticket entries that pair an id with a count. The list itself does not stop two
 * entries from sharing one ticketId.
 */
#pragma once
// The stored record of UserTicket, kept under the key Ticket.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserTicketData : public DataSerializerDataOf<UserTicketData> {
public:
    struct TicketData {
        int32_t ticketId = 0;
        int32_t count = 0;
        TIDECREST_JSON_FIELDS(TicketData, ticketId, count)
    };

    struct Data : Corvex::SerializeData {
        std::vector<TicketData> ticketDatas;
        TIDECREST_JSON_FIELDS(Data, ticketDatas)
    };
};
