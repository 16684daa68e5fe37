/*
 * Turns each window message into a filled create-data record and hands it to the UI manager during
 * construction. The shared fields go through fill(), after which each constructor adds its own
 * callbacks or extras, so anything not added keeps the record's default. Plain windows leave
 * through open(); the warning and update windows call their own manager methods. The priority and
 * delay go to the base class and do not postpone the window.
 */
#include "Scripts/Msg/WindowMsg.h"

#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/MessageWindowCreateData.h"

using eType = UIMessageWindowCreateData::eType;

namespace {
// Sets only the fields that all the window messages share. The two bools stand side by side, so
// swapping them at a call compiles without complaint.
void fill(UIMessageWindowCreateData& data, eType type, const std::string& desc, std::function<void()> closeCallback,
          bool userBlur, bool lastWindowDeactive) {
    data.messageType = type;
    data.desc = desc;
    // Taken by value and moved on, so the callers' std::move passes the callable along without
    // copying it.
    data.closeLastCallback = std::move(closeCallback);
    data.useBlur = userBlur;
    data.lastWindowDeactive = lastWindowDeactive;
}

// With no UI manager the request is dropped silently: no window opens, and none of the callbacks
// is called from here.
void open(const UIMessageWindowCreateData& data) {
    if (auto* ui = GameServices::uiManager()) ui->openMessageWindow(data);
}
}  // namespace

// Has a yes and a close callback but no noCallback, which stays as the record made it.
MsgOKMessageWindow::MsgOKMessageWindow(const std::string& desc, std::function<void()> yesCallback,
                                       std::function<void()> closeCallback, bool userBlur, bool lastWindowDeactive,
                                       int priority, float delay)
    : Corvex::Msg(priority, delay) {
    UIMessageWindowCreateData data;
    fill(data, eType::Ok, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    data.yesCallback = std::move(yesCallback);
    open(data);
}

MsgYesNoMessageWindow::MsgYesNoMessageWindow(const std::string& desc, std::function<void()> yesCallback,
                                             std::function<void()> noCallback, std::function<void()> closeCallback,
                                             bool userBlur, bool lastWindowDeactive, int priority, float delay)
    : Corvex::Msg(priority, delay) {
    UIMessageWindowCreateData data;
    fill(data, eType::YesNo, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    data.yesCallback = std::move(yesCallback);
    data.noCallback = std::move(noCallback);
    open(data);
}

MsgYesNoWarningMessageWindow::MsgYesNoWarningMessageWindow(const std::string& desc, std::function<void()> yesCallback,
                                                           std::function<void()> noCallback,
                                                           std::function<void()> closeCallback, bool userBlur,
                                                           bool lastWindowDeactive, int priority, float delay)
    : Corvex::Msg(priority, delay) {
    // The image record is filled through a reference to its base, so the shared fields are set
    // just as for a plain window and only the sprite and colour are extra.
    UIImageMessageWindowCreateData data;
    fill(data, eType::YesNo, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    data.yesCallback = std::move(yesCallback);
    data.noCallback = std::move(noCallback);
    data.spriteName = std::string(eSprite::IconWarning);
    data.color = kColor;
    // Does not use open(), which sees only the base record and would open the plain window without
    // the sprite and colour.
    if (auto* ui = GameServices::uiManager()) ui->openImageMessageWindow(data);
}

// Uses the same YesNo type as the ordinary question; what differs is the manager method it calls
// and the touch rule below.
MsgUpdateMessageWindow::MsgUpdateMessageWindow(const std::string& desc, std::function<void()> yesCallback,
                                               std::function<void()> noCallback, std::function<void()> closeCallback,
                                               bool userBlur, bool lastWindowDeactive, int priority, float delay)
    : Corvex::Msg(priority, delay) {
    UIMessageWindowCreateData data;
    fill(data, eType::YesNo, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    data.yesCallback = std::move(yesCallback);
    data.noCallback = std::move(noCallback);
    // The update notice must be answered: a touch outside does not close it.
    data.useBlockTouchToClose = false;
    if (auto* ui = GameServices::uiManager()) ui->openUpdateMessageWindow(data);
}

MsgToastMessageWindow::MsgToastMessageWindow(const std::string& desc, float duration,
                                             std::function<void()> closeCallback, bool userBlur,
                                             bool lastWindowDeactive, int priority, float delay)
    : Corvex::Msg(priority, delay) {
    UIMessageWindowCreateData data;
    fill(data, eType::Toast, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    // Only the toast sets a duration; the other messages leave this field at its default.
    data.closeToastDuration = duration;
    open(data);
}

// The barest form: type None, with no answer callbacks, only the one for closing.
MsgMessageWindow::MsgMessageWindow(const std::string& desc, std::function<void()> closeCallback, bool userBlur,
                                   bool lastWindowDeactive, int priority, float delay)
    : Corvex::Msg(priority, delay) {
    UIMessageWindowCreateData data;
    fill(data, eType::None, desc, std::move(closeCallback), userBlur, lastWindowDeactive);
    open(data);
}
