#include "Corvex/Advertise/AdsPackage.h"

#include "Corvex/Debug/Console.h"

namespace Corvex {

bool AdsPackage::show(const GetUnit& getUnit, AdsUnit::Callback callback) {
    int count = static_cast<int>(m_units.size());
    Console::check(static_cast<bool>(getUnit), "getUnit is null");
    Console::check(count > 0, "units is empty");
    Console::check(m_curShowIndex >= 0 && m_curShowIndex < count, "curShowIndex {0}", m_curShowIndex);
    if (count == 0 || !getUnit) return false;
    if (m_curShowIndex < 0 || m_curShowIndex >= count) m_curShowIndex = 0;

    for (int tries = count; tries > 0; --tries) {
        AdsUnit* unit = getUnit(m_units[static_cast<size_t>(m_curShowIndex)]);
        m_curShowIndex = (m_curShowIndex + 1) % count;
        // A unit that is gone counts as a failed try.
        if (!unit) continue;
        Console::trace("Ads show ready {0}, {1}", unit->comType(), unit->unitType());
        if (unit->isLoaded()) return unit->show(std::move(callback));
        Console::trace("Ads is not loaded {0}, {1}", unit->comType(), unit->unitType());
        unit->request();
    }
    return false;
}

}  // namespace Corvex
