/*
 * Turns each change of gold or PVP points into a target amount and passes it to changeGold or
 * changePVPPoint, which announce, store and save it. initialize and setData write the fields
 * directly, so starting up and loading raise no events and save nothing.
 */
#include "Scripts/User/UserCurrency.h"

#include <exception>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Services/GameServices.h"

using Corvex::Events::EventManager;
using Corvex::Events::EventManagerEx;

namespace {
// Wallet sums saturate instead of wrapping: a wrapped sum would turn a rich player poor.
template <class T>
T addSaturated(T a, T b) {
    T out{};
    // A sum can only overflow in the direction of b's sign: for 32 bits, the largest value plus 1
    // stays the largest, and the smallest plus -1 stays the smallest.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}
template <class T>
T subSaturated(T a, T b) {
    T out{};
    // The sign test is the reverse of the one for sums, since taking away a negative amount
    // overflows upwards.
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}
}  // namespace

void UserCurrency::initialize() {
    UserBase::initialize();
    m_pvpPoint = 0;
    try {
        m_gold = GameTableManager::instance().getCommonIntValue(eCommon::DefaultGold);
    } catch (const std::exception& e) {
        // Tables come up before the player; without them the wallet starts empty rather than stopping.
        Corvex::Console::exception(e);
        m_gold = 0;
    }
}

void UserCurrency::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCurrencyData::Data*>(record);
    if (!data) return;
    m_gold = data->gold;
    m_pvpPoint = data->pvpPoint;
}

void UserCurrency::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCurrencyData::Data>();
    data->gold = m_gold;
    data->pvpPoint = m_pvpPoint;
    writeRecord(eUserDataKey::Currency, std::move(data));
}

void UserCurrency::increaseGold(int64_t amount) { changeGold(addSaturated(m_gold, amount)); }

// The result may fall below zero: 50 gold less 80 is stored as -30.
void UserCurrency::decreaseGold(int64_t amount) { changeGold(subSaturated(m_gold, amount)); }

void UserCurrency::setGold(int64_t value) { changeGold(value); }

// Spending everything is allowed: with 100 gold, 100 leaves 0 and passes, while 101 leaves -1 and
// fails.
bool UserCurrency::canDecreaseGold(int64_t amount) const { return subSaturated(m_gold, amount) >= 0; }

void UserCurrency::changeGold(int64_t target) {
    // The event carries the old and the new amount, so it has to be raised before m_gold is
    // overwritten; afterwards both would be the same.
    EventManagerEx::Invoke(EventManager::Allocate<UITextLerpEventArgs>()->Config(eTextLerpEvent::Gold, m_gold, target, false, {}));
    m_gold = target;
    // The markers are checked after the assignment, so a handler that compares prices with the
    // wallet reads the new gold.
    EventManagerEx::Invoke(EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(
        eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None));
    GameServices::playSound({kGoldSound, SoundType::SE, 0.0f, 0.0f, false, 3});
    GameServices::setUserPropertyGold(m_gold);
    saveData();
}

void UserCurrency::increasePVPPoint(int32_t amount) { changePVPPoint(addSaturated(m_pvpPoint, amount)); }

void UserCurrency::decreasePVPPoint(int32_t amount) { changePVPPoint(subSaturated(m_pvpPoint, amount)); }

// Takes any value as it stands, negative ones included.
void UserCurrency::setPVPPoint(int32_t value) { changePVPPoint(value); }

bool UserCurrency::canDecreasePVPPoint(int32_t amount) const { return subSaturated(m_pvpPoint, amount) >= 0; }

void UserCurrency::changePVPPoint(int32_t target) {
    EventManagerEx::Invoke(
        EventManager::Allocate<UITextLerpEventArgs>()->Config(eTextLerpEvent::PVPPoint, m_pvpPoint, target, false, {}));
    m_pvpPoint = target;
    saveData();
}
