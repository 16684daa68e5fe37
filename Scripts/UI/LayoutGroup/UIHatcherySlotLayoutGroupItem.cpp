/*
 * Draws one hatchery slot as empty, growing or ready, and evolves its creature when a ready tile
 * is tapped. Create data brings the slot in; refresh derives the state from the creature's type id
 * and its growth schedule, and a per-frame routine moves gauge and clock until the schedule ends.
 * A tap is accepted only in the ready state and turns an egg into a baby, or a baby into a random
 * fish for the aquarium. Both evolve steps work on a creature uid and finish by way of an event
 * that rebuilds the whole strip, so they touch no tile.
 */
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroupItem.h"

#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelperRandom.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Fishing/FishCreature.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Scene/Hatchery/HatcherySceneSupport.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIEvolveFishWindow/UIEvolveFishWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCatalog.h"

namespace {
const Engine::TemplateFields<UIHatcherySlotLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIHatcherySlotLayoutGroupItem>("UIHatcherySlotLayoutGroupItem")
        .field("m_imgIcon", &UIHatcherySlotLayoutGroupItem::m_imgIcon)
        .field("m_imgGaugeBg", &UIHatcherySlotLayoutGroupItem::m_imgGaugeBg)
        .field("m_imgGauge", &UIHatcherySlotLayoutGroupItem::m_imgGauge)
        .field("m_rectPanel", &UIHatcherySlotLayoutGroupItem::m_rectPanel)
        .field("m_cvBlink", &UIHatcherySlotLayoutGroupItem::m_cvBlink)
        .field("m_objTimePanel", &UIHatcherySlotLayoutGroupItem::m_objTimePanel)
        .field("m_textRemainTime", &UIHatcherySlotLayoutGroupItem::m_textRemainTime)
        .field("m_objTouchFinger", &UIHatcherySlotLayoutGroupItem::m_objTouchFinger)
        .method("onClick", &UIHatcherySlotLayoutGroupItem::onClick);

// Null means that no growth is running for this creature: its uid is not positive, the manager is
// not up, or it has no entry. refresh treats null like a finished schedule, so such a creature
// counts as ready.
Schedule* growthSchedule(int creatureUID) {
    if (creatureUID <= 0 || !HatcheryScheduleManager::initialized()) return nullptr;
    const auto& schedules = HatcheryScheduleManager::instance()->creatureSchedules();
    auto it = schedules.find(creatureUID);
    return it == schedules.end() ? nullptr : it->second.get();
}

const CreatureRow* creatureRow(int id) { return HudSupport::row<CreatureTable>(eTable::Creature, id); }

void ask(std::function<void()> yes) {
    GameMsgManager::send<MsgYesNoMessageWindow>(StringHelper::get(UIHatcherySlotLayoutGroupItem::kTextAskEvolve),
                                                std::move(yes), nullptr, nullptr, false, false, 0, 0.0f);
}
}  // namespace

void UIHatcherySlotLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    object()->setTag(kTutorialTag);
    if (auto* data = dynamic_cast<UIHatcherySlotLayoutGroupItemCreateData*>(createData)) refreshByData(*data);
}

// The data must carry a slot, because its creature uid is read before refresh makes its own test.
void UIHatcherySlotLayoutGroupItem::refreshByData(const UIHatcherySlotLayoutGroupItemCreateData& createData) {
    m_slotId = createData.slotId;
    m_hatcherySlot = createData.hatcherySlot;
    // A routine from earlier data follows the old creature's uid, so it is stopped before another
    // may start.
    stopAllRoutines();
    // An inactive tile starts no routine; refresh still gives it the gauge and time of this
    // moment.
    if (growthSchedule(m_hatcherySlot->creatureUID) && object()->activeInHierarchy())
        startRoutine(coGrowth(Engine::Ref<UIHatcherySlotLayoutGroupItem>(this)));
    refresh();
}

void UIHatcherySlotLayoutGroupItem::refresh() {
    if (!m_hatcherySlot) return;
    const UserHatchery::HatcherySlot& slot = *m_hatcherySlot;
    Engine::Image* icon = m_imgIcon.get();
    // No creature in the slot: everything the other states switch on is switched off, and the
    // cleared ready flag makes onClick ignore the tile.
    if (slot.creatureTypeById < 1) {
        if (icon) {
            icon->setSprite(std::shared_ptr<Engine::Sprite>());
            HudSupport::setActive(icon->object(), false);
        }
        HudSupport::setActive(m_imgGaugeBg, false);
        HudSupport::setActive(m_objTimePanel, false);
        HudSupport::setActive(m_objTouchFinger, false);
        setBlink(false);
        m_isGrowthComplete = false;
        return;
    }
    const CreatureRow* row = creatureRow(slot.creatureTypeById);
    if (!row) Corvex::Console::error("UIHatcherySlotLayoutGroupItem: creature {0} is not in the table", slot.creatureTypeById);
    if (icon) {
        HudSupport::setSprite(icon, row ? row->iconName : std::string());
        HudSupport::setActive(icon->object(), true);
    }
    HudSupport::setActive(m_imgGaugeBg, true);
    // Still growing. The values set here are a single snapshot; coGrowth keeps them moving.
    if (Schedule* growth = growthSchedule(slot.creatureUID); growth && !growth->isDone()) {
        setBlink(false);
        m_isGrowthComplete = false;
        if (Engine::Image* gauge = m_imgGauge.get()) gauge->setFillAmount(growth->elapsedRatio());
        if (Engine::Text* time = m_textRemainTime.get()) time->setText(TimeHelper::timeSpan_MMSS(growth->remainingTime()));
        HudSupport::setActive(m_objTimePanel, true);
        HudSupport::setActive(m_objTouchFinger, false);
        return;
    }
    // Reached when the schedule is done or absent. This flag is what opens onClick.
    m_isGrowthComplete = true;
    if (Engine::Image* gauge = m_imgGauge.get()) gauge->setFillAmount(1.0f);
    setBlink(true);
    HudSupport::setActive(m_objTimePanel, false);
    HudSupport::setActive(m_objTouchFinger, true);
}

void UIHatcherySlotLayoutGroupItem::setBlink(bool on) {
    Engine::CanvasGroup* blink = m_cvBlink.get();
    if (!blink) return;
    // The blink loops without end, so the old tween has to be killed; otherwise a second call
    // would stack another on the same group. Alpha returns to 0 because the kill may catch it
    // halfway.
    Engine::Tweens::kill(blink);
    blink->setAlpha(0.0f);
    if (on) TweenHelper::fadeCanvasGroup(blink, 0.0f, kBlinkAlpha, 1.0f).setLoops(-1, Engine::LoopType::Yoyo);
}

// Takes a Ref instead of using this, since the tile may vanish between two frames. The uid is read
// once, which holds because refreshByData stops the routine whenever the tile gets new data.
Engine::Routine UIHatcherySlotLayoutGroupItem::coGrowth(Engine::Ref<UIHatcherySlotLayoutGroupItem> self) {
    UIHatcherySlotLayoutGroupItem* tile = self.get();
    if (!tile || !tile->m_hatcherySlot) co_return;
    const int uid = tile->m_hatcherySlot->creatureUID;
    if (!growthSchedule(uid)) co_return;
    tile->setBlink(false);
    tile->m_isGrowthComplete = false;
    // The tile is fetched again after every wait; a null ends the routine without touching a
    // widget.
    while ((tile = self.get()) != nullptr) {
        Schedule* growth = growthSchedule(uid);
        if (!growth || growth->isDone()) {
            // refresh finds the same finished or missing schedule and switches the tile to ready,
            // with full gauge, blink and finger.
            tile->refresh();
            co_return;
        }
        if (Engine::Image* gauge = tile->m_imgGauge.get()) gauge->setFillAmount(growth->elapsedRatio());
        if (Engine::Text* time = tile->m_textRemainTime.get())
            time->setText(TimeHelper::timeSpan_MMSS(growth->remainingTime()));
        co_await Engine::nextFrame();
    }
}

void UIHatcherySlotLayoutGroupItem::onClick() {
    if (!m_hatcherySlot || m_hatcherySlot->creatureTypeById < 1 || !m_isGrowthComplete) return;
    const int uid = m_hatcherySlot->creatureUID;
    switch (m_hatcherySlot->creatureType) {
        case eCreatureType::Baby: {
            User& user = User::instance();
            if (!user.isInitialized()) return;
            // Turning a baby into a fish needs one free place in the aquarium, so a full one is
            // reported before the question is asked.
            if (!user.userAquarium().canAddFish(kAquariumId, 1)) {
                if (GameUIManager* ui = HudSupport::ui())
                    ui->openToastWindow(StringHelper::get(kTextAquariumFull), nullptr, 1.0f, true);
                return;
            }
            // Captures the uid by value and not the tile, which a rebuild of the strip may remove
            // while the question is open.
            ask([uid] { evolveToFish(uid); });
            return;
        }
        case eCreatureType::Egg:
            if (FishingFlow::tutorialRunning()) {
                // During the tutorial the egg evolves without a question. The event raised inside
                // may remove this tile, so nothing after it reads a member.
                evolveToBaby(uid);
                FishingFlow::tutorial(kEggTutorial);
                return;
            }
            ask([uid] { evolveToBaby(uid); });
            return;
        default:
            return;
    }
}

void UIHatcherySlotLayoutGroupItem::evolveToBaby(int creatureUID) {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    if (HatcherySceneSupport::isHatcheryScene()) {
        HatcheryFieldMap* map = HatcherySceneSupport::fieldMap();
        std::optional<Engine::Vector3> at;
        // The position must be read before removeCreature takes the egg off the map; the baby then
        // appears in the same place. If the map has no such creature, at stays empty.
        if (FishCreature* creature = map ? map->getCreature(creatureUID) : nullptr) at = creature->transform()->position();
        if (map) map->removeCreature(creatureUID);
        const UserHatchery::HatcherySlot* baby = user.userHatchery().evolveBaby(creatureUID);
        // Only a successful evolve puts a creature back on the map.
        if (baby && map) map->addCreature(*baby, at);
        GameServices::logEvent(eAnalyticsEvent::EventEvolveBaby);
    } else {
        user.userHatchery().evolveBaby(creatureUID);
    }
    // Raised after the module has changed, since the strip rebuilds from the module.
    HudSupport::raise<UIHatcherySlotLayoutGroupRefreshEvent>();
}

void UIHatcherySlotLayoutGroupItem::evolveToFish(int creatureUID) {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    // Asked again at the yes: the aquarium may have filled while the question was open.
    if (!user.userAquarium().canAddFish(kAquariumId, 1)) {
        if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kTextAquariumFull), nullptr, 1.0f, true);
        return;
    }
    // The creature leaves both the map, if there is one, and the hatchery module before the strip
    // is rebuilt, so the new tiles no longer show it.
    if (HatcheryFieldMap* map = HatcherySceneSupport::fieldMap()) map->removeCreature(creatureUID);
    user.userHatchery().removeCreature(creatureUID);
    std::vector<int> ids;
    if (const auto* table = UserModuleSupport::table<FishTable>(eTable::Fish))
        for (const auto& row : *table)
            if (row.active && row.fishType == eFishType::Fish) ids.push_back(row.id);
    HudSupport::raise<UIHatcherySlotLayoutGroupRefreshEvent>();
    if (ids.empty()) {
        Corvex::Console::error("UIHatcherySlotLayoutGroupItem: no active fish to evolve into");
        return;
    }
    // Drawn once and kept, so that aquarium, catalog and window all get the same fish.
    const int fishId = Corvex::SystemHelperRandom::pickRand(ids);
    user.userAquarium().addFish(kAquariumId, fishId);
    user.userCatalog().addFish(fishId);
    UIEvolveFishWindowCreateData data;
    data.fishId = fishId;
    if (GameUIManager* ui = HudSupport::ui()) ui->openEvolveFishWindow(data);
    // Comes after addFish, so a listener that reads the aquarium count finds the new fish
    // included.
    HudSupport::raise<UIHatcheryRefreshAquariumCountEventArgs>();
    GameServices::logEvent(eAnalyticsEvent::EventEvolveFish);
}

void UIHatcherySlotLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        stopAllRoutines();
        // The endless blink would otherwise go on running on the group after the tile is disposed.
        if (Engine::CanvasGroup* blink = m_cvBlink.get()) Engine::Tweens::kill(blink);
        m_hatcherySlot.reset();
    }
    UILayoutGroupItem::Dispose(disposing);
}
