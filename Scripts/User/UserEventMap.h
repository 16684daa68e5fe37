#pragma once
// The player module of the event map.
#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/User/UserRecordModule.h"

class UserEventMap : public UserRecordModule<UserEventMapData, eUserDataKey::EventMap> {
public:
    // A fish caught on the event map, by its field uid; kept once, written with the module's next save.
    void addFish(int uid);
    bool containsFish(int uid) const;
};
