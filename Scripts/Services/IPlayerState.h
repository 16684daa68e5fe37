#pragma once
// What the floors below the player model ask of it: the game messages read the equipped gear to apply it to
// the running game and record an event-map catch, the scheduler stores the shop's free-gold timer. The player
// model (User) installs itself in the registry (GameServices::player()) for as long as it lives; while none
// is installed the messages leave the player's side out and the timer is not stored.
class IPlayerState {
public:
    virtual ~IPlayerState() = default;
    // The equipped boat, crew and costume ids.
    virtual int equippedBoatId() const = 0;
    virtual int equippedCrewId() const = 0;
    virtual int equippedCostumeId() const = 0;
    // The rod's power, the line's length and the reel's length percentage.
    virtual float rodPower() const = 0;
    virtual float fishLineLength() const = 0;
    virtual float reelLengthPercent() const = 0;
    // Records a fish of the event map as caught.
    virtual void addEventMapFish(int uid) = 0;
    // Stores the start of the shop free-gold work.
    virtual void saveShopFreeGold() = 0;
};
