#pragma once
// The player module of tickets.
#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/User/UserRecordModule.h"

class UserTicket : public UserRecordModule<UserTicketData, eUserDataKey::Ticket> {
};
