/*
 * Shows the gold waiting in the current aquarium's safe and lets the player collect it or feed the
 * fish. update() polls the user data each frame and compares it with the last shown values, so
 * collecting and feeding need not push new texts themselves. The feed cool-down is a scheduler
 * work looked up by aquarium id: while it exists, feeding is refused and the countdown is shown.
 * refresh() decides whether the feed button or the loading panel is visible and waits for a
 * rewarded ad to load. Both the free and the ad path end in the static feed(), which updates the
 * user data first and the views after it.
 */
#include "Scripts/UI/Scene/Aquarium/UIAquariumSafe.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumPanel.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumSlots.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserInfo.h"

namespace {
const Engine::TemplateFields<UIAquariumSafe> kTemplateFields =
    Engine::TemplateFields<UIAquariumSafe>("UIAquariumSafe")
        .field("m_textGold", &UIAquariumSafe::m_textGold)
        .field("m_textFeedTime", &UIAquariumSafe::m_textFeedTime)
        .field("m_objAdsFeedIcon", &UIAquariumSafe::m_objAdsFeedIcon)
        .field("m_btnCollect", &UIAquariumSafe::m_btnCollect)
        .field("m_objAdsLoadingPanel", &UIAquariumSafe::m_objAdsLoadingPanel)
        .field("m_objAdsFeedButton", &UIAquariumSafe::m_objAdsFeedButton)
        .method("onAdsFeed", &UIAquariumSafe::onAdsFeed)
        .method("onCollect", &UIAquariumSafe::onCollect);

int currentAquariumId() { return User::instance().userInfo().curAquariumId(); }
bool isNoAds() { return User::instance().userInfo().isNoAds(); }

// The running cool-down of the current aquarium, or null when feeding is ready. The aquarium id is
// the key, so each aquarium cools down on its own. A missing scheduler also gives null and
// therefore reads as ready.
ScheduleWork* feedWork() {
    if (!GameSchedulerManager::initialized()) return nullptr;
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsAquariumFeed, currentAquariumId());
}
}  // namespace

void UIAquariumSafe::initialize() {
    Corvex::UIPanel::initialize();
    refresh();
}

void UIAquariumSafe::refresh() {
    Corvex::UIPanel::refresh();
    if (isNoAds()) {
        HudSupport::setActive(m_objAdsFeedIcon, false);
        // With the ad icon gone the time text moves to x = 0; its height is kept.
        if (Engine::Text* t = m_textFeedTime.get())
            if (auto* rt = t->rectTransform()) rt->setAnchoredPosition({0.0f, rt->anchoredPosition().y});
    } else {
        HudSupport::setActive(m_objAdsFeedIcon, true);
    }
    // refresh() runs again after each ad and possibly at other times. The earlier wait is
    // cancelled first, so that its late answer cannot switch the button and loading panel set up
    // below.
    stopAdsWait();
    HudSupport::setActive(m_objAdsFeedButton, false);
    // Players without ads have nothing to load, so the button is shown at once and no wait is
    // started.
    if (isNoAds()) {
        HudSupport::setActive(m_objAdsFeedButton, true);
        return;
    }
    // During a cool-down the button stays visible, because it carries the countdown, while the
    // next ad loads unseen. Otherwise the loading panel takes its place until the wait answers.
    const bool cooling = feedWork() != nullptr;
    HudSupport::setActive(m_objAdsFeedButton, cooling);
    HudSupport::setActive(m_objAdsLoadingPanel, !cooling);
    // Without an ad manager no answer would ever come to remove the loading panel, so the button
    // is put back straight away.
    if (!GameAdsManager::initialized()) {
        HudSupport::setActive(m_objAdsFeedButton, true);
        HudSupport::setActive(m_objAdsLoadingPanel, false);
        return;
    }
    Engine::Ref<UIAquariumSafe> self(this);
    // Whatever the answer (loaded, time-out, no internet) the button comes back: the ad itself tells a
    // refused or failed show.
    GameAdsManager::instance()->asyncRewardLoaded(this, [self](GameAdsManager::eAdsLoadResult) {
        // The answer may come after the panel is gone; the reference then yields null and nothing
        // is touched.
        if (UIAquariumSafe* safe = self.get()) {
            HudSupport::setActive(safe->m_objAdsFeedButton, true);
            HudSupport::setActive(safe->m_objAdsLoadingPanel, false);
        }
    });
}

void UIAquariumSafe::stopAdsWait() {
    if (GameAdsManager::initialized()) GameAdsManager::instance()->stopRewardLoaded(this);
}

void UIAquariumSafe::update() {
    // Texts are written when what they show changes, not every frame.
    const int64_t gold = User::instance().userAquarium().getSafeGold(currentAquariumId());
    // The shown value starts at -1, so a safe holding 0 gold still gets its text written on the
    // first frame.
    if (gold != m_shownGold) {
        m_shownGold = gold;
        if (Engine::Text* t = m_textGold.get()) t->setText(Engine::TextFormat::format("{0:#,##0}", gold));
    }
    refreshFeedTime();
    refreshCollectButton();
}

void UIAquariumSafe::refreshFeedTime() {
    Engine::Text* t = m_textFeedTime.get();
    if (!t) return;
    ScheduleWork* work = feedWork();
    // Whole seconds left, -1 when ready.
    const long long seconds = work ? static_cast<long long>(work->RemainingTime().totalSeconds()) : -1;
    // The fraction is cut off, so 89.7 and 89.2 seconds both give 89 and the text is rewritten
    // about once a second. The field starts at -2, which differs from the ready value -1, so the
    // ready text is also written the first time.
    if (seconds == m_shownFeedSeconds) return;
    m_shownFeedSeconds = seconds;
    if (work) t->setText(TimeHelper::timeSpan_MMSS(work->RemainingTime()));
    else t->setText(StringHelper::get(kTextFeedReady));
}

void UIAquariumSafe::refreshCollectButton() {
    Engine::Button* b = m_btnCollect.get();
    if (!b) return;
    // The state is 0 or 1 and the field starts at -1, so the first call always applies the look.
    // Later calls return early until the safe turns from empty to filled or back.
    const int state = User::instance().userAquarium().getSafeGold(currentAquariumId()) > 0 ? 1 : 0;
    if (state == m_collectState) return;
    m_collectState = state;
    b->setInteractable(state == 1);
    auto* group = b->object()->getComponent<Engine::CanvasGroup>();
    // The template may have no canvas group on the button; one is added the first time and found
    // again afterwards.
    if (!group) group = b->object()->addComponent<Engine::CanvasGroup>();
    group->setAlpha(state == 1 ? 1.0f : kDimmedAlpha);
}

void UIAquariumSafe::onCollect() {
    const int id = currentAquariumId();
    UserAquarium& aquarium = User::instance().userAquarium();
    // The button is switched off only when update() next runs, so a press on an emptied safe is
    // still possible and must not show the collected toast.
    if (aquarium.getSafeGold(id) <= 0) return;
    aquarium.collectGold(id);
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kTextCollected), nullptr, 1.0f, true);
}

void UIAquariumSafe::onAdsFeed() {
    if (feedWork()) return;  // cooling down
    // Checked before the ad is shown, so that nobody watches one for an aquarium without fish to
    // feed.
    if (User::instance().userAquarium().isFishEmpty(currentAquariumId())) {
        if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kTextFeedEmpty), nullptr, 1.0f, true);
        return;
    }
    if (isNoAds()) {
        feed();
        return;
    }
    if (!GameAdsManager::initialized()) {
        Corvex::Console::error("UIAquariumSafe: no ad manager");
        return;
    }
    Engine::Ref<UIAquariumSafe> self(this);
    // feed() is static and needs no panel: the reward is granted even if this panel was destroyed
    // while the ad ran. Only the refresh depends on the panel, and it runs without a reward too,
    // to start waiting for the next ad.
    GameAdsManager::instance()->showAds(eAdsSystem::AquariumFeed, [self](bool rewarded) {
        if (rewarded) {
            GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward, eAnalyticsParameterValue::AdsRewardFeed);
            feed();
        }
        if (UIAquariumSafe* safe = self.get()) safe->refresh();
    });
}

void UIAquariumSafe::feed() {
    // The user data changes first, because the views refreshed below show its state. Each view is
    // optional: feeding still counts when the scene, the list, the map or the pool is absent.
    User::instance().userAquarium().reviveScheduler(currentAquariumId());
    if (UIAquariumScene* scene = UIAquariumScene::current())
        if (UIAquariumPanel* panel = scene->uiAquariumPanel())
            if (UIAquariumSlots* slots = panel->uiAquariumSlots())
                if (UIAquariumFishLayoutGroup* list = slots->aquariumFishLayoutGroup()) list->refresh();
    IFieldScene* scene = nullptr;
    if (GameSceneManager::initialized() && GameSceneManager::instance()->tryGetCurrentScene(eScene::Aquarium, scene))
        if (MapManager* maps = scene->mapMgr())
            if (auto* field = maps->getFieldMap<AquariumFieldMap>()) field->reviveCoinAni();
    if (GamePoolManager::initialized()) {
        // Taking the effect from the pool is all that happens here; the returned object is only
        // tested, not kept.
        if (!GamePoolManager::instance()->pop<GameBasePool>(std::string(ePool::FeedEffect)))
            Corvex::Console::error("UIAquariumSafe: no FeedEffect in the pool");
    }
}

void UIAquariumSafe::onDestroy() {
    // Ends the pending ad wait registered under this panel's address before the panel itself goes.
    stopAdsWait();
    Corvex::UIPanel::onDestroy();
}
