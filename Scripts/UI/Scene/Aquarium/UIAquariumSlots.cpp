/*
 * Drives the strip that lists the aquarium's fish: sliding it in and out, and buying further
 * slots. The table row for the next slot decides whether it is paid with an ad or with gold, and
 * the buy window receives the matching callback. Either callback adds the slot to the user data
 * first and then calls acquired(), which refreshes the strip and shows a toast. The callbacks run
 * long after onExpandSlot() has returned, so they reach the strip through a reference that may
 * have become empty.
 */
#include "Scripts/UI/Scene/Aquarium/UIAquariumSlots.h"

#include <cstdlib>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"

namespace {
const Engine::TemplateFields<UIAquariumSlots> kTemplateFields =
    Engine::TemplateFields<UIAquariumSlots>("UIAquariumSlots")
        .field("m_panel", &UIAquariumSlots::m_panel)
        .field("m_objExpand", &UIAquariumSlots::m_objExpand)
        .field("m_objMax", &UIAquariumSlots::m_objMax)
        .field("m_aquariumFishLayoutGroup", &UIAquariumSlots::m_aquariumFishLayoutGroup)
        .field("m_rectTriangle", &UIAquariumSlots::m_rectTriangle)
        .method("onShowOrHide", &UIAquariumSlots::onShowOrHide)
        .method("onExpandSlot", &UIAquariumSlots::onExpandSlot);

int currentAquariumId() { return User::instance().userInfo().curAquariumId(); }

void setArrow(Engine::RectTransform* arrow, float z) {
    if (arrow && arrow->transform()) arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, z});
}
}  // namespace

void UIAquariumSlots::initialize() {
    Corvex::UIPanel::initialize();
    if (UIAquariumFishLayoutGroup* list = m_aquariumFishLayoutGroup.get()) {
        UILayoutGroupCreateData data;
        list->initialize(&data);
    }
    refreshButton();
}

void UIAquariumSlots::refresh() {
    Corvex::UIPanel::refresh();
    refreshButton();
    if (UIAquariumFishLayoutGroup* list = m_aquariumFishLayoutGroup.get()) list->refresh();
}

// Exactly one of the two objects is visible: the expand button while slots can still be added, the
// maximum sign afterwards.
void UIAquariumSlots::refreshButton() {
    const bool max = User::instance().userAquarium().isMaxSlot(currentAquariumId());
    HudSupport::setActive(m_objMax, max);
    HudSupport::setActive(m_objExpand, !max);
}

void UIAquariumSlots::onShowOrHide() {
    Engine::RectTransform* panel = m_panel.get();
    if (!panel) return;
    // The strip moves down by its own height. At a height of 300 it slides between y = 0 and y =
    // -300, and a change of size in the template needs no change here.
    const float h = panel->sizeDelta().y;
    const Engine::Vector2 shown{0.0f, 0.0f};
    const Engine::Vector2 hidden{0.0f, -h};
    if (m_isHide) {
        TweenHelper::moveRectTransform(panel, hidden, shown, kSlideTime, false, Engine::Ease::OutQuad);
        TweenHelper::fadeCanvasGroup(panel->object(), 0.5f, 1.0f, kSlideTime, 0.0f, false, Engine::Ease::OutQuad);
        setArrow(m_rectTriangle.get(), -90.0f);
        // The flag turns at once, not when the slide ends, so the next press already asks for the
        // opposite direction.
        m_isHide = false;
    } else {
        TweenHelper::moveRectTransform(panel, shown, hidden, kSlideTime, false, Engine::Ease::OutQuad);
        TweenHelper::fadeCanvasGroup(panel->object(), 1.0f, 0.5f, kSlideTime, 0.0f, false, Engine::Ease::OutQuad);
        setArrow(m_rectTriangle.get(), -270.0f);
        m_isHide = true;
    }
}

void UIAquariumSlots::acquired() {
    refresh();
    if (GameUIManager* ui = HudSupport::ui())
        ui->openToastWindow(StringHelper::get(kTextAcquire, {StringHelper::get(kTextSlot)}), nullptr, 1.0f, true);
}

void UIAquariumSlots::onExpandSlot() {
    const int id = currentAquariumId();
    UserAquarium& aquarium = User::instance().userAquarium();
    if (aquarium.isMaxSlot(id)) return;
    // The number of slots owned is also the id of the row that prices the next one: with 4 slots,
    // row 4 is read. The maximum was ruled out above, so a missing row is logged as a table error.
    const int rowId = aquarium.getSlotCount(id);
    const AquariumSlotRow* row = HudSupport::row<AquariumSlotTable>(eTable::AquariumSlot, rowId);
    if (!row) {
        Corvex::Console::error("UIAquariumSlots: no AquariumSlot row {0}", rowId);
        return;
    }
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    UIBuyWindowCreateData data;
    data.price = row->price;
    data.desc = StringHelper::get(kTextAskExpand);
    Engine::Ref<UIAquariumSlots> self(this);
    // Copied by value into the gold callback, so the price charged is the one the window showed.
    const int price = row->price;
    // A price type other than ads or gold sets no callback, yet the window still opens.
    if (row->priceType == ePriceType::Ads) {
        // The id is captured when the window opens, so the slot goes to that aquarium whichever
        // one is current when the payment completes.
        data.adsCallback = [self, id](UIGameWindow* window) {
            if (!GameAdsManager::initialized()) {
                Corvex::Console::error("UIAquariumSlots: no ad manager");
                return;
            }
            // The buy window can close while the ad is running, so it is held by reference and
            // tested again before it is closed.
            Engine::Ref<UIGameWindow> buy(window);
            GameAdsManager::instance()->showAds(eAdsSystem::ExpandAquariumSlot, [self, buy, id](bool rewarded) {
                // An ad without a reward changes nothing and leaves the buy window open for
                // another try.
                if (!rewarded) return;
                GameServices::logEvent(eAnalyticsEvent::EventAds, eAnalyticsParameter::AdsReward,
                                       eAnalyticsParameterValue::AdsRewardExpandAquariumSlot);
                User::instance().userAquarium().addSlot(id);
                if (UIAquariumSlots* slots = self.get()) slots->acquired();
                if (UIGameWindow* w = buy.get()) w->onCloseImmediate();
            });
        };
    } else if (row->priceType == ePriceType::Gold) {
        data.yesCallback = [self, id, price](UIGameWindow* window) {
            User& user = User::instance();
            if (!user.userCurrency().canDecreaseGold(price)) {
                if (GameUIManager* manager = HudSupport::ui())
                    manager->openNotEnoughGoldWindow(std::llabs(static_cast<long long>(price) - static_cast<long long>(user.userCurrency().gold())));
                return;
            }
            // Reached only when the gold suffices. The slot and the gold are both settled before
            // acquired() redraws the strip, and the window closes last.
            user.userAquarium().addSlot(id);
            user.userCurrency().decreaseGold(price);
            if (UIAquariumSlots* slots = self.get()) slots->acquired();
            if (window) window->onCloseImmediate();
        };
    }
    ui->openBuyWindow(data);
}

void UIAquariumSlots::Dispose(bool disposing) {
    // The list was initialized by this strip, so it is disposed here too, before the base class.
    if (disposing)
        if (UIAquariumFishLayoutGroup* list = m_aquariumFishLayoutGroup.get()) list->Dispose();
    Corvex::UIPanel::Dispose(disposing);
}
