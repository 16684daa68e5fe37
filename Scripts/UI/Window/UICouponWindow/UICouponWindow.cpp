/*
 * Takes a typed code from the OK press to its items through a chain of callbacks: onOk starts
 * isValidCoupon, whose answer goes to onChecked, then to onRecorded, and ends in useCoupon, grant
 * or refuse. The later steps are static and hold a Ref to the window, because a cloud answer may
 * arrive after it has gone. Between steps the row travels as an id and is looked up afresh.
 * m_isChecking spans the whole chain and keeps a second press out.
 */
#include "Scripts/UI/Window/UICouponWindow/UICouponWindow.h"

#include <utility>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/UI/TextMetrics.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/ICouponService.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/RewardItemHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCouponV2.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UICouponWindow> kTemplateFields = Engine::TemplateFields<UICouponWindow>("UICouponWindow")
                                                                   .base<UIGameWindow>()
                                                                   .field("m_coupon", &UICouponWindow::m_coupon)
                                                                   .method("onPaste", &UICouponWindow::onPaste)
                                                                   .method("onOk", &UICouponWindow::onOk);

ICouponService* coupons() { return ServiceSlot<ICouponService>::current(); }

// Gives null when the table has no such row, so callers test the result after every wait.
const CouponRow* couponRow(int couponId) { return UserTimeSupport::findRow<CouponTable>(eTable::Coupon, couponId); }

void hideLoading() { LoadingHelper::stopLoadingDefault(false, nullptr); }
}  // namespace

void UICouponWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_coupon.empty(), "UICouponWindow m_coupon is null");
}

void UICouponWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // A successful code leaves the flag set, so it has to be cleared here before the window can
    // answer OK again.
    m_isChecking = false;
}

std::string UICouponWindow::coupon() const {
    const Engine::InputField* field = m_coupon.get();
    return field ? field->text() : std::string();
}

void UICouponWindow::onPaste() {
    if (Engine::InputField* field = m_coupon.get()) field->setText(Engine::Clipboard::getText());
}

// Answers through the callback exactly once on each local path, and there before returning; only a
// once-only code waits for the service. The local tests come first, so a code that fails one of
// them never reaches the cloud.
void UICouponWindow::isValidCoupon(ValidCallback callback) {
    if (!callback) return;
    const std::string code = coupon();
    // Counted in characters, as the player sees them.
    if (Engine::TextMetrics::decode(code).size() != static_cast<size_t>(kCouponLength)) {
        callback(kTextInvalid, nullptr);
        return;
    }
    const auto* table = UserModuleSupport::table<CouponTable>(eTable::Coupon);
    const CouponRow* row = table ? table->findRow(code) : nullptr;
    if (!row) {
        callback(kTextInvalid, nullptr);
        return;
    }
    // The device's own date: a code ends with the player's day, whatever the trusted clock says.
    if (!row->isInDate()) {
        callback(kTextOutOfDate, nullptr);
        return;
    }
    User& user = User::instance();
    if (!user.isInitialized()) {
        Corvex::Console::error("UICouponWindow: the player model is not loaded");
        callback(kTextInvalid, nullptr);
        return;
    }
    if (user.userCouponV2().isUsed(code)) {
        callback(kTextUsed, nullptr);
        return;
    }
    // A code that is not once-only needs no cloud query: the player's own record, tested above, is
    // enough to accept it.
    if (!row->isOnce) {
        callback(0, row);
        return;
    }
    ICouponService* service = coupons();
    if (!service) {
        callback(kTextInvalid, nullptr);
        return;
    }
    // The row is looked up again when the answer comes: the tables may have been read again meanwhile.
    const int couponId = row->id;
    // The closure takes over the callback and a plain id, not the row pointer, which could dangle
    // if the table were reloaded before the answer. A failed query counts as invalid, not as
    // unused.
    service->isUsedCoupon(code, [callback = std::move(callback), couponId](bool ok, bool used) {
        const CouponRow* answered = couponRow(couponId);
        if (!ok || !answered) callback(kTextInvalid, nullptr);
        else if (used) callback(kTextUsed, nullptr);
        else callback(0, answered);
    });
}

void UICouponWindow::onOk() {
    // One answer at a time: a second press while the cloud is asked would grant twice.
    if (m_isChecking || isClosing()) return;
    // Flag and loading are set before the check because the callback may run inside this very
    // call: a code of 13 characters is refused at once, and refuse must find the flag already set
    // in order to clear it.
    m_isChecking = true;
    LoadingHelper::startLoadingDefault(false);
    Engine::Ref<UICouponWindow> self(this);
    isValidCoupon([self](int failStringId, const CouponRow* row) {
        onChecked(self, failStringId, row ? row->id : 0);
    });
}

// Each way through here stops the loading that onOk started, once: at once for a refusal or a
// reusable code, and in the service's answer for a once-only one.
void UICouponWindow::onChecked(Engine::Ref<UICouponWindow> self, int failStringId, int couponId) {
    const CouponRow* row = couponRow(couponId);
    // A success whose row has vanished arrives as failStringId 0 with no row, and is then refused
    // with 50007 instead of showing string 0.
    if (failStringId != 0 || !row) {
        hideLoading();
        refuse(self, failStringId != 0 ? failStringId : kTextInvalid);
        return;
    }
    if (!row->isOnce) {
        hideLoading();
        onRecorded(self, true, couponId);
        return;
    }
    // A once-only code enters the cloud list before anything is granted.
    ICouponService* service = coupons();
    if (!service) {
        hideLoading();
        refuse(self, kTextNotRecorded);
        return;
    }
    service->useCoupon(row->coupon, [self, couponId](bool ok) {
        hideLoading();
        onRecorded(self, ok, couponId);
    });
}

// Both kinds of code meet here; a reusable one comes straight from onChecked with ok set to true,
// as it has no cloud record to wait for.
void UICouponWindow::onRecorded(Engine::Ref<UICouponWindow> self, bool ok, int couponId) {
    if (!ok) {
        refuse(self, kTextNotRecorded);
        return;
    }
    const CouponRow* row = couponRow(couponId);
    if (!row) {
        Corvex::Console::error("UICouponWindow: Coupon row {0} is gone", couponId);
        refuse(self, kTextInvalid);
        return;
    }
    if (UICouponWindow* window = self.get()) {
        window->useCoupon(*row);
        return;
    }
    // The window went while the cloud answered: the code is recorded, so the player still gets its items.
    grant(*row);
    if (GameUIManager* ui = HudSupport::ui()) ui->openCouponRewardWindow(couponId);
}

// Clearing the flag lets the player press OK again with another code. The toast does not depend on
// the window, so it is shown even when that has gone.
void UICouponWindow::refuse(Engine::Ref<UICouponWindow> self, int stringId) {
    if (UICouponWindow* window = self.get()) window->m_isChecking = false;
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(stringId), nullptr, kToastDelay, true);
}

void UICouponWindow::grant(const CouponRow& couponRow) {
    User& user = User::instance();
    if (user.isInitialized()) user.userCouponV2().useCoupon(couponRow.coupon);
    for (const auto& pair : couponRow.getAllItems()) {
        // An item is an id followed by a count: {7, 3} acquires 3 of item 7. A lone {7} is logged
        // and skipped, and the items after it are still granted.
        if (pair.size() < 2) {
            Corvex::Console::error("UICouponWindow: Coupon row {0} has an item without a count", couponRow.id);
            continue;
        }
        RewardItemHelper::acquireItem(pair[0], pair[1]);
    }
}

// The ending for a window that is still open. m_isChecking is left set, so OK stays dead while the
// window closes.
void UICouponWindow::useCoupon(const CouponRow& couponRow) {
    grant(couponRow);
    if (GameUIManager* ui = HudSupport::ui()) ui->openCouponRewardWindow(couponRow.id);
    onClose();
}
