/*
 * Turns a touch by the hook or boat into a chest in the player's list, and brings the floating
 * chest back later. onTriggerEnter filters by tag and calls acquire, which draws the reward, tries
 * to add the chest, then hides it, reports it and schedules the respawn. The field map passed to
 * initialize supplies the key for that work, so initialize must come before the first pick-up for
 * the key to name the map.
 */
#include "Scripts/Fishing/Chest.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/ProbabilityHelper.h"
#include "Corvex/Helper/SystemRandom.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IChestScreens.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Fishing/FieldMap.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserChest.h"

void Chest::awake() {
    Corvex::Console::check(m_chestId > 0, "Chest on {0} has no chest id", object()->name());
    Corvex::Console::check(m_root.get() != nullptr, "Chest on {0} has no root", object()->name());
    // Taken once here, so the chest must already be in place; respawn returns it to this spot even
    // if it has moved since.
    m_defaultPos = transform()->position();
}

void Chest::initialize(FieldMap* fieldMap) { m_fieldMap = Engine::Ref<FieldMap>(fieldMap); }

void Chest::onTriggerEnter(Engine::Collider& other) {
    Engine::Object* o = other.object();
    if (!o || !(o->compareTag("Hook") || o->compareTag("Boat"))) return;
    Corvex::Console::trace("TriggerEnter : Chest");
    acquire();
}

// Weighs the rows by probability, then looks the chosen id up again to read its item. Both outputs
// are zeroed first, so a false result leaves 0 and 0. Equal bounds skip the random draw: 3 and 3
// give 3, while 2 and 5 give 2, 3 or 4.
bool Chest::pickReward(int chestId, int& itemId, int& count) {
    itemId = 0;
    count = 0;
    const ChestContentsTable* table = nullptr;
    try {
        table = GameTableManager::instance().getTable<ChestContentsTable>(eTable::ChestContents);
    } catch (const std::exception& e) {
        // A table that cannot be fetched is logged and treated like a chest without contents, so
        // the exception does not reach the trigger callback.
        Corvex::Console::exception(e);
        return false;
    }
    const auto& rows = table->getRows(chestId);
    if (rows.empty()) return false;
    Corvex::ProbabilityHelper::Selector selector;
    for (const ChestContentsRow* row : rows) selector.add(row->id, static_cast<float>(row->probability));
    const int picked = selector.selectId();
    for (const ChestContentsRow* row : rows) {
        if (row->id != picked) continue;
        itemId = row->itemId;
        // Bounds the wrong way round are a data error: the lower one is given.
        count = row->rewardMax > row->rewardMin ? Corvex::SystemRandom::range(row->rewardMin, row->rewardMax)
                                                : row->rewardMin;
        return true;
    }
    return false;
}

void Chest::acquire() {
    // Runs before the lookup and the full-list test, so the tutorial step is asked for even when
    // the pick-up then fails.
    if (IChestTutorial* tutorial = ServiceSlot<IChestTutorial>::current()) tutorial->runTutorial(eTutorial::Chest);
    const ChestRow* row = nullptr;
    try {
        row = GameTableManager::instance().getRow<ChestRow>(eTable::Chest, m_chestId);
    } catch (const std::exception& e) {
        // Falls through with row still null, which the next test turns into an early return.
        Corvex::Console::exception(e);
    }
    if (!row || row->chestType == eChestType::None) {
        Corvex::Console::error("ChestType is None");
        return;
    }
    int itemId = 0, count = 0;
    // The draw comes before the list is tested. When the list is full the result is dropped, and
    // the next touch draws again.
    pickReward(row->id, itemId, count);
    int chestUid = 0;
    // On success chestUid holds the chest's id in the player's list, needed below for the chest
    // row. On failure the return comes before setActive(false), so the chest stays on the field.
    if (!User::instance().userChest().acquireChest(row->id, chestUid, itemId, count)) {
        Corvex::Events::EventManagerEx::Invoke(Corvex::Events::EventManager::Allocate<UITriggerTextPopEventArgs>()->Config(
            eTriggerText::Common, StringHelper::get(kFullTextId)));
        FishingAssets::playSound(kFullSound);
        return;
    }
    const Engine::Vector3 pos = transform()->position();
    object()->setActive(false);
    GameServices::logEvent(row->chestType == eChestType::Silver ? "EventGetSilverChest" : "EventGetGoldChest");
    if (IChestRow* chestRow = ServiceSlot<IChestRow>::current()) chestRow->addChestRowItem(chestUid, row->id, pos);
    if (Engine::Object* effect = FishingAssets::popEffect(ePool::ChestGetEffect)) effect->transform()->setPosition(pos);

    const FieldMap* map = m_fieldMap.get();
    // Chests without a map share key 0 and differ by uid alone.
    const int mapKey = map ? map->mapKey() : 0;
    const int uid = m_uid;
    // The work may run after this chest is gone, so it holds a Ref and plain copies of the keys
    // instead of this. With the default m_respawnTime of 60 it falls due a minute after the
    // pick-up.
    Engine::Ref<Chest> self(this);
    GameSchedulerManager::instance()->CreateScheduler(
        eScheduler::RespawnChest, FieldMap::respawnWorkKey(mapKey, uid), Engine::TrustedClock::now(),
        Engine::TimeSpan::fromSeconds(m_respawnTime), [self, mapKey, uid](int) {
            // The chest of the map shown now, when the map was rebuilt since the pick-up.
            Chest* chest = FieldMap::findLiveChest(mapKey, uid);
            // No live chest was found under the key, so the one picked up is used if it still
            // exists; otherwise nothing respawns.
            if (!chest) chest = self.get();
            if (chest) chest->respawn();
        });
    FishingAssets::playSound(kGetSound);
}

void Chest::respawn() {
    transform()->setPosition(m_defaultPos);
    object()->setActive(true);
}

namespace {
const Engine::TemplateFields<Chest> kChestFields = Engine::TemplateFields<Chest>("Chest")
                                                       .field("m_uid", &Chest::m_uid)
                                                       .field("m_chestId", &Chest::m_chestId)
                                                       .field("m_respawnTime", &Chest::m_respawnTime)
                                                       .setter<Engine::Object*>("m_root", [](Chest& c, Engine::Object* o) { c.m_root = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); });
}  // namespace
