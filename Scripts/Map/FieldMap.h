#pragma once
// What every field map shares: its water area and the four virtual steps the map manager calls. Disposing
// a field map destroys its scene object with everything under it.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

class FieldMap : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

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

protected:
    void Dispose(bool disposing) override;

    Engine::Rect m_fieldArea;
    int m_mapKey = 0;
};
