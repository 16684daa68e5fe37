/*
 * Draws the hatchery's slot strip, slides it in and out, and sells the next slot. A tap on expand
 * looks up the next slot's row and opens a buy window whose callback depends on the row's price
 * type: one plays an ad, the other takes gold. Both end in expanded, which adds the slot to the
 * user data, redraws the strip, shows a toast and closes the window. The callbacks hold Refs,
 * because the strip may be gone by the time they run.
 */
#include "Scripts/UI/Scene/Hatchery/UIHatcherySlots.h"

#include <cstdlib>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserHatchery.h"

namespace {
const Engine::TemplateFields<UIHatcherySlots> kTemplateFields =
    Engine::TemplateFields<UIHatcherySlots>("UIHatcherySlots")
        .field("m_panel", &UIHatcherySlots::m_panel)
        .field("m_objExpand", &UIHatcherySlots::m_objExpand)
        .field("m_objMax", &UIHatcherySlots::m_objMax)
        .field("m_hatcherySlotLayoutGroup", &UIHatcherySlots::m_hatcherySlotLayoutGroup)
        .field("m_rectTriangle", &UIHatcherySlots::m_rectTriangle)
        .method("onShowOrHide", &UIHatcherySlots::onShowOrHide)
        .method("onExpandSlot", &UIHatcherySlots::onExpandSlot);
}  // namespace

void UIHatcherySlots::initialize() {
    Corvex::UIPanel::initialize();
    // This data lives on the stack, so the pointer given to the list is good only for the length
    // of the call.
    UILayoutGroupCreateData data;
    if (UIHatcherySlotLayoutGroup* list = m_hatcherySlotLayoutGroup.get()) list->initialize(&data);
    else Corvex::Console::error("UIHatcherySlots: no slot list");
    refreshButton();
}

void UIHatcherySlots::refresh() {
    refreshButton();
    if (UIHatcherySlotLayoutGroup* list = m_hatcherySlotLayoutGroup.get()) list->refresh();
}

void UIHatcherySlots::refreshButton() {
    User& user = User::instance();
    // Until the user data is initialized this is false and the expand button shows, though
    // onExpandSlot ignores taps in that state.
    const bool max = user.isInitialized() && user.userHatchery().isMaxHatcherySlots();
    HudSupport::setActive(m_objMax, max);
    HudSupport::setActive(m_objExpand, !max);
}

void UIHatcherySlots::onShowOrHide() {
    Engine::RectTransform* panel = m_panel.get();
    if (!panel) return;
    // The strip travels by its own height, read at each tap: at a height of 180 it moves between y
    // 0 and y -180. It also fades between full and half alpha, so it is never faded out entirely.
    const float h = panel->sizeDelta().y;
    const Engine::Vector2 shown{0.0f, 0.0f};
    const Engine::Vector2 hidden{0.0f, -h};
    Engine::Object* object = panel->object();
    if (m_isHide) {
        TweenHelper::moveRectTransform(panel, hidden, shown, kSlideSeconds, false, Engine::Ease::OutQuad);
        TweenHelper::fadeCanvasGroup(object, 0.5f, 1.0f, kSlideSeconds, 0.0f, false, Engine::Ease::OutQuad);
        // The two arrow angles, -90 and -270, are half a turn apart, so the arrow points the
        // opposite way in each state.
        if (Engine::RectTransform* arrow = m_rectTriangle.get()) arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, -90.0f});
        // Flipped when the slide starts, not when it ends, so isHide tells where the strip is
        // heading during the half second.
        m_isHide = false;
    } else {
        TweenHelper::moveRectTransform(panel, shown, hidden, kSlideSeconds, false, Engine::Ease::OutQuad);
        TweenHelper::fadeCanvasGroup(object, 1.0f, 0.5f, kSlideSeconds, 0.0f, false, Engine::Ease::OutQuad);
        if (Engine::RectTransform* arrow = m_rectTriangle.get()) arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, -270.0f});
        m_isHide = true;
    }
}

void UIHatcherySlots::onExpandSlot() {
    User& user = User::instance();
    // Repeats the test behind the button's visibility, since the button may not have been redrawn
    // since the last slot opened.
    if (!user.isInitialized() || user.userHatchery().isMaxHatcherySlots()) return;
    // The number of valid slots serves as the id of the next row: with 3 valid slots, row 3 gives
    // the price and price type.
    const int rowId = user.userHatchery().getValidHatcherySlotCount();
    const HatcherySlotRow* row = HudSupport::row<HatcherySlotTable>(eTable::HatcherySlot, rowId);
    if (!row) {
        Corvex::Console::error("UIHatcherySlots: no HatcherySlot row {0}", rowId);
        return;
    }
    UIBuyWindowCreateData data;
    data.price = row->price;
    data.desc = StringHelper::get(kTextExpandDesc);
    Engine::Ref<UIHatcherySlots> self(this);
    if (row->priceType == ePriceType::Ads) {
        data.adsCallback = [self](UIGameWindow* buyWindow) {
            // The ad outlasts this callback and the buy window may close meanwhile, so the window
            // is held by Ref and asked for again when the ad reports back.
            Engine::Ref<UIGameWindow> window(buyWindow);
            if (!GameAdsManager::initialized()) return;
            GameAdsManager::instance()->showAds(eAdsSystem::ExpandAquariumSlot, [self, window](bool shown) {
                if (!shown) return;
                GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                                       eAnalyticsParameterValue::AdsRewardExpandAquariumSlot);
                expanded(self, window.get());
            });
        };
    } else if (row->priceType == ePriceType::Gold) {
        // Copied by value, so the callback does not depend on the table row while the window stays
        // open.
        const int price = row->price;
        data.yesCallback = [self, price](UIGameWindow* buyWindow) {
            User& u = User::instance();
            if (!u.isInitialized()) return;
            UserCurrency& currency = u.userCurrency();
            if (!currency.canDecreaseGold(price)) {
                // Passes the shortfall: a price of 500 with 320 gold gives 180. The buy window
                // stays open and no slot is added.
                if (GameUIManager* ui = HudSupport::ui()) ui->openNotEnoughGoldWindow(std::llabs(price - currency.gold()));
                return;
            }
            // Taken before the slot opens: a second tap finds the gold gone, not a free slot.
            currency.decreaseGold(price);
            // The raw window pointer will do here, because expanded runs within the window's own
            // callback.
            expanded(self, buyWindow);
        };
    }
    if (GameUIManager* ui = HudSupport::ui()) ui->openBuyWindow(data);
}

// Static so that a slot already paid for is still added when the strip is gone; only the redraw is
// skipped then. Call it once per payment, as it does not check the price itself.
void UIHatcherySlots::expanded(Engine::Ref<UIHatcherySlots> self, UIGameWindow* buyWindow) {
    User& user = User::instance();
    if (!user.isInitialized()) return;
    user.userHatchery().addHatcherySlot();
    // Must follow addHatcherySlot: the list and the choice between button and mark are read from
    // the user data.
    if (UIHatcherySlots* slots = self.get()) slots->refresh();
    if (GameUIManager* ui = HudSupport::ui())
        ui->openToastWindow(StringHelper::get(kTextReceived, {StringHelper::get(kTextSlot)}), nullptr, 1.0f, true);
    // Null when the window went away during the ad; there is nothing left to close then.
    if (buyWindow) buyWindow->onCloseImmediate();
}

// The list is released before the base, and only on an explicit dispose.
void UIHatcherySlots::Dispose(bool disposing) {
    if (disposing)
        if (UIHatcherySlotLayoutGroup* list = m_hatcherySlotLayoutGroup.get()) list->Dispose();
    Corvex::UIPanel::Dispose(disposing);
}
