#pragma once
// What the player model reads of the field's summon manager: the summon running now. The summon manager
// installs itself in the registry (GameServices::summon()); while none is installed no summon runs.
class ISummonService {
public:
    virtual ~ISummonService() = default;
    // The Summon table id of the summon running now; 0 while none runs.
    virtual int curSummonedId() const = 0;
};
