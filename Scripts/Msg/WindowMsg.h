/*
 * Each message has a short constructor that stores priority and delay and opens nothing, and a
 * long one that opens the window. The long ones have no default arguments, so a caller states
 * every callback and flag, and unlike the game messages they also take the priority and delay. The
 * callbacks are taken by value and moved into the window's record; the message object keeps none
 * of them.
 */
#pragma once
// Window messages: each builds a message window's open parameters and opens it at once through the UI
// shell; the queued object only carries its priority and delay.
#include <functional>
#include <string>

#include "Corvex/Message/Msg.h"
#include "Engine/Math/Color.h"

class MsgOKMessageWindow : public Corvex::Msg {
public:
    MsgOKMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgOKMessageWindow(const std::string& desc, std::function<void()> yesCallback, std::function<void()> closeCallback,
                       bool userBlur, bool lastWindowDeactive, int priority, float delay);
};

// The callbacks come in the order yes, no, close, all of one type, so a mix-up at the call is not
// caught by the compiler.
class MsgYesNoMessageWindow : public Corvex::Msg {
public:
    MsgYesNoMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgYesNoMessageWindow(const std::string& desc, std::function<void()> yesCallback, std::function<void()> noCallback,
                          std::function<void()> closeCallback, bool userBlur, bool lastWindowDeactive, int priority,
                          float delay);
};

class MsgYesNoWarningMessageWindow : public Corvex::Msg {
public:
    // Given to the warning window together with the warning icon's sprite name.
    static constexpr Engine::Color kColor{1.0f, 0.9313463f, 0.2877358f, 1.0f};
    MsgYesNoWarningMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgYesNoWarningMessageWindow(const std::string& desc, std::function<void()> yesCallback,
                                 std::function<void()> noCallback, std::function<void()> closeCallback, bool userBlur,
                                 bool lastWindowDeactive, int priority, float delay);
};

// Takes the same arguments as the yes/no question but opens the manager's update window.
class MsgUpdateMessageWindow : public Corvex::Msg {
public:
    MsgUpdateMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgUpdateMessageWindow(const std::string& desc, std::function<void()> yesCallback, std::function<void()> noCallback,
                           std::function<void()> closeCallback, bool userBlur, bool lastWindowDeactive, int priority,
                           float delay);
};

// The duration follows the text directly, ahead of the close callback.
class MsgToastMessageWindow : public Corvex::Msg {
public:
    MsgToastMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgToastMessageWindow(const std::string& desc, float duration, std::function<void()> closeCallback, bool userBlur,
                          bool lastWindowDeactive, int priority, float delay);
};

// Offers no answer callbacks; a caller can learn only of the closing.
class MsgMessageWindow : public Corvex::Msg {
public:
    MsgMessageWindow(int priority, float delay) : Corvex::Msg(priority, delay) {}
    MsgMessageWindow(const std::string& desc, std::function<void()> closeCallback, bool userBlur,
                     bool lastWindowDeactive, int priority, float delay);
};
