/*
 * Drives one window through the take and the reserve of the DailyReserve chain. initialize picks a
 * layout, initializeByType shows it and showReward fills in the reward of one row. onAcquire
 * grants the current row and then either switches the same window to the reserve layout or, at the
 * chain's end, closes it. onReserve books the next row and closes. Progress lives in
 * UserDailyReserve; the window keeps only its layout, the shown row and two flags against repeated
 * presses.
 */
#include "Scripts/UI/Window/UIDailyReserveWindow/UIDailyReserveWindow.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"

namespace {
const Engine::TemplateFields<UIDailyReserveWindow> kTemplateFields =
    Engine::TemplateFields<UIDailyReserveWindow>("UIDailyReserveWindow")
        .base<UIGameWindow>()
        .field("m_textTitle", &UIDailyReserveWindow::m_textTitle)
        .field("m_textDesc", &UIDailyReserveWindow::m_textDesc)
        .field("m_textName", &UIDailyReserveWindow::m_textName)
        .field("m_textRewardCount", &UIDailyReserveWindow::m_textRewardCount)
        .field("m_textRewardReserve", &UIDailyReserveWindow::m_textRewardReserve)
        .field("m_textFirstAcquiredDesc", &UIDailyReserveWindow::m_textFirstAcquiredDesc)
        .field("m_imgItemIcon", &UIDailyReserveWindow::m_imgItemIcon)
        .field("m_objGoldMiniIcon", &UIDailyReserveWindow::m_objGoldMiniIcon)
        .field("m_descFrame", &UIDailyReserveWindow::m_descFrame)
        .field("m_btnAqcuire", &UIDailyReserveWindow::m_btnAqcuire)
        .field("m_btnReserve", &UIDailyReserveWindow::m_btnReserve)
        .method("onAcquire", &UIDailyReserveWindow::onAcquire)
        .method("onReserve", &UIDailyReserveWindow::onReserve);

constexpr int kSummonTicketId = static_cast<int>(eTicket::SummonTicket);

// Skips an unset reference, as both show helpers do, so a template that lacks a text or button
// loses that part of the display and the rest goes on.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) TextExtension::setText(*t, value);
}
template <class C>
void show(const Engine::Ref<C>& ref, bool active) {
    if (C* c = ref.get()) c->object()->setActive(active);
}
// An Object is switched directly, whereas the template above goes through a component's object();
// for a Ref to Object this plain overload is preferred.
void show(const Engine::Ref<Engine::Object>& ref, bool active) {
    if (Engine::Object* o = ref.get()) o->setActive(active);
}
const DailyReserveRow* reserveRow(int id) { return HudSupport::row<DailyReserveTable>(eTable::DailyReserve, id); }
const RewardRow* rewardRow(int id) { return HudSupport::row<RewardTable>(eTable::Reward, id); }
// The analytics value is the shared prefix with the row id appended, so row 12 gives the prefix
// followed by 12.
std::string reserveId(int id) { return std::string(eAnalyticsParameterValue::ReserveId_) + std::to_string(id); }
}  // namespace

void UIDailyReserveWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_textTitle.empty(), "UIDailyReserveWindow m_textTitle is null");
    Corvex::Console::check(!m_textDesc.empty(), "UIDailyReserveWindow m_textDesc is null");
    Corvex::Console::check(!m_textName.empty(), "UIDailyReserveWindow m_textName is null");
    Corvex::Console::check(!m_textRewardCount.empty(), "UIDailyReserveWindow m_textRewardCount is null");
    Corvex::Console::check(!m_textRewardReserve.empty(), "UIDailyReserveWindow m_textRewardReserve is null");
    Corvex::Console::check(!m_textFirstAcquiredDesc.empty(), "UIDailyReserveWindow m_textFirstAcquiredDesc is null");
    Corvex::Console::check(!m_imgItemIcon.empty(), "UIDailyReserveWindow m_imgItemIcon is null");
    Corvex::Console::check(!m_objGoldMiniIcon.empty(), "UIDailyReserveWindow m_objGoldMiniIcon is null");
    Corvex::Console::check(!m_btnAqcuire.empty(), "UIDailyReserveWindow m_btnAqcuire is null");
    Corvex::Console::check(!m_btnReserve.empty(), "UIDailyReserveWindow m_btnReserve is null");
}

void UIDailyReserveWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIDailyReserveWindowCreateData*>(&createData);
    if (!data) Corvex::Console::error("UIDailyReserveWindow: opened without a daily reserve record");
    // Both flags are reset here and not in initializeByType, which onAcquire calls in the middle
    // of a visit: the take must stay marked as done after the switch to the reserve layout.
    m_isAcquired = false;
    m_isReserved = false;
    // Without a record the window falls back to the first take.
    initializeByType(data ? data->reserveType : eReserveType::AcquireFirst);
}

// Sets every part that differs between layouts, on or off, so it can be called again on an open
// window without leaving pieces of the last layout. AcquireFirst and Acquire share the title and
// the take button and differ in one text; Reserve has its own title, description and button.
void UIDailyReserveWindow::initializeByType(eReserveType type) {
    m_reserveType = type;
    const UserDailyReserve& reserve = User::instance().userDailyReserve();
    const bool isReserve = type == eReserveType::Reserve;
    setText(m_textTitle, StringHelper::get(isReserve ? kTextReserveTitle : kTextAcquireTitle));
    show(m_textFirstAcquiredDesc, type == eReserveType::AcquireFirst);
    show(m_textRewardReserve, type == eReserveType::Acquire);
    show(m_textDesc, isReserve);
    show(m_btnAqcuire, !isReserve);
    // onAcquire disables this button, so a take layout has to enable it again.
    if (Engine::Button* button = m_btnAqcuire.get()) button->setInteractable(!isReserve);
    show(m_btnReserve, isReserve);
    if (!isReserve) {
        // The takes show the current row and the reserve shows the one after it: with row 3
        // current and row 4 next, the window shows 3, and 4 once the reward is taken.
        showReward(reserve.curTableId());
        return;
    }
    const int nextId = reserve.nextTableId();
    showReward(nextId);
    // An id of 0 or less means that the chain has no further row. onAcquire tests this itself and
    // closes instead of switching, so its own switch does not end up here.
    if (nextId > 0) return;
    // Nothing to reserve: the reserve button stays hidden and a touch outside closes the window.
    Corvex::Console::error("UIDailyReserveWindow: no row after DailyReserve row {0} to reserve", reserve.curTableId());
    show(m_btnReserve, false);
    if (UIWindowBlock* block = m_windowBlock.get()) {
        // The click handler holds a Ref and not a bare this, so a touch that comes after the
        // window has gone does nothing.
        Engine::Ref<UIGameWindow> self(this);
        block->setOnClick([self] {
            if (auto* w = self.get()) w->onClose();
        });
    }
}

// Shows one row's reward, or blanks the icon, name and count when the id is not positive or the
// row or its reward is missing. Only a row without its reward is logged here.
void UIDailyReserveWindow::showReward(int tableId) {
    // Stays 0 until both the row and its reward are found, so shownTableId() never names a row
    // that could not be resolved.
    m_shownTableId = 0;
    // Hidden up front because only the gold case turns it on; otherwise a gold reward followed by
    // a ticket would keep the gold icon.
    show(m_objGoldMiniIcon, false);
    const DailyReserveRow* row = tableId > 0 ? reserveRow(tableId) : nullptr;
    const RewardRow* reward = row ? rewardRow(row->rewardId) : nullptr;
    if (!reward) {
        if (row) Corvex::Console::error("UIDailyReserveWindow: DailyReserve row {0} has no Reward row {1}", row->id, row->rewardId);
        HudSupport::setSprite(m_imgItemIcon.get(), "");
        setText(m_textName, "");
        setText(m_textRewardCount, "");
        return;
    }
    m_shownTableId = row->id;
    HudSupport::setSprite(m_imgItemIcon.get(), reward->spriteName);
    switch (reward->rewardType) {
        case eRewardType::OptionItem: {
            const auto* item = HudSupport::row<OptionItemTable>(eTable::OptionItem, reward->optionItemId);
            setText(m_textName, item ? StringHelper::get(item->nameId) : std::string());
            // Items and tickets read as a multiple, so a maxCount of 5 gives "x5"; gold shows a
            // plain amount next to its small icon.
            setText(m_textRewardCount, "x" + std::to_string(reward->maxCount));
            break;
        }
        case eRewardType::Gold:
            // The name of the gold reward, so that a switch of layout leaves no other reward's name behind.
            setText(m_textName, StringHelper::get(kTextGold));
            show(m_objGoldMiniIcon, true);
            setText(m_textRewardCount, ExtensionHelper::intComma(reward->maxCount));
            break;
        case eRewardType::SummonTicket: {
            const auto* ticket = HudSupport::row<TicketTable>(eTable::Ticket, kSummonTicketId);
            setText(m_textName, ticket ? StringHelper::get(ticket->nameId) : std::string());
            setText(m_textRewardCount, "x" + std::to_string(reward->maxCount));
            break;
        }
        // The icon and m_shownTableId are already set by now; only the name and count are blanked
        // for such a type.
        default:
            Corvex::Console::error("UIDailyReserveWindow: Reward row {0} is of a type the daily reserve does not give",
                                   reward->id);
            setText(m_textName, "");
            setText(m_textRewardCount, "");
            break;
    }
}

// Takes the current reward once per opening. The flag is set before anything else, so a repeated
// press cannot grant twice, and a call in the reserve layout is ignored.
void UIDailyReserveWindow::onAcquire() {
    if (m_isAcquired || isClosing() || m_reserveType == eReserveType::Reserve) return;
    m_isAcquired = true;
    if (Engine::Button* button = m_btnAqcuire.get()) button->setInteractable(false);
    UserDailyReserve& reserve = User::instance().userDailyReserve();
    // Read before the model is changed, so the row that is granted and the row that is logged are
    // the same.
    const int tableId = reserve.curTableId();
    reserve.setReserveEndTime("");
    reserve.setIsGetReward(true);
    const DailyReserveRow* row = reserveRow(tableId);
    const RewardRow* reward = row ? rewardRow(row->rewardId) : nullptr;
    if (reward) {
        grant(*reward);
    } else {
        // A missing row or reward does not stop the flow: the take stays marked in the model, is
        // logged to analytics, and the player can go on to reserve.
        Corvex::Console::error("UIDailyReserveWindow: nothing to grant for DailyReserve row {0}", tableId);
    }
    GameServices::logEvent(eAnalyticsEvent::EventReserve, eAnalyticsParameter::GetReserveReward, reserveId(tableId));
    // The last row of the chain: its reward is taken and there is nothing more to reserve.
    if (reserve.nextTableId() <= 0) {
        onClose();
        return;
    }
    initializeByType(eReserveType::Reserve);
}

// Credits the player first and then shows a toast. Without a GameUIManager only the toast is
// dropped, and a missing item or ticket row only leaves the name in the toast empty. The accepted
// types match those in showReward, so a new reward type has to be added to both.
void UIDailyReserveWindow::grant(const RewardRow& reward) {
    User& user = User::instance();
    GameUIManager* ui = HudSupport::ui();
    switch (reward.rewardType) {
        case eRewardType::OptionItem: {
            user.userOptionItem().acquire(reward.optionItemId, reward.maxCount);
            const auto* item = HudSupport::row<OptionItemTable>(eTable::OptionItem, reward.optionItemId);
            const std::string name = item ? StringHelper::get(item->nameId) : std::string();
            if (ui) ui->openItemToastWindow(StringHelper::get(kTextAcquired, {name}), reward.spriteName, reward.maxCount, [] {}, kToastDelay);
            break;
        }
        case eRewardType::Gold:
            user.userCurrency().increaseGold(reward.maxCount);
            if (ui) ui->openGoldToastWindow(StringHelper::get(kTextAcquired, {StringHelper::get(kTextGold)}), reward.maxCount, [] {}, kToastDelay);
            break;
        case eRewardType::SummonTicket: {
            user.userTicket().acquireTicket(kSummonTicketId, reward.maxCount);
            const auto* ticket = HudSupport::row<TicketTable>(eTable::Ticket, kSummonTicketId);
            const std::string name = ticket ? StringHelper::get(ticket->nameId) : std::string();
            if (ui) ui->openItemToastWindow(StringHelper::get(kTextAcquired, {name}), reward.spriteName, reward.maxCount, [] {}, kToastDelay);
            break;
        }
        default:
            Corvex::Console::error("UIDailyReserveWindow: Reward row {0} is of a type the daily reserve does not give", reward.id);
            break;
    }
}

// Books the next row once per opening, and only in the reserve layout.
void UIDailyReserveWindow::onReserve() {
    if (m_isReserved || isClosing() || m_reserveType != eReserveType::Reserve) return;
    UserDailyReserve& reserve = User::instance().userDailyReserve();
    // Nothing to reserve at the chain's end.
    if (reserve.nextTableId() <= 0) return;
    // Set only after the test for a next row, so a press at the chain's end does not use up the
    // flag.
    m_isReserved = true;
    reserve.setIsGetReward(false);
    reserve.reserve();
    // The id is read after reserve() has run, so the event carries the row that is current from
    // then on.
    GameServices::logEvent(eAnalyticsEvent::EventReserve, eAnalyticsParameter::SetReserveReward,
                           reserveId(reserve.curTableId()));
    // The callback captures nothing and fetches the user and the UI manager itself, so it does not
    // rely on this window still being there.
    onClose([] {
        if (User::instance().isInitialized()) User::instance().userInfo().setCanOpenMoreGameWindow(true);
        if (GameUIManager* ui = HudSupport::ui())
            ui->openToastWindow(StringHelper::get(kTextReserved), [] {}, kToastDelay, true);
    });
}
