/*
 * Carries the coupon id from the window's create data into the create data of the reward list, and
 * disposes that list ahead of the base window.
 */
#include "Scripts/UI/Window/UICouponWindow/UICouponRewardWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UICouponRewardLayoutGroupCreateData.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

namespace {
const Engine::TemplateFields<UICouponRewardWindow> kTemplateFields =
    Engine::TemplateFields<UICouponRewardWindow>("UICouponRewardWindow")
        .base<UIGameWindow>()
        .field("m_layoutGroup", &UICouponRewardWindow::m_layoutGroup);
}  // namespace

void UICouponRewardWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_layoutGroup.empty(), "UICouponRewardWindow m_layoutGroup is null");
}

void UICouponRewardWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // The cast gives null for any other kind of record; the window then still opens, with coupon
    // id 0 and an error in the console.
    auto* data = dynamic_cast<UICouponRewardWindowCreateData*>(&createData);
    if (!data) Corvex::Console::error("UICouponRewardWindow: opened without a coupon record");
    m_couponId = data ? data->couponId : 0;
    if (UICouponRewardLayoutGroup* list = m_layoutGroup.get()) {
        // A local handed over by address: the pointer is good only until the list's initialize
        // returns.
        UICouponRewardLayoutGroupCreateData listData;
        listData.couponId = m_couponId;
        list->initialize(&listData);
    }
}

void UICouponRewardWindow::Dispose(bool disposing) {
    // The list is disposed only on an explicit dispose, while the base call runs either way and
    // comes last.
    if (disposing) {
        if (UICouponRewardLayoutGroup* list = m_layoutGroup.get()) list->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}
