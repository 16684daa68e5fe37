/*
 * Turns the state of the player model into a badge that is on or off. Small predicates each read
 * one condition, isShow picks the predicate for a marker type or joins several with "or", and
 * checkAndShow applies the answer to the badge's own object. Code that changes one of these
 * conditions has to raise a marker event afterwards, or badges already on screen keep their old
 * state.
 */
#include "Scripts/UI/NotifiMarker/UINotifiMarker.h"

#include <utility>

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Social/SocialPlatformType.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Services/ISocialLogin.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserModules.h"

namespace {
// Null covers both a missing table and an unknown id; map and fishnet take it as nothing to show.
template <class Table>
const typename Table::Row* findRow(eTable key, int id) {
    const auto* table = UserModuleSupport::table<Table>(key);
    if (!table || !table->existRow(id)) return nullptr;
    return table->getRow(id);
}

bool bossQuest(const User& u) { return u.userBossQuest().isHunted(); }
bool summon(const User& u) { return u.userSummon().canSummon(); }
bool boat(const User& u) { return u.userBoat().canAcquires(); }
bool crew(const User& u) { return u.userCrew().canAcquires(); }
bool optionItem(const User& u) { return u.userOptionItem().canAcquires(); }

bool costume(const User& u) {
    for (const auto& [id, item] : u.userCostume().getEnumerator())
        if (item.isNewAcquired) return true;
    return false;
}

bool map(const User& u) {
    // A map acquired but not yet entered is enough in every game type; the checks after the loop
    // concern the event map alone.
    for (const auto& [id, m] : u.userMap().getEnumerator())
        if (m.isAcquired && !m.isEntry) return true;
    auto* flow = GameServices::gameFlow();
    if (!flow || flow->gameType() != eGameType::Single) return false;
    const UserEventMap& eventMap = u.userEventMap();
    // Goes on with 0 or 1 admissions and stops at 2. The badge then depends on the catalog holding
    // the fish that opens the map.
    if (eventMap.admissionCount() > 1) return false;
    const auto* row = findRow<EventMapTable>(eTable::EventMap, eventMap.admissionEventMapId());
    return row && u.userCatalog().containFish(row->openConditionFishId);
}

bool upgrade(const User& u) {
    return u.userRod().canUpgrade() || u.userReel().canUpgrade() || u.userFishLine().canUpgrade();
}

// The capacity comes from the row of the boat equipped now: with a carry of 20, a count of 19
// keeps the badge off and 20 turns it on.
bool fishnet(const User& u) {
    const auto* row = findRow<BoatTable>(eTable::Boat, u.userBoat().equipId());
    return row && u.userCarry().count() >= row->carry;
}

// Needs fish in the current aquarium and no work left in the fish-end scheduler: a work count of 1
// hides the badge, 0 shows it. A missing manager or scheduler hides it too, instead of passing for
// a count of 0.
bool aquarium(const User& u) {
    if (u.userAquarium().isFishEmpty(u.userInfo().curAquariumId())) return false;
    if (!GameSchedulerManager::initialized()) return false;
    auto* schedulers = GameSchedulerManager::instance();
    if (!schedulers->GetScheduler(eScheduler::AquariumFishEnd)) return false;
    return schedulers->GetScheduleWorkCount(eScheduler::AquariumFishEnd) < 1;
}

bool facebook() {
    const ISocialLogin* login = GameServices::socialLogin();
    const bool loggedIn = login && login->isLoggedIn(static_cast<int>(Corvex::ePlatform::FaceBook));
    return !loggedIn;
}

// Reads the first slot only; the empty test has to come first because begin() of an empty
// container must not be dereferenced.
bool mating(const User& u) {
    const auto& slots = u.userHatchery().matingSlots();
    return !slots.empty() && slots.begin()->second.matingComplete;
}

bool hatchery(const User& u) {
    if (mating(u)) return true;
    const auto* timers =
        HatcheryScheduleManager::initialized() ? &HatcheryScheduleManager::instance()->creatureSchedules() : nullptr;
    // An acquired slot with a creature counts as ready once no timer is listed under the
    // creature's UID. Without the schedule manager there are no timers, so every such slot counts.
    for (const auto& [index, slot] : u.userHatchery().hatcherySlots()) {
        if (!slot.isAcquired || slot.creatureTypeById <= 0) continue;
        if (!timers || timers->find(slot.creatureUID) == timers->end()) return true;
    }
    return false;
}

bool survival(const User& u) {
    const UserSurvival& s = u.userSurvival();
    // Three states show the badge by themselves, while None and Playing depend on a further check.
    // A value outside the cases falls through to false.
    switch (s.status()) {
        case UserSurvival::eStatus::isEnableNewEvent:
        case UserSurvival::eStatus::FinalReward:
        case UserSurvival::eStatus::Fail: return true;
        case UserSurvival::eStatus::None: return s.isEnableNewEvent();
        case UserSurvival::eStatus::Playing: return s.isClearRound();
    }
    return false;
}

bool seasonPass(const User& u) { return u.userSeasonPass().isPlaying() && u.userSeasonPass().isHaveRewardToReceive(); }
}  // namespace

// No value and false differ: no value leaves the badge as it is, false hides it. The range test
// takes SeasonPass as the highest value, so a type added after it needs a new bound.
std::optional<bool> UINotifiMarker::isShow(eNotifiMarker type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value > static_cast<int>(eNotifiMarker::SeasonPass)) return std::nullopt;
    if (type == eNotifiMarker::None || type == eNotifiMarker::Friend) return false;
    const User& u = User::instance();
    // Stands before every read of a user module. It also keeps the Facebook badge hidden until the
    // user is initialized, though that predicate reads no user data.
    if (!u.isInitialized()) return false;
    switch (type) {
        // Book and Equipment combine conditions that also have badges of their own. A CheckAndShow
        // event for Boat does not reach an Equipment badge, so that one needs its own event or
        // CheckAndShowAll.
        case eNotifiMarker::Book: return bossQuest(u) || map(u) || summon(u);
        case eNotifiMarker::Equipment: return crew(u) || boat(u) || optionItem(u) || costume(u);
        case eNotifiMarker::Upgrade: return upgrade(u);
        case eNotifiMarker::Fishnet: return fishnet(u);
        case eNotifiMarker::Aquarium: return aquarium(u);
        case eNotifiMarker::Facebook: return facebook();
        case eNotifiMarker::Boat: return boat(u);
        case eNotifiMarker::Crew: return crew(u);
        case eNotifiMarker::OptionItem: return optionItem(u);
        case eNotifiMarker::BossQuest: return bossQuest(u);
        case eNotifiMarker::Summon: return summon(u);
        case eNotifiMarker::Map: return map(u);
        case eNotifiMarker::Ranking: return u.userProfile().needOpenRankingWindow;
        case eNotifiMarker::Costume: return costume(u);
        case eNotifiMarker::Hatchery: return hatchery(u);
        case eNotifiMarker::Mating: return mating(u);
        case eNotifiMarker::Survival: return survival(u);
        case eNotifiMarker::SeasonPass: return seasonPass(u);
        default: return false;
    }
}

void UINotifiMarker::awake() {
    using Corvex::Events::EventManager;
    // The subscriptions last from awake to onDestroy, whatever the visibility, because
    // checkAndShow switches off the badge's own object and a hidden badge must still hear the
    // event that brings it back.
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUINotifiMarkerEvent::CheckAndShow, this, &UINotifiMarker::onEvent));
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUINotifiMarkerEvent::CheckAndShowAll, this, &UINotifiMarker::onEvent));
    checkAndShow(m_markerType);
}

void UINotifiMarker::onDestroy() {
    using Corvex::Events::EventManager;
    m_subscriptions.clear();
}

void UINotifiMarker::onEvent(UINotifiMarkerEventArgs& args) {
    // The event for all ignores args.markerType; the single one must match this badge's type
    // exactly.
    if (args.type == eUINotifiMarkerEvent::CheckAndShowAll) checkAndShow(m_markerType);
    else if (args.type == eUINotifiMarkerEvent::CheckAndShow && args.markerType == m_markerType)
        checkAndShow(m_markerType);
}

void UINotifiMarker::checkAndShow(eNotifiMarker type) {
    std::optional<bool> show = isShow(type);
    if (!show) return;
    // Left alone when unchanged.
    ExtensionHelper::setActive(object(), *show);
}

namespace {
const Engine::TemplateFields<UINotifiMarker> kTemplateFields =
    Engine::TemplateFields<UINotifiMarker>("UINotifiMarker").field("m_markerType", &UINotifiMarker::m_markerType);
}  // namespace
