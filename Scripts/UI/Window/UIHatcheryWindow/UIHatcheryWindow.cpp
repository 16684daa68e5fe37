/*
 * Lets the player pair two fish, pay for a mating, watch it count down and turn the result into an
 * egg. Clicks on grid cells and mate slots arrive as events and go through onHatcheryEvent to the
 * two click handlers, which change the mate slots; a link to a cell marks a fish still in the
 * aquarium, no link one held by the mating slot. After a change, refresh picks the panels and
 * buttons from the stored mating state, and the scroller is rebuilt when fish enter or leave the
 * aquarium here. The countdown routine calls refresh when the schedule ends.
 */
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryWindow.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"
#include "Scripts/UI/Scroll/UIHatcheryFishScrollController.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryMateFish.h"
#include "Scripts/UI/Scene/Hatchery/HatcherySceneSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIHatcheryWindow> kTemplateFields =
    Engine::TemplateFields<UIHatcheryWindow>("UIHatcheryWindow")
        .base<UIGameWindow>()
        .field("m_objInfoPanel", &UIHatcheryWindow::m_objInfoPanel)
        .field("m_objFishEggPanel", &UIHatcheryWindow::m_objFishEggPanel)
        .field("m_textRemainTime", &UIHatcheryWindow::m_textRemainTime)
        .field("m_textAquariumCount", &UIHatcheryWindow::m_textAquariumCount)
        .field("m_textMatePrice", &UIHatcheryWindow::m_textMatePrice)
        .field("m_btnMate", &UIHatcheryWindow::m_btnMate)
        .field("m_cvMateButton", &UIHatcheryWindow::m_cvMateButton)
        .field("m_btnMakeEgg", &UIHatcheryWindow::m_btnMakeEgg)
        .field("m_cvMakeEggButton", &UIHatcheryWindow::m_cvMakeEggButton)
        .field("m_mateFish_1", &UIHatcheryWindow::m_mateFish_1)
        .field("m_mateFish_2", &UIHatcheryWindow::m_mateFish_2)
        .field("m_scrollController", &UIHatcheryWindow::m_scrollController)
        .method("onMateClick", &UIHatcheryWindow::onMateClick)
        .method("onMakeEggClick", &UIHatcheryWindow::onMakeEggClick);

using Corvex::Events::BaseEventArgs;
using Corvex::Events::EventManager;

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
void setButton(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::CanvasGroup>& group, bool on) {
    if (Engine::Button* b = button.get()) b->setInteractable(on);
    if (Engine::CanvasGroup* g = group.get()) g->setAlpha(on ? 1.0f : 0.5f);
}
// Borrowed pointer, null when no mating is scheduled or the manager is not up; look it up again
// after a wait instead of keeping it.
Schedule* matingSchedule(int matingSlotId) {
    if (!HatcheryScheduleManager::initialized()) return nullptr;
    const auto& schedules = HatcheryScheduleManager::instance()->matingSchedules();
    auto it = schedules.find(matingSlotId);
    return it == schedules.end() ? nullptr : it->second.get();
}
void toast(int stringId) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(stringId), nullptr, 1.0f, true);
}
int fishIdOf(const Engine::Ref<UIHatcheryMateFish>& mate) { return mate ? mate->fishId() : 0; }
}  // namespace

void UIHatcheryWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // A second initialize would otherwise subscribe again and handle each click twice, which would
    // choose a fish and at once take it out.
    m_subscriptions.clear();
    m_subscriptions.push_back(EventManager::subscribe(eUIHatcheryFishCellViewEvent::Click, this, &UIHatcheryWindow::onHatcheryEvent));
    m_subscriptions.push_back(EventManager::subscribe(eUIHatcheryMateFishEvent::Click, this, &UIHatcheryWindow::onHatcheryEvent));
    if (UIHatcheryFishScrollController* scroller = m_scrollController.get()) scroller->initialize();
    else Corvex::Console::error("UIHatcheryWindow: no fish scroller");
    User& user = User::instance();
    // Without the player model the window stays open, but its slots, panels and countdown are not
    // set up.
    if (!user.isInitialized()) {
        Corvex::Console::error("UIHatcheryWindow: the player model is not loaded");
        return;
    }
    const auto& slots = user.userHatchery().matingSlots();
    const auto it = slots.find(kMatingSlotId);
    const int stored1 = it == slots.end() ? 0 : it->second.fishId_1;
    const int stored2 = it == slots.end() ? 0 : it->second.fishId_2;
    // Fish already in the mating slot are shown without a cell; the null link later tells
    // onMateFishClick to return them to the aquarium.
    if (UIHatcheryMateFish* m = m_mateFish_1.get()) m->setData(kMatingSlotId, stored1, nullptr);
    if (UIHatcheryMateFish* m = m_mateFish_2.get()) m->setData(kMatingSlotId, stored2, nullptr);
    refresh();
    startCountdown();
    // A mating needs two fish, so the tutorial is requested only from a count of 2 up.
    if (user.userAquarium().getFishcount(kAquariumId) > 1) FishingFlow::tutorial(kMateTutorial);
}

void UIHatcheryWindow::refresh() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    UserHatchery& hatchery = user.userHatchery();
    // Completion is tested before the schedule, so a finished mating offers its egg even if its
    // schedule is still listed.
    if (hatchery.isMatingComplete(kMatingSlotId)) {
        HudSupport::setActive(m_objInfoPanel, false);
        HudSupport::setActive(m_objFishEggPanel, true);
        setButton(m_btnMakeEgg, m_cvMakeEggButton, true);
        setText(m_textRemainTime, StringHelper::get(kTextMatingDone));
    } else {
        setButton(m_btnMakeEgg, m_cvMakeEggButton, false);
        if (matingSchedule(kMatingSlotId)) {
            HudSupport::setActive(m_objInfoPanel, false);
            HudSupport::setActive(m_objFishEggPanel, true);
        } else {
            HudSupport::setActive(m_objInfoPanel, true);
            HudSupport::setActive(m_objFishEggPanel, false);
            // Ids 12 and 0 leave the button off; it takes a fish in both slots.
            setButton(m_btnMate, m_cvMateButton, fishIdOf(m_mateFish_1) > 0 && fishIdOf(m_mateFish_2) > 0);
            // The shown 0 matches onMateClick, which takes no gold while a tutorial runs.
            setText(m_textMatePrice, FishingFlow::tutorialRunning()
                                         ? std::string("0")
                                         : ExtensionHelper::intComma(UserTimeSupport::commonInt(eCommon::MatingPrice)));
        }
    }
    refreshAquariumCount();
}

void UIHatcheryWindow::refreshAquariumCount() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    const int aquariumId = user.userInfo().curAquariumId();
    setText(m_textAquariumCount, HudSupport::countText(user.userAquarium().getFishcount(aquariumId),
                                                       user.userAquarium().getSlotCount(aquariumId)));
    HudSupport::raise<UIHatcheryRefreshAquariumCountEventArgs>();
}

void UIHatcheryWindow::onHatcheryEvent(BaseEventArgs& args) {
    if (auto* mate = dynamic_cast<UIClickHatcheryMateFishEventArgs*>(&args)) {
        onMateFishClick(mate->mateFish);
        return;
    }
    if (auto* cell = dynamic_cast<UIClickHatcheryFishCellViewEventArgs*>(&args)) onCellClick(cell->cellView);
}

void UIHatcheryWindow::onMateFishClick(UIHatcheryMateFish* mate) {
    // The index is the fish's place in the stored mating slot, 0 or 1; null or a foreign object
    // gives -1 and just refreshes.
    const int index = mate && mate == m_mateFish_1.get() ? 0 : mate && mate == m_mateFish_2.get() ? 1 : -1;
    if (index < 0) {
        refresh();
        return;
    }
    // This fish never left the aquarium, so dropping the selection and emptying the slot is
    // enough.
    if (UIHatcheryFishCellView* linked = mate->linkedCellView()) {
        linked->unselect();
        mate->setData(kMatingSlotId, 0, nullptr);
        refresh();
        return;
    }
    // A fish stored in the mating slot goes back to aquarium 1.
    User& user = User::instance();
    if (!user.isInitialized()) return;
    // Room is checked before anything is removed, so with a full aquarium the fish stays in its
    // mating slot instead of being lost.
    if (!user.userAquarium().canAddFish(kAquariumId, 1)) {
        toast(kTextAquariumFull);
        return;
    }
    const int fishId = mate->fishId();
    user.userHatchery().removeMatingFish(kMatingSlotId, index);
    user.userAquarium().addFish(kAquariumId, fishId);
    mate->setData(kMatingSlotId, 0, nullptr);
    rebuildScroller();
    refresh();
}

void UIHatcheryWindow::onCellClick(UIHatcheryFishCellView* cell) {
    if (!cell) return;
    UIHatcheryMateFish* first = m_mateFish_1.get();
    UIHatcheryMateFish* second = m_mateFish_2.get();
    if (!first || !second) return;
    const bool tutorial = FishingFlow::tutorialRunning();
    // A second tap on a chosen fish takes it out again (not while a tutorial leads the taps).
    auto isChosenBy = [&](UIHatcheryMateFish* mate) {
        UIHatcheryFishCellView* linked = mate->linkedCellView();
        // Compares the fish's UID, not its table id, so of two fish of the same kind only the
        // tapped one matches.
        return linked && !tutorial && linked->aquariumSlotFishUID() == cell->aquariumSlotFishUID();
    };
    // Taps fill the first slot, then the second: with both empty, tapping A puts it in first, and
    // the code below finds A linked there and stops, so one tap never fills both. If second
    // already holds A, first stays empty and, outside a tutorial, A is taken out of second.
    if (first->fishId() == 0) {
        if (cell != second->linkedCellView()) {
            cell->select();
            first->setData(kMatingSlotId, cell->fishId(), cell);
            refresh();
        }
    } else if (isChosenBy(first)) {
        cell->unselect();
        first->setData(kMatingSlotId, 0, nullptr);
        refresh();
        return;
    }
    // With the second slot full, a tap on any other cell ends here without replacing its fish.
    if (second->fishId() != 0) {
        if (isChosenBy(second)) {
            cell->unselect();
            second->setData(kMatingSlotId, 0, nullptr);
            refresh();
        }
        return;
    }
    if (cell != first->linkedCellView()) {
        cell->select();
        second->setData(kMatingSlotId, cell->fishId(), cell);
        refresh();
    }
}

void UIHatcheryWindow::onMateClick() {
    UIHatcheryMateFish* first = m_mateFish_1.get();
    UIHatcheryMateFish* second = m_mateFish_2.get();
    if (!first || !second || first->fishId() <= 0 || second->fishId() <= 0) return;
    User& user = User::instance();
    if (!user.isInitialized()) return;
    // The button stays pressable while a mating runs only through a stale frame: nothing then.
    if (matingSchedule(kMatingSlotId) || user.userHatchery().isMatingComplete(kMatingSlotId)) return;
    const int price = UserTimeSupport::commonInt(eCommon::MatingPrice);
    if (!FishingFlow::tutorialRunning()) {
        UserCurrency& currency = user.userCurrency();
        // Gold is checked and taken before any fish moves, so a refusal leaves the slots and the
        // aquarium untouched. A price of 500 with 320 gold opens the shortage window with 180.
        if (!currency.canDecreaseGold(price)) {
            if (GameUIManager* ui = HudSupport::ui()) ui->openNotEnoughGoldWindow(std::llabs(price - currency.gold()));
            return;
        }
        currency.decreaseGold(price);
    }
    HudSupport::setActive(m_objInfoPanel, false);
    HudSupport::setActive(m_objFishEggPanel, true);
    UIHatcheryFishScrollController* scroller = m_scrollController.get();
    for (UIHatcheryMateFish* mate : {first, second}) {
        UIHatcheryFishCellView* linked = mate->linkedCellView();
        // A fish shown from the stored mating slot has no linked cell and is not in the aquarium,
        // so there is nothing to remove.
        if (!linked || !scroller) continue;
        const int uid = linked->aquariumSlotFishUID();
        if (scroller->findData(uid)) user.userAquarium().removeFishByUID(kAquariumId, uid);
    }
    const int fishId1 = first->fishId();
    const int fishId2 = second->fishId();
    if (!user.userHatchery().startMating(kMatingSlotId, UserTimeSupport::now(), fishId1, fishId2))
        Corvex::Console::error("UIHatcheryWindow: mating slot {0} did not start", kMatingSlotId);
    GameServices::logEvent(eAnalyticsEvent::EventMating);
    // Same fish, link dropped: from now on they belong to the mating slot, and the rebuild below
    // replaces the cells the links pointed to.
    first->setData(kMatingSlotId, fishId1, nullptr);
    second->setData(kMatingSlotId, fishId2, nullptr);
    rebuildScroller();
    // Comes after startMating because coCountdown ends at once when it finds no schedule for the
    // slot.
    startCountdown();
    refresh();
}

void UIHatcheryWindow::onMakeEggClick() {
    User& user = User::instance();
    if (!user.isInitialized() || !user.userHatchery().isMatingComplete(kMatingSlotId)) return;
    UserHatchery& hatchery = user.userHatchery();
    // With no free place the mating stays complete, and the button can be pressed again later.
    if (!hatchery.canCreateCreature()) {
        toast(kTextEggSlotFull);
        return;
    }
    const UserHatchery::HatcherySlot* slot = hatchery.createEgg(kMatingSlotId);
    GameServices::logEvent(eAnalyticsEvent::EventMakeEgg);
    refresh();
    // A creature is put on the field map only if an egg was made and the map is there; either
    // pointer may be null.
    if (slot)
        if (HatcheryFieldMap* map = HatcherySceneSupport::fieldMap()) map->addCreature(*slot);
    if (!FishingFlow::tutorialRunning()) toast(kTextEggMade);
    HudSupport::raise<UIHatcherySlotLayoutGroupRefreshEvent>();
    HudSupport::raiseMarker(eNotifiMarker::Mating);
}

void UIHatcheryWindow::rebuildScroller() {
    UIHatcheryFishScrollController* scroller = m_scrollController.get();
    if (!scroller) return;
    scroller->clear();
    scroller->loadData();
}

void UIHatcheryWindow::startCountdown() {
    // The old routine is stopped first so that two never write the time text side by side.
    stopRoutine(m_coCountdown);
    m_coCountdown = startRoutine(coCountdown(Engine::Ref<UIHatcheryWindow>(this)));
}

Engine::Routine UIHatcheryWindow::coCountdown(Engine::Ref<UIHatcheryWindow> self) {
    if (!self || !matingSchedule(kMatingSlotId)) co_return;
    // self is resolved anew each frame, so the routine ends by itself once the window has gone.
    while (UIHatcheryWindow* w = self.get()) {
        Schedule* schedule = matingSchedule(kMatingSlotId);
        // A schedule that vanished between two frames counts as finished too; refresh then
        // switches the panels by the stored state.
        if (!schedule || schedule->isDone()) {
            setText(w->m_textRemainTime, StringHelper::get(kTextMatingDone));
            w->refresh();
            co_return;
        }
        setText(w->m_textRemainTime, TimeHelper::timeSpan_MMSS(schedule->remainingTime()));
        co_await Engine::nextFrame();
    }
}

void UIHatcheryWindow::Dispose(bool disposing) {
    if (disposing) {
        // Comes first, so that no click event reaches the window while the scroller is being torn
        // down.
        m_subscriptions.clear();
        if (UIHatcheryFishScrollController* scroller = m_scrollController.get()) scroller->Dispose();
        setUseBlockEscapeKey(false);
    }
    UIGameWindow::Dispose(disposing);
}
