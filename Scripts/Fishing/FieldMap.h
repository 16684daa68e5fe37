#pragma once
// What every field map shares: its water area and the four virtual steps the map manager calls. Disposing
// a field map destroys its scene object with everything under it.
//
// It is also what the fish, chests and hatchery creatures living on a field see of it (they sit below the
// maps): the map key their respawn works are keyed by, and the live fishing fields that find the fish or
// chest of a map built since, by map key and uid.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

class Chest;
class Fish;

class FieldMap : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Uids of one map run 0..kMaxUid.
    static constexpr int kMaxUid = 9999;
    // The work key of a respawn on the map: the map key and the uid; the uid alone without a map key or
    // out of range (with an error line).
    static int respawnWorkKey(int mapKey, int uid);
    // The fish or chest of the newest live field built from mapKey that registered itself, or none.
    static Fish* findLiveFish(int mapKey, int uid);
    static Chest* findLiveChest(int mapKey, int uid);

    virtual void initialize() {}
    // Each frame, from the map manager (not the engine's update).
    virtual void frameUpdate() {}

    Engine::Rect fieldArea() const { return m_fieldArea; }
    void setFieldArea(Engine::Rect area) { m_fieldArea = area; }
    // Template form: [x minimum, y minimum, width, height].
    void setFieldAreaVector(Engine::Vector4 v) { m_fieldArea = {v.x, v.y, v.z, v.w}; }
    // A uniform random point of the water area, z 0.
    Engine::Vector3 getRandPosition() const;

    // Which map this is (the Resource id it was built from; 0 when built otherwise): the respawn works of
    // its fish and chests are keyed by it with their uids.
    int mapKey() const { return m_mapKey; }
    void setMapKey(int key) { m_mapKey = key; }

    // The registered fish or chest of the uid; a field without fish or chests has none.
    virtual Fish* getFish(int uid) const {
        (void)uid;
        return nullptr;
    }
    virtual Chest* getChest(int uid) const {
        (void)uid;
        return nullptr;
    }
    // The summon fish of the summon row show or fade (at once when immediate), all but the fish of
    // ignoreUId; a field without summon fish does nothing.
    virtual void setIgnoreActiveSummon(int ignoreUId, int summonTableId, bool active, bool immediate) {
        (void)ignoreUId, (void)summonTableId, (void)active, (void)immediate;
    }

protected:
    void Dispose(bool disposing) override;
    // Into the live fields the respawn works look in, and out again (both may be called more than once).
    void registerLive();
    void unregisterLive();

    Engine::Rect m_fieldArea;
    int m_mapKey = 0;
};
