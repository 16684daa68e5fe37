/*
 * Records a catch as the window opens, then lets the player carry the fish or use it as bait.
 * initialize counts the success, sets up the tutorial view and calls recordCatch, which updates
 * the user's records and fills the labels; the catch therefore counts whichever button follows.
 * onCarray and onUseBait copy the fish id, the star flag and the cell's position, and do their
 * work in the close callback without touching the window. The star flag m_isShowSurvivalEvent
 * comes from recordCatch and decides there whether survivalFlyIn raises its event.
 */
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindow.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/eStringGrade.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UIBaitTipBubble/UIBaitTipBubble.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBossQuest.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMapQuest.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserSeasonPass.h"
#include "Scripts/User/UserSummon.h"
#include "Scripts/User/UserSurvival.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/User/UserTutorial.h"

namespace {
const Engine::TemplateFields<UISuccessWindow> kTemplateFields =
    Engine::TemplateFields<UISuccessWindow>("UISuccessWindow")
        .base<UIGameWindow>()
        .field("m_fishLayoutGroupItem", &UISuccessWindow::m_fishLayoutGroupItem)
        .field("m_baitTipBubble", &UISuccessWindow::m_baitTipBubble)
        .field("m_textName", &UISuccessWindow::m_textName)
        .field("m_textPrice", &UISuccessWindow::m_textPrice)
        .field("m_textBonusPrice", &UISuccessWindow::m_textBonusPrice)
        .field("m_objTipButton", &UISuccessWindow::m_objTipButton)
        .field("m_objNewPanel", &UISuccessWindow::m_objNewPanel)
        .field("m_rectPriceGroup", &UISuccessWindow::m_rectPriceGroup)
        .field("m_rectCarryButton", &UISuccessWindow::m_rectCarryButton)
        .field("m_rectUseBaitButton", &UISuccessWindow::m_rectUseBaitButton)
        .method("onCarray", &UISuccessWindow::onCarray)
        .method("onUseBait", &UISuccessWindow::onUseBait)
        .method("onOpenBaitTipWindow", &UISuccessWindow::onOpenBaitTipWindow);

constexpr int kSeasonPassMarker = 19;

bool completed(int step) { return User::instance().userTutorial().isCompleted(step); }

// Null for an id without a row; the callers test for it.
const FishRow* fishRow(int id) { return UserTimeSupport::findRow<FishTable>(eTable::Fish, id); }

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// Follows controller, player and hook, and gives null at the first one missing.
Engine::Transform* hookTransform(SinglePlayerController* c) {
    Player* p = c ? c->player() : nullptr;
    PlayerHook* h = p ? p->playerHook() : nullptr;
    return h ? h->transform() : nullptr;
}
}  // namespace

void UISuccessWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_fishLayoutGroupItem.empty(), "UISuccessWindow m_fishLayoutGroupItem is null");
    Corvex::Console::check(!m_baitTipBubble.empty(), "UISuccessWindow m_baitTipBubble is null");
    Corvex::Console::check(!m_textName.empty(), "UISuccessWindow m_textName is null");
    Corvex::Console::check(!m_textPrice.empty(), "UISuccessWindow m_textPrice is null");
    Corvex::Console::check(!m_textBonusPrice.empty(), "UISuccessWindow m_textBonusPrice is null");
    Corvex::Console::check(!m_objTipButton.empty(), "UISuccessWindow m_objTipButton is null");
    Corvex::Console::check(!m_objNewPanel.empty(), "UISuccessWindow m_objNewPanel is null");
    Corvex::Console::check(!m_rectPriceGroup.empty(), "UISuccessWindow m_rectPriceGroup is null");
    Corvex::Console::check(!m_rectCarryButton.empty(), "UISuccessWindow m_rectCarryButton is null");
    Corvex::Console::check(!m_rectUseBaitButton.empty(), "UISuccessWindow m_rectUseBaitButton is null");
}

void UISuccessWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // Everything one catch writes goes to the store in one commit: a crash keeps the whole catch or none of it.
    Engine::Preferences::Batch batch(Engine::Preferences::shared());
    User& user = User::instance();
    // showAds weighs this count against the ad settings, and the ad's callback sets it back to 0.
    // It rises here even if the fish id below turns out to be invalid.
    user.userInfo().setFishingSuccessCount(user.userInfo().fishingSuccessCount() + 1);

    if (!completed(kMainTutorial)) {
        // The first catches of the main tutorial can only be kept.
        ExtensionHelper::setActive(m_rectUseBaitButton.get() ? m_rectUseBaitButton->object() : nullptr, false);
        // With the bait button hidden the carry button stands alone, so its x goes to 0 and its y
        // is kept.
        if (Engine::RectTransform* carry = m_rectCarryButton.get())
            carry->setAnchoredPosition({0.0f, carry->anchoredPosition().y});
        FishingFlow::tutorial(kMainTutorial);
    } else {
        FishingFlow::tutorial(kBaitTipTutorial);
    }

    auto* data = dynamic_cast<UISuccessWindowCreateData*>(&createData);
    // Create data of another type counts as fish 0 and takes the error path below.
    m_fishId = data ? data->fishId : 0;
    if (m_fishId <= 0) {
        Corvex::Console::error("Unmatched Fish Id : {0}", m_fishId);
        return;
    }
    // Still inside the batch, whose scope is the whole of initialize, so the writes of recordCatch
    // join the success count in one commit.
    recordCatch();
}

// Expects a fish id above 0. The order matters: whatever depends on the state before the catch is
// read first, then the catch is recorded, then the parts that show it are filled. Moving addFish
// above the catalogue test would make every fish look known.
void UISuccessWindow::recordCatch() {
    User& user = User::instance();
    // New or known, decided before the catch is recorded.
    if (user.userCatalog().containFish(m_fishId)) {
        // The price group moves with the new panel: y is -49 without the panel and -62 with it, 13
        // units lower. Both branches set both, so nothing is left from an earlier opening.
        if (auto* r = m_rectPriceGroup.get()) r->setAnchoredPosition({0.0f, -49.0f});
        ExtensionHelper::setActive(m_objNewPanel.get(), false);
    } else {
        ExtensionHelper::setActive(m_objNewPanel.get(), true);
        if (auto* r = m_rectPriceGroup.get()) r->setAnchoredPosition({0.0f, -62.0f});
        GameServices::playSound({kSoundFirstCatch, SoundType::SE, 0.0f, 0.0f, false, 3});
    }

    FishingFlow::setAchievementCaughtFish(m_fishId);
    user.userInfo().addCaughtFishCount();
    user.userCatalog().addFish(m_fishId);
    user.userBossQuest().setHuntedByFish(m_fishId);
    user.userSummon().increaseConditionCount(m_fishId);
    user.userMapQuest().increaseQuestClearValue(m_fishId);
    using Corvex::Events::EventManager;
    // Raised after increaseQuestClearValue, so a listener that reads the quest finds this catch
    // counted.
    EventManager::Invoke(EventManager::Allocate<UIMapQuestRefreshEventArgs>()->Config());

    const FishRow* fish = fishRow(m_fishId);
    // A fish without a row shows price 0 and an empty name; its catch has been recorded by then.
    const int price = fish ? fish->price : 0;
    setText(m_textName, fish ? StringHelper::get(fish->nameId) : std::string());
    setText(m_textPrice, ExtensionHelper::intComma(price));
    // Hidden for a Deco fish alone. A missing row keeps the button, as the first half of the test
    // is already true.
    ExtensionHelper::setActive(m_objTipButton.get(), !fish || fish->fishType != eFishType::Deco);

    const CrewRow* crew = UserTimeSupport::findRow<CrewTable>(eTable::Crew, user.userCrew().equipId());
    // No crew row for the equipped id means rate 0, and so an empty bonus label.
    const float rate = crew ? crew->goldBonusRate : 0.0f;
    if (rate <= 0.0f) {
        setText(m_textBonusPrice, "");
    } else {
        // Whole gold only; a product too large for the text's number reads as 0.
        const double bonus = std::floor(static_cast<double>(rate) * price);
        // With rate 0.25 and price 130 the product is 32.5, floor gives 32 and the label reads
        // "+32". The range is tested before the cast because converting a double that does not fit
        // an int is undefined; a NaN fails both comparisons and gives 0 as well.
        const int whole = bonus >= 0.0 && bonus <= 2147483647.0 ? static_cast<int>(bonus) : 0;
        setText(m_textBonusPrice, "+" + ExtensionHelper::intComma(whole));
    }

    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = m_fishId;
        cell->initialize(&cellData);
    }

    // The bait tip shows from the bait-tip tutorial on.
    UIBaitTipBubble* tip = m_baitTipBubble.get();
    // Hidden first, so a bubble left visible by the template or an earlier opening does not stay
    // when the test below fails.
    ExtensionHelper::setActive(tip ? tip->object() : nullptr, false);
    // Completion alone would miss the catch during which the step is still running. initialize has
    // called FishingFlow::tutorial before this point.
    if (tip && (FishingFlow::runningStep() == kBaitTipTutorial || completed(kBaitTipTutorial))) {
        ExtensionHelper::setActive(tip->object(), true);
        tip->initialize(m_fishId);
    }

    // The survival star is the catch's too; whether the fly-in shows is decided before it is counted.
    UserSurvival& survival = user.userSurvival();
    if (survival.status() == UserSurvival::eStatus::Playing) {
        // acquireStar may finish the round, so asking afterwards could hide the very star that
        // finished it. Example: the round is open, the flag is set, the star then clears the
        // round, and the fly-in still shows.
        if (!survival.isClearRound()) m_isShowSurvivalEvent = true;
        survival.acquireStar(m_fishId);
    }

    if (user.userSeasonPass().isPlaying()) {
        user.userSeasonPass().acquireKeyBuffer(m_fishId);
        // Sent after the key buffer has taken the fish, so the marker check sees the new amount.
        EventManager::Invoke(EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(
            eUINotifiMarkerEvent::CheckAndShow, static_cast<eNotifiMarker>(kSeasonPassMarker)));
    }
}

void UISuccessWindow::onDoneOpenEvent() {
    FishingFlow::setAchievementCaughtFishCount();
}

void UISuccessWindow::onCarray() {
    GameServices::logEvent("EventCarryFish");
    // Copied into locals because the callback runs at the end of the close and does not capture
    // the window. The cell's position has to be read now for the same reason; without a cell it is
    // the zero vector.
    const int fishId = m_fishId;
    const bool flyIn = m_isShowSurvivalEvent;
    const Engine::Vector3 cell = m_fishLayoutGroupItem.get() ? m_fishLayoutGroupItem->transform()->position() : Engine::Vector3();
    onClose([fishId, flyIn, cell] {
        // A window opened without a caught fish keeps nothing: no fish 0 in the boat.
        if (fishId <= 0) return;
        // Possible without the window, since showAds is static, as is survivalFlyIn below.
        showAds();
        MsgResetPlayerHangedFish();
        User::instance().userCarry().addFish(fishId);
        if (SinglePlayerController* c = HudSupport::singleController()) {
            // An equipped BaitGrade item keeps the bait size for the next cast; without one the
            // size is reset.
            if (!User::instance().userOptionItem().isEquip(eAbilityType::BaitGrade)) c->resetBaitSize();
            MsgPopDisappearEffect(hookTransform(c), true);
        }
        survivalFlyIn(flyIn, cell, fishId);
    });
}

// Unlike carrying, this can refuse before the window closes. A Deco fish brings a toast, and any
// other type but Fish, including None for a missing row, does nothing; in both cases the window
// stays open and the fish can still be carried.
void UISuccessWindow::onUseBait() {
    GameServices::logEvent("EventFishToBait");
    const FishRow* fish = fishRow(m_fishId);
    const eFishType type = fish ? fish->fishType : eFishType::None;
    if (type == eFishType::Deco) {
        if (GameUIManager* w = GameUIManager::instance()) w->openToastWindow(StringHelper::get(kTextDecoBait), nullptr, 1.0f, true);
        return;
    }
    if (type != eFishType::Fish) return;
    const int fishId = m_fishId;
    const bool flyIn = m_isShowSurvivalEvent;
    const Engine::Vector3 cell = m_fishLayoutGroupItem.get() ? m_fishLayoutGroupItem->transform()->position() : Engine::Vector3();
    onClose([fishId, flyIn, cell] {
        showAds();
        SinglePlayerController* c = HudSupport::singleController();
        if (!c) return;
        // The fish takes the place of the equipped bait item, so the item is unequipped before the
        // fish's size is applied.
        User::instance().userOptionItem().unequip(eAbilityType::BaitGrade);
        Player* p = c->player();
        PlayerHook* h = p ? p->playerHook() : nullptr;
        // Has to come before MsgResetPlayerHangedFish below, because it asks for the fish on the
        // hook. With an empty hook the bait size is left as it is.
        if (h && h->hangedFish()) {
            // The fish on the hook becomes the bait; the largest size baits as the one below it.
            const FishRow* row = fishRow(fishId);
            eSizeType size = row ? row->eSizeType : eSizeType::None;
            // BigHuge becomes Huge; the other sizes pass unchanged, and a missing row passes None.
            if (size == eSizeType::BigHuge) size = eSizeType::Huge;
            c->changeBaitSize(size, false);
            Corvex::Console::trace("Bait Size : {0}", std::string(Engine::enumName(c->status().curBaitSize)));
        }
        MsgResetPlayerHangedFish();
        MsgPopDisappearEffect(hookTransform(c), true);
        if (flyIn) {
            survivalFlyIn(flyIn, cell, fishId);
            // When this catch's star has cleared the round, the fly-in event stands alone and the
            // bait toast is skipped. The round is asked again here because the copied flag tells
            // the state before the star was counted.
            if (User::instance().userSurvival().isClearRound()) return;
        }
        // The toast names the size held by the controller's status and not the one from the row,
        // so it is right for BigHuge, which baits as Huge, and for an empty hook.
        if (GameUIManager* w = GameUIManager::instance())
            w->openToastWindow(StringHelper::get(kTextBaitChanged, {eStringGrade::get(static_cast<int>(c->status().curBaitSize))}),
                               nullptr, 1.0f, true);
    });
}

// Opens over this window, which stays as it is, so the choice between carrying and bait is still
// to be made.
void UISuccessWindow::onOpenBaitTipWindow() {
    UIBaitTipWindowCreateData data;
    data.fishTableId = m_fishId;
    if (GameUIManager* w = GameUIManager::instance()) w->openBaitTipWindow(data);
}

// Called from both close callbacks before the fish is dealt with. The settings decide from the
// rod's level and the successes counted since the last reset.
void UISuccessWindow::showAds() {
    UserInfo& info = User::instance().userInfo();
    const int rodLevel = User::instance().userRod().level();
    if (!GameSettings::instance().ads().fishingSuccess.isShow(rodLevel, info.fishingSuccessCount())) return;
    // The count is reset in the ad's callback and not here, so it keeps growing with each catch
    // until that callback has run.
    FishingFlow::showFishingSuccessAd([] { User::instance().userInfo().setFishingSuccessCount(0); });
}

// due is the flag copied before the close. The event carries the cell's position, also taken then,
// so that a listener can place the star where the fish was shown.
void UISuccessWindow::survivalFlyIn(bool due, Engine::Vector3 cellPosition, int fishId) {
    if (!due) return;
    using Corvex::Events::EventManager;
    EventManager::Invoke(EventManager::Allocate<UISurvivalSuccessFishingEventArgs>()->Config(cellPosition, fishId));
}
