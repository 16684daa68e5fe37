#pragma once
// An ordered group of ad units tried in turn, each show starting after the unit tried last.
#include <functional>
#include <vector>

#include "Corvex/Advertise/AdsUnit.h"

namespace Corvex {

class AdsPackage {
public:
    using GetUnit = std::function<AdsUnit*(int uuid)>;

    AdsPackage() = default;
    AdsPackage(const AdsPackage&) = delete;
    AdsPackage& operator=(const AdsPackage&) = delete;
    virtual ~AdsPackage() = default;

    virtual void Dispose() { Dispose(true); }
    virtual void initialize(int _uuid) { m_uuid = _uuid; }

    void addUnit(int unitUuid) { m_units.push_back(unitUuid); }
    // Tries each unit at most once; units found not loaded are asked to load. True when one started showing.
    bool show(const GetUnit& getUnit, AdsUnit::Callback callback);

    int uuid() const { return m_uuid; }
    const std::vector<int>& units() const { return m_units; }
    int curShowIndex() const { return m_curShowIndex; }

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }

    int m_uuid = 0;
    std::vector<int> m_units;
    int m_curShowIndex = 0;
};

}  // namespace Corvex
