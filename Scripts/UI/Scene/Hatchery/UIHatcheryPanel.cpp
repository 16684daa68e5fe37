/*
 * Runs the hatchery's feed and entertain buttons and keeps the counters, buff timer and mating
 * warning in step with the user data. Each of the two actions passes its checks, then goes ahead
 * directly or from an ad's callback, changes UserHatchery, saves and redraws through refresh. Bus
 * events redraw single counters, while a per-frame routine writes the buff's time left and calls
 * refresh once when the buff is over. The panel also initializes and disposes the slot strip, and
 * its exits hand a load record to the next scene.
 */
#include "Scripts/UI/Scene/Hatchery/UIHatcheryPanel.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Fishing/FieldPools.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/UI/Scene/Hatchery/HatcherySceneSupport.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcherySlots.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserHatchery.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
// The template finds members and handlers by these strings, so renaming one in code must leave its
// string equal to the template's.
const Engine::TemplateFields<UIHatcheryPanel> kTemplateFields =
    Engine::TemplateFields<UIHatcheryPanel>("UIHatcheryPanel")
        .field("m_uiHatherySlots", &UIHatcheryPanel::m_uiHatherySlots)
        .field("m_textFeedCount", &UIHatcheryPanel::m_textFeedCount)
        .field("m_textEntertainCount", &UIHatcheryPanel::m_textEntertainCount)
        .field("m_objEntertainText", &UIHatcheryPanel::m_objEntertainText)
        .field("m_textEntertainTime", &UIHatcheryPanel::m_textEntertainTime)
        .field("m_textAquariumCount", &UIHatcheryPanel::m_textAquariumCount)
        .field("m_objAdsFeedIcon", &UIHatcheryPanel::m_objAdsFeedIcon)
        .field("m_objAdsEntertainIcon", &UIHatcheryPanel::m_objAdsEntertainIcon)
        .field("m_objWarning", &UIHatcheryPanel::m_objWarning)
        .method("onFeed", &UIHatcheryPanel::onFeed)
        .method("onEntertain", &UIHatcheryPanel::onEntertain)
        .method("onHatcheryClick", &UIHatcheryPanel::onHatcheryClick)
        .method("onHatcheryTipClick", &UIHatcheryPanel::onHatcheryTipClick)
        .method("onAquariumClick", &UIHatcheryPanel::onAquariumClick)
        .method("onExit", &UIHatcheryPanel::onExit);

using Corvex::Events::BaseEventArgs;
using Corvex::Events::EventManager;
constexpr int kMatingSlotId = 1;
constexpr int kMatingAquariumId = 1;

// Null means no manager or no buff schedule. The pointer is borrowed from the manager, so callers
// fetch it again each time and do not keep it across frames.
const Schedule* entertainBuff() {
    if (!HatcheryScheduleManager::initialized()) return nullptr;
    return HatcheryScheduleManager::instance()->entertainBuffSchedule().get();
}
// Stricter than a null test: a schedule that is present but done does not count as running.
bool buffRuns() {
    const Schedule* buff = entertainBuff();
    return buff && !buff->isDone();
}
void toast(int stringId) {
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(stringId), nullptr, 1.0f, true);
}
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
// Only the height changes; x is read back first. With kNoAdsCountY, a text at (12, -8) goes to
// (12, 2).
void moveToY(const Engine::Ref<Engine::Text>& text, float y) {
    Engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) return;
    Engine::Vector2 at = rect->anchoredPosition();
    rect->setAnchoredPosition({at.x, y});
}
}  // namespace

void UIHatcheryPanel::initialize() {
    Corvex::UIPanel::initialize();
    // Dropping the old handles first keeps a repeated initialize from collecting a second set.
    m_subscriptions.clear();
    m_subscriptions.push_back(EventManager::subscribe(eHatcheryPanelEvent::RefreshBuffUsageCount, this, &UIHatcheryPanel::onPanelEvent));
    m_subscriptions.push_back(EventManager::subscribe(eHatcheryPanelEvent::RefreshAquariumCount, this, &UIHatcheryPanel::onPanelEvent));
    if (UIHatcherySlots* slots = m_uiHatherySlots.get()) slots->initialize();
    else Corvex::Console::error("UIHatcheryPanel: no slot strip");
    refresh();
    // The handle test keeps a repeated initialize from starting a second loop. With no buff to
    // count down, the routine refreshes the panel and ends at its first check.
    if (!m_buffTimeCoroutine.running()) startBuffTime();
}

// One handler serves both subscriptions and tells them apart by the type of the arguments, not by
// event id. Arguments of another type are ignored.
void UIHatcheryPanel::onPanelEvent(BaseEventArgs& args) {
    if (dynamic_cast<UIRefreshHatcheryBuffCountEventArgs*>(&args)) refreshBuffUsageCount();
    else if (dynamic_cast<UIHatcheryRefreshAquariumCountEventArgs*>(&args)) refreshAquariumCount();
}

void UIHatcheryPanel::refresh() {
    User& user = User::instance();
    // Without user data the panel keeps what it last showed; the two count methods repeat this
    // test because events call them directly.
    if (!user.isInitialized()) return;
    if (user.userInfo().isNoAds()) {
        moveToY(m_textFeedCount, kNoAdsCountY);
        moveToY(m_textEntertainCount, kNoAdsCountY);
        HudSupport::setActive(m_objAdsFeedIcon, false);
        HudSupport::setActive(m_objAdsEntertainIcon, false);
    } else {
        HudSupport::setActive(m_objAdsFeedIcon, true);
        HudSupport::setActive(m_objAdsEntertainIcon, true);
    }
    const bool buff = buffRuns();
    // The plain label and the countdown swap places: exactly one of them is meant to be active,
    // chosen by a single reading of the buff.
    HudSupport::setActive(m_objEntertainText, !buff);
    HudSupport::setActive(m_textEntertainTime, buff);
    refreshBuffUsageCount();
    refreshAquariumCount();
}

void UIHatcheryPanel::refreshBuffUsageCount() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    const UserHatchery& hatchery = user.userHatchery();
    setText(m_textFeedCount, "(" + HudSupport::countText(hatchery.feedCount(), UserTimeSupport::commonInt(eCommon::HatcheryFeedCount)) + ")");
    setText(m_textEntertainCount, "(" + HudSupport::countText(hatchery.entertainCount(),
                                                              UserTimeSupport::commonInt(eCommon::HatcheryEntertainCount)) + ")");
}

void UIHatcheryPanel::refreshAquariumCount() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    const UserAquarium& aquarium = user.userAquarium();
    const int current = user.userInfo().curAquariumId();
    setText(m_textAquariumCount, HudSupport::countText(aquarium.getFishcount(current), aquarium.getSlotCount(current)));
    // The warning looks at aquarium 1 and mating slot 1, whichever aquarium is current. With one
    // fish there and the slot not full it shows; a second fish or a full slot hides it.
    HudSupport::setActive(m_objWarning, aquarium.getFishcount(kMatingAquariumId) <= 1 &&
                                            !user.userHatchery().isMatingSlotFull(kMatingSlotId));
}

void UIHatcheryPanel::onFeed() {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    UserHatchery& hatchery = user.userHatchery();
    // Tested before the tutorial and the day's count, so an empty hatchery gives the toast in
    // those cases too and uses up nothing.
    if (hatchery.isHatcherySlotsEmpty()) {
        toast(kTextEmpty);
        return;
    }
    // The tutorial feed comes before the count and ad checks, so it works even with no feeds left.
    if (FishingFlow::tutorialRunning()) {
        hatchery.ApplyFeeding(true);
        fed();
        return;
    }
    // The count is what remains, not what was used: at 0 the tap does nothing.
    if (hatchery.feedCount() <= 0) return;
    if (user.userInfo().isNoAds()) {
        hatchery.ApplyFeeding(false);
        fed();
        return;
    }
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UIHatcheryPanel: no ad manager for the feed");
        return;
    }
    // The ad's callback can run after this panel is gone, so it holds a Ref and asks it again
    // instead of capturing the raw pointer.
    Engine::Ref<UIHatcheryPanel> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::HatcheryFeed, [self](bool shown) {
        // When the ad reports false, nothing is logged, fed or saved, so the tap costs the player
        // nothing.
        if (!shown) return;
        GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                               eAnalyticsParameterValue::AdRewardHatcheryFeed);
        // The user is looked up again because the reference taken before the ad should not be
        // relied on once it has played.
        User& u = User::instance();
        if (!u.isInitialized()) return;
        // A watched ad feeds even when the panel went while it played.
        u.userHatchery().ApplyFeeding(false);
        if (UIHatcheryPanel* panel = self.get()) panel->fed();
        else u.userHatchery().saveData();
    });
}

// The shared end of the tutorial, no-ads and ad feeds. ApplyFeeding must have run already, since
// this saves and redraws its result.
void UIHatcheryPanel::fed() {
    // The day's count and the growth are on disk at once, whatever comes next.
    User::instance().userHatchery().saveData();
    refresh();
    FieldPools::pop<GameBasePool>(ePool::FeedEffect);
}

void UIHatcheryPanel::onEntertain() {
    User& user = User::instance();
    // While a buff schedule exists the tap is ignored, before any toast or ad, so this button
    // cannot stack a second buff on the first.
    if (!user.isInitialized() || entertainBuff()) return;
    UserHatchery& hatchery = user.userHatchery();
    if (hatchery.isHatcherySlotsEmpty()) {
        toast(kTextEmpty);
        return;
    }
    if (hatchery.entertainCount() <= 0) return;
    // Buying no ads removes the ad but not the daily limit, which was tested just above.
    if (user.userInfo().isNoAds()) {
        entertain();
        return;
    }
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UIHatcheryPanel: no ad manager for the entertainment");
        return;
    }
    Engine::Ref<UIHatcheryPanel> self(this);
    GameAdsManager::instance()->showAds(eAdsSystem::HatcheryEntertain, [self](bool shown) {
        if (!shown) return;
        GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                               eAnalyticsParameterValue::AdRewardHatcheryEntertain);
        if (UIHatcheryPanel* panel = self.get()) panel->entertain();
    });
}

void UIHatcheryPanel::entertain() {
    UserHatchery& hatchery = User::instance().userHatchery();
    // The buff has to start before the timer routine does: coBuffTime looks the schedule up, and
    // would end at once if it found none.
    hatchery.startEntertain(UserTimeSupport::now());
    hatchery.saveData();
    // Stopped before the handle is overwritten; otherwise an older loop could go on writing the
    // same label with no handle left to stop it.
    stopRoutine(m_buffTimeCoroutine);
    startBuffTime();
    HudSupport::raise<CreatureEntertatinEventArgs>(eCreatureEvent::EntertainEffect);
    // Comes last so that the lowered count and the switch from label to countdown are drawn from
    // the new state.
    refresh();
}

void UIHatcheryPanel::startBuffTime() { m_buffTimeCoroutine = startRoutine(coBuffTime(Engine::Ref<UIHatcheryPanel>(this))); }

// Static, with a Ref to the panel, so the frame does not depend on a live object. The loop asks
// the Ref again after each wait and ends when the panel is gone.
Engine::Routine UIHatcheryPanel::coBuffTime(Engine::Ref<UIHatcheryPanel> self) {
    while (UIHatcheryPanel* panel = self.get()) {
        const Schedule* buff = entertainBuff();
        // Covers both a buff that ran out and one that was removed. This refresh swaps the
        // countdown back to the label; it does not start the routine again, so there is no cycle.
        if (!buff || buff->isDone()) {
            panel->refresh();
            co_return;
        }
        setText(panel->m_textEntertainTime, TimeHelper::timeSpan_MMSS(buff->remainingTime()));
        co_await Engine::nextFrame();
    }
}

void UIHatcheryPanel::onHatcheryClick() {
    UIGameWindowCreateData data;
    if (GameUIManager* ui = HudSupport::ui()) ui->openHatcheryWindow(data);
}

void UIHatcheryPanel::onHatcheryTipClick() {
    UIGameWindowCreateData data;
    if (GameUIManager* ui = HudSupport::ui()) ui->openHatcheryTipWindow(data);
}

void UIHatcheryPanel::onAquariumClick() { HatcherySceneSupport::loadAquarium(); }

void UIHatcheryPanel::onExit() {
    auto record = std::make_shared<SingleGameLoadSceneData>();
    record->sceneFunnel = eSceneFunnel::Hatchery;
    // Returns the player to the kind of game they entered the hatchery from, or to the single game
    // when no record tells.
    record->gameType = HatcherySceneSupport::prevGameType();
    HatcherySceneSupport::loadScene(eScene::SingleGame, record);
}

void UIHatcheryPanel::Dispose(bool disposing) {
    if (disposing) {
        // Events and the routine are cut off before the strip and the base are disposed, so
        // neither calls into a half-disposed panel. With disposing false, only the base runs.
        m_subscriptions.clear();
        stopRoutine(m_buffTimeCoroutine);
        if (UIHatcherySlots* slots = m_uiHatherySlots.get()) slots->Dispose();
    }
    Corvex::UIPanel::Dispose(disposing);
}
