#pragma once
// Creation record of a boat rig: the equipped boat, crew and costume rows.

struct PlayerInitData {
    int boatId = 0;
    int crewId = 0;
    int costumeId = 0;
};
