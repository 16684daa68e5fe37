#pragma once
// The coupon code window: the player types or pastes a code, and OK checks it (in this order: a known code
// of 14 characters, today's device date within its dates, not used by this player, and for a code valid once
// across all players not yet used by anyone in the cloud records). A good code is recorded and its items
// granted, then the reward window lists them; a refused one says why in a toast and the window stays.
#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/InputField.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class CouponRow;

class UICouponWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    static constexpr int kCouponLength = 14;
    static constexpr int kTextInvalid = 50007;    // unknown, malformed or not verifiable
    static constexpr int kTextUsed = 50008;       // used by this player, or a once-only code used by anyone
    static constexpr int kTextOutOfDate = 50009;  // outside its dates
    static constexpr int kTextNotRecorded = 20011;  // the cloud record could not be written
    static constexpr float kToastDelay = 1.0f;

    // (string id of the failure or 0, the Coupon row on success or none).
    using ValidCallback = std::function<void(int failStringId, const CouponRow* couponRow)>;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    std::string coupon() const;
    void onPaste();
    void onOk();
    void isValidCoupon(ValidCallback callback);
    void useCoupon(const CouponRow& couponRow);
    // A press of OK is being answered (the cloud check or the cloud record may still be out).
    bool isChecking() const { return m_isChecking; }

    // Set by the template.
    Engine::Ref<Engine::InputField> m_coupon;

private:
    static void onChecked(Engine::Ref<UICouponWindow> self, int failStringId, int couponId);
    static void onRecorded(Engine::Ref<UICouponWindow> self, bool ok, int couponId);
    // Records the code as this player's and grants its items; also when the window has gone meanwhile.
    static void grant(const CouponRow& couponRow);
    static void refuse(Engine::Ref<UICouponWindow> self, int stringId);

    bool m_isChecking = false;
};
