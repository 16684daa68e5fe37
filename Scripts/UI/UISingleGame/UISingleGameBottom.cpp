/*
 * Paints the bottom bar from the User modules and keeps no counts of its own. Initialization
 * subscribes to the carry, rod-level and buff events and does a first full paint; later events
 * repaint the parts they concern. Visibility has two entry points, one for the whole bar and one
 * for the window buttons and profile button, and both end with the tutorial rule so that it has
 * the last word. Button handlers look up the window manager at the moment of the press, or start a
 * scene load.
 */
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Social/SocialHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UIBuff/UIBuffLayoutGroupItem.h"
#include "Scripts/UI/UIQuest/BookWindowCreateData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/UISurvival/UISurvivalButton.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
using Corvex::Events::EventManager;

// A value above 0 is what the bar treats as an active rod buff, both for the indicator and for the
// level's colour.
double rodBuffValue() { return User::instance().userBuff().getBuffValue(eBuffType::Rod); }

// With a null object there is no tween and `done` is not run, so a caller must not count on the
// callback arriving.
void fadeOf(Engine::Object* object, float from, float to, float time, std::function<void()> done = {}) {
    if (!object) return;
    TweenHelper::fadeCanvasGroup(object, from, to, time, 0.0f, true, Engine::Ease::Linear, {}, std::move(done));
}
}  // namespace

void UISingleGameBottom::awake() {
    // These checks name the references the template is expected to fill. The methods below still
    // test them for null before use.
    Corvex::Console::check(m_uiFishingButton.get() != nullptr, "UISingleGameBottom: m_uiFishingButton is null");
    Corvex::Console::check(m_objWindowButtons.get() != nullptr, "UISingleGameBottom: m_objWindowButtons is null");
    Corvex::Console::check(m_textCarryCount.get() != nullptr, "UISingleGameBottom: m_textCarryCount is null");
    Corvex::Console::check(m_textAquariumCount.get() != nullptr, "UISingleGameBottom: m_textAquariumCount is null");
    Corvex::Console::check(m_textHatcheryCount.get() != nullptr, "UISingleGameBottom: m_textHatcheryCount is null");
    Corvex::Console::check(m_textRodLevel.get() != nullptr, "UISingleGameBottom: m_textRodLevel is null");
    Corvex::Console::check(m_buffLayoutGroupItem.get() != nullptr, "UISingleGameBottom: m_buffLayoutGroupItem is null");
    Corvex::Console::check(m_survivalButton.get() != nullptr, "UISingleGameBottom: m_survivalButton is null");
    HudSupport::setActive(m_objRestoreButton, false);
    // Moves the group to x = 0 and keeps the height the template gave it.
    if (Engine::RectTransform* rect = m_rectBottomLeft.get())
        rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
}

void UISingleGameBottom::initialize() {
    Corvex::UIPanel::initialize();
    // An empty list means not subscribed yet. Without this test a second initialize() would add a
    // second set of handlers and each event would repaint twice.
    if (m_subscriptions.empty()) {
        m_subscriptions.push_back(EventManager::subscribe<UICarryRefreshEventArgs>(
            eUICarryEvent::Refresh, this, [this](const UICarryRefreshEventArgs&) { refreshCount(); }));
        m_subscriptions.push_back(EventManager::subscribe<UIRodLevelRefreshEventArgs>(
            eUIRodLevelEvent::Refresh, this, [this](const UIRodLevelRefreshEventArgs&) { refreshRodLevel(); }));
        // This event carries a buff id of whatever type, so it goes through onBuff, which filters
        // out the ones that do not concern the rod.
        m_subscriptions.push_back(EventManager::subscribe<RefreshBuffEventArgs>(
            eBuffEvent::Refresh, this, [this](const RefreshBuffEventArgs& buff) { onBuff(buff.buffId); }));
    }
    if (m_uiFishingButton) m_uiFishingButton->initialize();
    if (m_buffLayoutGroupItem) {
        // The data lives until the end of this block, so the item must not hold on to the pointer.
        UIBuffLayoutGroupItemCreateData data;
        data.buffId = kRodBuffId;
        m_buffLayoutGroupItem->initialize(&data);
    }
    // The bar has no code that shows this button again; on other game types it keeps the state the
    // template gave it.
    if (HudSupport::gameType() == eGameType::SingleEventMap) HudSupport::setActive(m_objPVPLobbyButton, false);
    applyTutorialRule();
    // The flag is read here and not on an event, so a change to it shows at the next initialize().
    HudSupport::setActive(m_objInvitationTextBubble, !User::instance().userInfo().isShowedFirstPVP());
    refreshCount();
    refreshRodLevel();
    refreshBuff();
    if (m_survivalButton) m_survivalButton->initialize();
}

void UISingleGameBottom::onDestroy() { removeListeners(); }

// Subscriptions are dropped here as well as in onDestroy(); whichever comes second finds an empty
// list and does nothing.
void UISingleGameBottom::Dispose(bool disposing) {
    if (disposing) removeListeners();
    Corvex::UIPanel::Dispose(disposing);
}

// Emptying the list also lets a later initialize() subscribe again.
void UISingleGameBottom::removeListeners() { m_subscriptions.clear(); }

// Repaints all three counters together, so a carry event also brings the aquarium and hatchery
// numbers up to date.
void UISingleGameBottom::refreshCount() {
    const User& u = User::instance();
    // Capacity comes from the table row of the equipped boat. With 3 carried and a capacity of 20
    // the text is "3/20"; without a row it is "3/0".
    const auto* boat = HudSupport::row<BoatTable>(eTable::Boat, u.userBoat().equipId());
    if (m_textCarryCount)
        TextExtension::setText(*m_textCarryCount.get(), HudSupport::countText(u.userCarry().count(), boat ? boat->carry : 0));
    const int aquarium = u.userInfo().curAquariumId();
    if (m_textAquariumCount)
        TextExtension::setText(*m_textAquariumCount.get(), HudSupport::countText(u.userAquarium().getFishcount(aquarium),
                                                                           u.userAquarium().getSlotCount(aquarium)));
    if (m_textHatcheryCount)
        TextExtension::setText(*m_textHatcheryCount.get(), HudSupport::countText(u.userHatchery().getCreatureCount(),
                                                                           u.userHatchery().getValidHatcherySlotCount()));
}

// Shows power plus buff, cut to a whole number. Power 120.7 with a buff of 30 gives 150.7, shown
// as 150 in the buff colour; with no buff it is 120 in white.
void UISingleGameBottom::refreshRodLevel() {
    Engine::Text* text = m_textRodLevel.get();
    if (!text) return;
    const double buff = rodBuffValue();
    const double power = User::instance().userRod().power();
    const double shown = buff > 0.0 ? buff + power : power;
    // Converting NaN or an infinity to an integer is undefined behaviour, so such a value is shown
    // as 0.
    const long long level = std::isfinite(shown) ? static_cast<long long>(std::trunc(shown)) : 0;
    TextExtension::setText(*text, std::to_string(level));
    // The colour is set in both cases; otherwise the buff colour would stay after the buff has
    // ended.
    text->setColor(buff > 0.0 ? GameSettings::instance().fishing().buffTextColor.rodBuffColor : Engine::Color::white());
}

void UISingleGameBottom::refreshBuff() { HudSupport::setActive(m_buffLayoutGroupItem, rodBuffValue() > 0.0); }

// An id without a table row, or of another buff type, is ignored. For a rod buff both calls are
// needed: the indicator and the level each depend on its value.
void UISingleGameBottom::onBuff(int buffId) {
    const auto* row = HudSupport::row<BuffTable>(eTable::Buff, buffId);
    if (!row || row->buffType != eBuffType::Rod) return;
    refreshBuff();
    refreshRodLevel();
}

// Switches the three parts without touching alpha; fading is left to the caller. The fishing
// button goes through its own setActive().
void UISingleGameBottom::setParts(bool active) {
    if (UIFishingButton* button = m_uiFishingButton.get()) button->setActive(active);
    HudSupport::setActive(m_objWindowButtons, active);
    HudSupport::setActive(m_lobbyUserProfileButton, active);
}

// Can hide but not show: once the step is completed it leaves the parts as they are. It must
// therefore run after whatever may have switched them on. The fishing button is not affected, so
// it stays usable during the tutorial.
void UISingleGameBottom::applyTutorialRule() {
    if (HudSupport::isTutorialCompleted(kMainTutorial)) return;
    HudSupport::setActive(m_objWindowButtons, false);
    HudSupport::setActive(m_lobbyUserProfileButton, false);
}

// Shows or hides the bar, fading the whole panel object when isFade is set and switching at once
// otherwise; fadeTime matters just for the fades.
void UISingleGameBottom::setActivePanel(bool active, bool isFade, float fadeTime) {
    if (active && isFade) {
        // The parts go on before the fade, since inactive objects would not be drawn while alpha
        // rises.
        setParts(true);
        fadeOf(object(), 0.0f, 1.0f, fadeTime);
    } else if (!active && isFade) {
        // The parts must stay active until the fade-out ends, so they are switched off in its
        // callback. That runs later, hence the test that the panel still exists.
        Engine::Ref<UISingleGameBottom> self(this);
        fadeOf(object(), 1.0f, 0.0f, fadeTime, [self] {
            if (!self) return;
            self->setParts(false);
        });
    } else {
        // An earlier fade-out leaves alpha at 0; without this reset the parts would be active yet
        // invisible.
        if (auto* group = object()->getComponent<Engine::CanvasGroup>()) group->setAlpha(1.0f);
        setParts(active);
    }
    // setParts(true) may just have shown the window buttons and the profile button, so the rule is
    // applied again.
    applyTutorialRule();
}

// Follows the same three cases as setActivePanel, but fades the window buttons and the profile
// button one by one. The fishing button and the panel's own alpha are left alone, so the fishing
// button stays in view.
void UISingleGameBottom::setActivePanelByFishing(bool active, bool isFade, float fadeTime) {
    for (Engine::Object* part : {m_objWindowButtons.get(), m_lobbyUserProfileButton.get()}) {
        if (!part) continue;
        if (active && isFade) {
            HudSupport::setActive(part, true);
            fadeOf(part, 0.0f, 1.0f, fadeTime);
        } else if (!active && isFade) {
            // Captured by value, because the loop variable is gone when the fade ends and the
            // object itself may be too.
            Engine::Ref<Engine::Object> keep(part);
            fadeOf(part, 1.0f, 0.0f, fadeTime, [keep] {
                if (keep) HudSupport::setActive(keep.get(), false);
            });
        } else {
            if (auto* group = part->getComponent<Engine::CanvasGroup>()) group->setAlpha(1.0f);
            HudSupport::setActive(part, active);
        }
    }
    applyTutorialRule();
}

// Without a window manager the press does nothing; the same holds for the other window handlers.
void UISingleGameBottom::onOpenBookWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIBookWindowCreateData data;
        ui->openBookWindow(data);
    }
}

void UISingleGameBottom::onOpenCarryWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openCarryWindow(data);
    }
}

void UISingleGameBottom::onOpenUpgradeWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openUpgradeWindow(data);
    }
}

void UISingleGameBottom::onOpenShopWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openShopWindow(data);
    }
}

void UISingleGameBottom::onOpenEquipmentWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openEquipmentWindow(data);
    }
}

void UISingleGameBottom::onOpenAquarium() { LoadingHelper::loadSceneAquarium(); }

void UISingleGameBottom::onOpenHatchery() { LoadingHelper::loadSceneHatchery(); }

void UISingleGameBottom::onOpenPVPLobbyWindow() {
    // Built at the first press and reused after that. It captures nothing, so it does not depend
    // on this panel still existing, and it looks up the window manager when it runs.
    if (!m_pvpLobbyCallback)
        m_pvpLobbyCallback = [] {
            if (GameUIManager* ui = HudSupport::ui()) {
                UIGameWindowCreateData data;
                ui->openPVPLobbyWindow(data, true);
            }
        };
    // The lobby is not opened directly here: the helper receives the callback and decides when it
    // runs.
    SocialHelper::runLoginWork(m_pvpLobbyCallback);
}

namespace {
// The strings are the names by which templates reach these members. Renaming a member in C++ needs
// a change to the pointer alone; changing a string also means changing the templates that use it.
const Engine::TemplateFields<UISingleGameBottom> kTemplateFields =
    Engine::TemplateFields<UISingleGameBottom>("UISingleGameBottom")
        .field("m_uiFishingButton", &UISingleGameBottom::m_uiFishingButton)
        .field("m_objWindowButtons", &UISingleGameBottom::m_objWindowButtons)
        .field("m_objRestoreButton", &UISingleGameBottom::m_objRestoreButton)
        .field("m_rectBottomLeft", &UISingleGameBottom::m_rectBottomLeft)
        .field("m_objFacebookMarker", &UISingleGameBottom::m_objFacebookMarker)
        .field("m_textCarryCount", &UISingleGameBottom::m_textCarryCount)
        .field("m_textAquariumCount", &UISingleGameBottom::m_textAquariumCount)
        .field("m_textHatcheryCount", &UISingleGameBottom::m_textHatcheryCount)
        .field("m_textRodLevel", &UISingleGameBottom::m_textRodLevel)
        .field("m_objPVPLobbyButton", &UISingleGameBottom::m_objPVPLobbyButton)
        .field("m_objInvitationTextBubble", &UISingleGameBottom::m_objInvitationTextBubble)
        .field("m_buffLayoutGroupItem", &UISingleGameBottom::m_buffLayoutGroupItem)
        .field("m_survivalButton", &UISingleGameBottom::m_survivalButton)
        .field("m_lobbyUserProfileButton", &UISingleGameBottom::m_lobbyUserProfileButton)
        .method("onOpenBookWindow", &UISingleGameBottom::onOpenBookWindow)
        .method("onOpenCarryWindow", &UISingleGameBottom::onOpenCarryWindow)
        .method("onOpenUpgradeWindow", &UISingleGameBottom::onOpenUpgradeWindow)
        .method("onOpenShopWindow", &UISingleGameBottom::onOpenShopWindow)
        .method("onOpenEquipmentWindow", &UISingleGameBottom::onOpenEquipmentWindow)
        .method("onOpenAquarium", &UISingleGameBottom::onOpenAquarium)
        .method("onOpenHatchery", &UISingleGameBottom::onOpenHatchery)
        .method("onOpenPVPLobbyWindow", &UISingleGameBottom::onOpenPVPLobbyWindow)
        .method("onRestore", &UISingleGameBottom::onRestore)
        .method("onNotifyTest", &UISingleGameBottom::onNotifyTest);
}  // namespace
