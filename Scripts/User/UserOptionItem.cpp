/*
 * Manages the bag of option items and one equipment slot per ability, where 0 means empty. Counts
 * live in a table-ordered vector found through an id index, while slots live in a map keyed by
 * ability. Changes to equipped items raise interface events and send player messages before the
 * module saves. Ad cool-downs are not kept here: they run in GameSchedulerManager, saveData reads
 * their start times from it, and setData creates them again.
 */
#include "Scripts/User/UserOptionItem.h"

#include <limits>
#include <string>

#include "Corvex/Debug/Console.h"

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserTimeSupport.h"

using UserModuleSupport::raise;
using UserModuleSupport::send;

namespace {
// The abilities that have a slot. m_equips gets exactly these keys, and equip and unequip do
// nothing for an ability that is not among them.
constexpr eAbilityType kAbilities[] = {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::BaitGrade,
                                       eAbilityType::Fish, eAbilityType::Sinker};

OptionItemTable* optionItems() { return UserModuleSupport::table<OptionItemTable>(eTable::OptionItem); }

const OptionItemRow* rowOf(int id) {
    auto* table = optionItems();
    // The existence check comes first, so an unknown id gives null without a call to getRow.
    return table && table->existRow(id) ? table->getRow(id) : nullptr;
}

// The double-pack ad cool-down of an item, while it runs.
const ScheduleWork* adsCoolDown(int id) {
    if (!GameSchedulerManager::initialized()) return nullptr;
    const ScheduleWork* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShopItem, id);
    // A finished cool-down counts as none, so saveData stops writing it.
    return work && !work->IsEnd() ? work : nullptr;
}

// Rebuilds a cool-down from its saved start. The length comes from the ads table at load time, so
// a changed interval also applies to cool-downs already saved: a start of 10:00 with 600 seconds
// is scheduled as exactly that pair.
void restoreAdsCoolDown(int id, const std::string& startText) {
    if (startText.empty() || !GameSchedulerManager::initialized()) return;
    const auto start = UserTimeSupport::parse(startText);
    if (!start) {
        Corvex::Console::error("UserOptionItem: item {0} has an unreadable ad cool-down start '{1}'", id, startText);
        return;
    }
    const auto* ads = UserTimeSupport::findRow<AdsSystemTable>(eTable::AdsSystem, static_cast<int>(eAdsSystem::ItemDouble));
    if (!ads || ads->intervalTime <= 0) return;
    GameSchedulerManager* set = GameSchedulerManager::instance();
    // Any work already held for this item is removed first, so loading again replaces the
    // cool-down.
    set->RemoveScheduleWork(eScheduler::AdsShopItem, id);
    set->CreateScheduler(eScheduler::AdsShopItem, id, *start, Engine::TimeSpan::fromSeconds(ads->intervalTime),
                         [](int) {}, false);
}

void raiseEquipped(eAbilityType type, int id) {
    raise<UIEquippedOptionItemLayoutGroupEventArgs>(eUIEquippedOptionItemLayoutGroupEvent::ChangeItemData, type, id);
}
}  // namespace

void UserOptionItem::initialize() {
    UserBase::initialize();
    m_items.clear();
    m_index.clear();
    if (auto* table = optionItems()) {
        for (const auto& row : table->rows()) {
            m_index.emplace(row.id, m_items.size());
            // maxCount is copied from the row here, and isMax compares against this copy.
            m_items.emplace_back(row.id, Item{0, row.maxCount, false});
        }
    }
    m_equips.clear();
    for (auto type : kAbilities) m_equips[type] = 0;
}

// The pointer stays valid until initialize rebuilds m_items; an unknown id gives null.
UserOptionItem::Item* UserOptionItem::find(int id) {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_items[it->second].second;
}

const UserOptionItem::Item* UserOptionItem::find(int id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_items[it->second].second;
}

int UserOptionItem::getCount(int id) const {
    const auto* item = find(id);
    return item ? item->count : 0;
}

bool UserOptionItem::isMax(int id) const {
    const auto* item = find(id);
    // An unknown id reports full, so a seller that checks this will not offer it.
    return !item || item->count >= item->maxCount;
}

bool UserOptionItem::isNewAcquired(int id) const {
    const auto* item = find(id);
    return item && item->isNewAcquired;
}

void UserOptionItem::setNewAcquired(int id, bool active) {
    // Does not save; the flag reaches the record with the next saveData.
    if (auto* item = find(id)) item->isNewAcquired = active;
}

bool UserOptionItem::isEquip(eAbilityType type) const {
    auto it = m_equips.find(type);
    return it != m_equips.end() && it->second > 0;
}

bool UserOptionItem::isEquip(int id) const { return abilityHolding(id) != eAbilityType::None; }

// Expects an item id above 0, since empty slots hold 0.
eAbilityType UserOptionItem::abilityHolding(int id) const {
    for (const auto& [type, equipped] : m_equips)
        if (equipped == id) return type;
    return eAbilityType::None;
}

// An empty slot still returns true with id 0; false means that the ability has no slot at all.
bool UserOptionItem::tryGetEquipIdByAbility(eAbilityType type, int& id) const {
    auto it = m_equips.find(type);
    if (it == m_equips.end()) {
        id = 0;
        return false;
    }
    id = it->second;
    return true;
}

bool UserOptionItem::tryGetEquipAbilityValue(eAbilityType type, float& value) const {
    // Set before the checks, so each failing path leaves -1 in value.
    value = -1.0f;
    auto it = m_equips.find(type);
    if (it == m_equips.end() || it->second <= 0) return false;
    const auto* row = rowOf(it->second);
    if (!row) return false;
    value = row->abilityValue;
    return true;
}

// Adds count to the bag, and a negative count takes away. Unknown ids are ignored.
void UserOptionItem::acquire(int id, int count) {
    auto* item = find(id);
    if (!item) return;
    // Counts saturate: a wrapped count would empty a full bag.
    int sum = 0;
    // The builtin returns true on overflow. Holding 2147483000 and adding 1000 would pass the int
    // limit, so the count becomes 2147483647.
    if (__builtin_add_overflow(item->count, count, &sum))
        sum = count > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    item->count = sum;
    const eAbilityType type = abilityHolding(id);
    // Only an equipped item is shown in play, so the events and the message are skipped for the
    // others, while the save happens either way.
    if (type != eAbilityType::None) {
        raiseEquipped(type, id);
        raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
        send<MsgUpdatePlayerItem>(id, item->count);
    }
    saveData();
}

void UserOptionItem::useItem(eAbilityType type) {
    auto it = m_equips.find(type);
    if (it == m_equips.end() || it->second <= 0) return;
    // Copied because unequip sets the slot to 0.
    const int id = it->second;
    auto* item = find(id);
    if (!item || item->count <= 0) return;
    --item->count;
    send<MsgUpdatePlayerItem>(id, item->count);
    // Using the last item empties the slot: a count of 1 drops to 0, the player message carries 0,
    // and unequip then tells the listeners.
    if (item->count > 0) raiseEquipped(type, id);
    else unequip(type);
    saveData();
}

bool UserOptionItem::equip(eAbilityType type, int id) {
    auto it = m_equips.find(type);
    if (it == m_equips.end()) return false;
    // The old item leaves through unequip, so listeners hear of its removal before the new id
    // arrives. Neither the id nor its count is checked here.
    if (it->second > 0) unequip(type);
    m_equips[type] = id;
    raise<UIOptionItemLayoutGroupEventArgs>(eUIOptionItemLayoutGroupEvent::RefreshByType, type, 0);
    raiseEquipped(type, id);
    send<MsgUpdatePlayerEquipItem>(type, id);
    send<MsgUpdatePlayerItemEffect>(type);
    saveData();
    return true;
}

void UserOptionItem::unequip(eAbilityType type) {
    auto it = m_equips.find(type);
    if (it == m_equips.end() || it->second <= 0) return;
    const int old = it->second;
    // Cleared before the events go out, so a listener that asks for the slot already finds it
    // empty. The events carry the old id, the equip message carries 0.
    it->second = 0;
    raise<UIOptionItemLayoutGroupEventArgs>(eUIOptionItemLayoutGroupEvent::RefreshById, type, old);
    raiseEquipped(type, old);
    send<MsgUpdatePlayerEquipItem>(type, 0);
    send<MsgUpdatePlayerItemEffect>(type);
    saveData();
}

// True when at least one item could be bought for an ability whose slot is empty: the gold covers
// its price and its count is below the maximum.
bool UserOptionItem::canAcquires() const {
    const auto& wallet = User::instance().userCurrency();
    for (const auto& [id, item] : m_items) {
        const auto* row = rowOf(id);
        if (!row) continue;
        if (isEquip(row->eAbilityType)) continue;
        if (!m_equips.count(row->eAbilityType)) continue;  // None holds nothing
        if (wallet.canDecreaseGold(row->price) && item.count < item.maxCount) return true;
    }
    return false;
}

void UserOptionItem::resetData() {
    for (auto& [type, id] : m_equips) id = 0;
    for (auto& [id, item] : m_items) item.count = 0;
}

void UserOptionItem::syncScheduler() {
    auto* manager = GameSchedulerManager::instance();
    if (!manager) return;
    manager->SyncSchedulerWorks(eScheduler::AdsShopItem);
    manager->SyncSchedulerTimes(eScheduler::AdsShopItem);
}

void UserOptionItem::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserOptionItemData::Data*>(record);
    if (!data) return;
    // Clears counts and slots first, so items missing from the record end at 0 and not at their
    // former count.
    resetData();
    for (const auto& stored : data->items) {
        auto* item = find(stored.tableId);
        if (!item) continue;
        item->isNewAcquired = stored.isNewAcquired;
        item->count = stored.count;
        // An equipped mark with no items left is ignored, matching useItem, which empties the slot
        // at 0. If two stored items share an ability, the later one takes the slot.
        if (stored.count > 0 && stored.isEquip) {
            const auto* row = rowOf(stored.tableId);
            if (row && m_equips.count(row->eAbilityType)) m_equips[row->eAbilityType] = stored.tableId;
        }
    }
    for (const auto& coolDown : data->adsCoolDowns)
        if (find(coolDown.tableId)) restoreAdsCoolDown(coolDown.tableId, coolDown.startTime);
    // Comes last so that the cool-downs just restored are included.
    syncScheduler();
}

void UserOptionItem::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserOptionItemData::Data>();
    for (const auto& [id, item] : m_items) {
        // The equipped mark is worked out from the slots, as Item has no such field.
        data->items.push_back({id, item.count, isEquip(id), item.isNewAcquired});
        // The start time is stored, not the time left, so the record stays correct while the app
        // is closed.
        if (const ScheduleWork* coolDown = adsCoolDown(id))
            data->adsCoolDowns.push_back({id, UserTimeSupport::toText(coolDown->StartTime())});
    }
    writeRecord(eUserDataKey::OptionItem, std::move(data));
}
