// The message windows from their templates, answered through taps on their buttons, outside touches, the back
// key and their own countdown: which buttons each layout shows and which callbacks run, in which order.
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/UI/Window/UIImageMessageWindow/UIImageMessageWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"

namespace {

using eType = UIMessageWindow::eType;
using Calls = std::vector<std::string>;

// Callbacks made by record add their name to the fixture's calls, and time moves only when a test
// advances it. A typical test opens a message, answers it, runs half a second so that the close
// fade can end, and compares the whole list, which catches a wrong order, a doubled call and a
// stray one in a single check. Tests that measure a toast message's time do not fetch the window
// through opened but ask the manager directly.
class MessageWindowTest : public MessageWindowFixture {};

// Outside and Back are answers without a button of their own; in the table below they run the
// close callback alone.
enum class eAnswer { Yes, No, Ok, Close, Outside, Back };

// The expected list is complete and in running order, so anything extra fails the case as surely
// as something missing.
struct AnswerCase {
    const char* name;
    eType type;
    eAnswer answer;
    Calls expected;
};

// rec turns a name into a callback that notes that name when it runs. The button callback of the
// Ok message is recorded as "yes", which is why an ok answer is expected as close, yes.
void openMessage(eType type, const std::function<std::function<void()>(const std::string&)>& rec) {
    switch (type) {
        case eType::None: MsgMessageWindow("Saved.", rec("close"), false, true, 0, 0.0f); break;
        case eType::Ok: MsgOKMessageWindow("Saved.", rec("yes"), rec("close"), false, true, 0, 0.0f); break;
        case eType::YesNo:
            MsgYesNoMessageWindow("Sell this fish?", rec("yes"), rec("no"), rec("close"), false, true, 0, 0.0f);
            break;
        case eType::Toast: MsgToastMessageWindow("Saved.", 1.0f, rec("close"), false, true, 0, 0.0f); break;
    }
}

// All cases share one window manager, and each must end with its window closed: a message opened
// over a standing one is dropped, so a window left open would spoil the case after it.
TEST_F(MessageWindowTest, EachAnswerRunsTheCloseCallbackFirstAndOnlyItsOwnButtonCallback) {
    const AnswerCase cases[] = {
        {"yes", eType::YesNo, eAnswer::Yes, {"close", "yes"}},
        {"no", eType::YesNo, eAnswer::No, {"close", "no"}},
        {"outside touch on a question", eType::YesNo, eAnswer::Outside, {"close"}},
        {"back key on a question", eType::YesNo, eAnswer::Back, {"close"}},
        {"ok", eType::Ok, eAnswer::Ok, {"close", "yes"}},
        {"back key on ok", eType::Ok, eAnswer::Back, {"close"}},
        {"close button", eType::None, eAnswer::Close, {"close"}},
        {"outside touch on a notice", eType::None, eAnswer::Outside, {"close"}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the message opens, so that a callback run too early, even during the
        // open, shows up in the check before the fade.
        calls.clear();
        openMessage(c.type, [this](const std::string& w) { return record(w); });
        auto* window = opened<UIMessageWindow>(eWindow::MessageWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->messageType(), c.type);
        // The type alone decides the buttons: a YesNo message shows Yes and No and hides Close and
        // Ok, while a None message shows only Close.
        EXPECT_EQ(shown(window->m_btnClose), c.type == eType::None);
        EXPECT_EQ(shown(window->m_btnOk), c.type == eType::Ok);
        EXPECT_EQ(shown(window->m_btnYes), c.type == eType::YesNo);
        EXPECT_EQ(shown(window->m_btnNo), c.type == eType::YesNo);
        ASSERT_NE(window->m_desc.get(), nullptr);
        EXPECT_EQ(window->m_desc->text(), c.type == eType::YesNo ? "Sell this fish?" : "Saved.");
        switch (c.answer) {
            case eAnswer::Yes: tap(window->m_btnYes.get()); break;
            case eAnswer::No: tap(window->m_btnNo.get()); break;
            case eAnswer::Ok: tap(window->m_btnOk.get()); break;
            case eAnswer::Close: tap(window->m_btnClose.get()); break;
            case eAnswer::Outside: tapAt(kOutside); break;
            case eAnswer::Back: pressBack(); break;
        }
        // Nothing runs before the close fade is over.
        EXPECT_TRUE(calls.empty());
        seconds(0.5);
        EXPECT_EQ(calls, c.expected);
        EXPECT_FALSE(windows->isOpenedByPath(eWindow::MessageWindow));
        // A second tap where the button was does nothing more.
        tapAt({360.0f, 482.0f});
        seconds(0.5);
        // The list is compared again without clearing it, so a callback run twice would show as a
        // longer list, such as close, yes, yes.
        EXPECT_EQ(calls, c.expected);
    }
}

// All three callbacks may be null: the tap still has to close the window and simply has nothing to
// run afterwards.
TEST_F(MessageWindowTest, ButtonsWithoutCallbacksStillClose) {
    MsgYesNoMessageWindow("Sell this fish?", nullptr, nullptr, nullptr, false, true, 0, 0.0f);
    auto* window = opened<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_NE(window, nullptr);
    tap(window->m_btnYes.get());
    seconds(0.5);
    EXPECT_FALSE(windows->isOpenedByPath(eWindow::MessageWindow));
}

// The message that is already open wins. The second leaves no trace at all: neither its text nor
// any of its callbacks, not even its close callback.
TEST_F(MessageWindowTest, ASecondMessageWhileOneIsOpenIsDroppedWithItsCallbacks) {
    MsgYesNoMessageWindow("First?", record("yes1"), record("no1"), record("close1"), false, true, 0, 0.0f);
    MsgYesNoMessageWindow("Second?", record("yes2"), record("no2"), record("close2"), false, true, 0, 0.0f);
    auto* window = opened<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windows->windowCount(), 1);
    EXPECT_EQ(window->m_desc->text(), "First?");
    tap(window->m_btnNo.get());
    seconds(0.5);
    EXPECT_EQ(calls, (Calls{"close1", "no1"}));
    // Zero also rules out a queue, since a second message kept for later would have opened once
    // the first was gone.
    EXPECT_EQ(windows->windowCount(), 0);
}

TEST_F(MessageWindowTest, AToastMessageShowsNoButtonAndClosesAfterItsTimeInGameTime) {
    MsgToastMessageWindow("Saved.", 1.0f, record("close"), false, true, 0, 0.0f);
    auto* window = windows->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_NE(window, nullptr);
    // The loop goes over the addresses of the window's own references, so none of them is copied.
    for (const auto* b : {&window->m_btnClose, &window->m_btnOk, &window->m_btnYes, &window->m_btnNo})
        EXPECT_FALSE(shown(*b));
    // Counted from the open, not from the end of the fade-in: at 0.9 s it is still there.
    seconds(0.9);
    EXPECT_TRUE(windows->isOpenedByPath(eWindow::MessageWindow));
    EXPECT_TRUE(calls.empty());
    // With the 0.9 s before, the extra 0.2 s passes the one-second countdown at 1.1 s, and the
    // other 0.4 s leaves room for the close fade and the callback after it.
    seconds(0.2 + 0.4);
    EXPECT_EQ(calls, Calls{"close"});
    EXPECT_FALSE(windows->isOpenedByPath(eWindow::MessageWindow));
}

TEST_F(MessageWindowTest, AToastMessageStandsStillWhileTimeIsStopped) {
    // Time is stopped before the message opens, so that no part of its half second can be counted
    // yet.
    Engine::Time::setTimeScale(0.0f);
    MsgToastMessageWindow("Saved.", 0.5f, record("close"), false, true, 0, 0.0f);
    ASSERT_TRUE(windows->isOpenedByPath(eWindow::MessageWindow));
    // Three seconds are six times the countdown, so a toast that counted unscaled time would have
    // closed long before the checks below.
    seconds(3.0);
    EXPECT_TRUE(windows->isOpenedByPath(eWindow::MessageWindow));
    EXPECT_TRUE(calls.empty());
    // Time runs again: the half second is still to come.
    Engine::Time::setTimeScale(1.0f);
    // Only 0.4 s of the 0.5 s countdown have passed here, so the window must still stand. The next
    // 0.5 s cover the last tenth and the close fade.
    seconds(0.4);
    EXPECT_TRUE(windows->isOpenedByPath(eWindow::MessageWindow));
    seconds(0.5);
    EXPECT_EQ(calls, Calls{"close"});
}

// A time scale of zero holds back only the countdown. The back key, the close fade and the
// callback after it must work without game time, or a toast opened while time is stopped could not
// be dismissed.
TEST_F(MessageWindowTest, AStoppedToastMessageStillClosesByTheBackKey) {
    Engine::Time::setTimeScale(0.0f);
    MsgToastMessageWindow("Saved.", 0.5f, record("close"), false, true, 0, 0.0f);
    ASSERT_NE(opened<UIMessageWindow>(eWindow::MessageWindow), nullptr);
    pressBack();
    seconds(0.5);
    EXPECT_EQ(calls, Calls{"close"});
    EXPECT_FALSE(windows->isOpenedByPath(eWindow::MessageWindow));
}

TEST_F(MessageWindowTest, AToastMessageOfNoTimeClosesOnTheNextFrame) {
    MsgToastMessageWindow("Saved.", 0.0f, record("close"), false, true, 0, 0.0f);
    auto* window = windows->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_NE(window, nullptr);
    // A time of zero is a countdown that ends at once, not a toast without one: it is still
    // counting right after the open, and the first frame ends it. No frame may run before this
    // check.
    EXPECT_TRUE(window->isToastCounting());
    frames(1);
    EXPECT_FALSE(window->isToastCounting());
    seconds(0.5);
    EXPECT_EQ(calls, Calls{"close"});
}

TEST_F(MessageWindowTest, TheUpdateMessageWaitsForAnAnswerOverTheLoadingCanvas) {
    Engine::Object* loading = Engine::Object::create("LoadingCanvas");
    // The canvas has to exist with its tag before the message opens, because the window is
    // expected to become its child rather than a child of the fixture's canvas.
    loading->setTag(GameUIManager::kLoadingCanvasTag);
    Engine::RectTransform::ensure(loading)->setSizeDelta({720, 1280});
    loading->transform()->setPosition({360, 640, 0});
    loading->addComponent<Engine::Canvas>();
    // The window's buttons hang under this second canvas, which needs a raycaster of its own for
    // the tap on Yes to reach them.
    loading->addComponent<Engine::GraphicRaycaster>();

    MsgUpdateMessageWindow("A new version is out.", record("yes"), record("no"), record("close"), false, false, 0,
                           0.0f);
    auto* window = opened<UIMessageWindow>(eWindow::UpdateMessageWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->object()->parent(), loading);
    EXPECT_EQ(window->messageType(), eType::YesNo);
    EXPECT_TRUE(shown(window->m_btnYes));
    EXPECT_TRUE(shown(window->m_btnNo));
    tapAt(kOutside);
    // A full second is twice the time the other tests allow for closing, so a window that accepted
    // the outside touch would be gone by now.
    seconds(1.0);
    EXPECT_TRUE(windows->isOpenedByPath(eWindow::UpdateMessageWindow));
    EXPECT_TRUE(calls.empty());
    tap(window->m_btnYes.get());
    seconds(0.5);
    EXPECT_EQ(calls, (Calls{"close", "yes"}));
    EXPECT_FALSE(windows->isOpenedByPath(eWindow::UpdateMessageWindow));
}

TEST_F(MessageWindowTest, TheWarningQuestionShowsItsTintedIconAndAnswers) {
    MsgYesNoWarningMessageWindow("Travel to the next map?", record("yes"), record("no"), record("close"), false, false,
                                 0, 0.0f);
    auto* window = opened<UIImageMessageWindow>(eWindow::ImageMessageWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->m_imgIcon.get(), nullptr);
    EXPECT_EQ(window->m_imgIcon->spriteName(), std::string(eSprite::IconWarning));
    // Compared with the message's own constant, so a change of the tint needs no change here.
    EXPECT_EQ(window->m_imgIcon->color(), MsgYesNoWarningMessageWindow::kColor);
    EXPECT_EQ(window->m_desc->text(), "Travel to the next map?");
    tap(window->m_btnNo.get());
    seconds(0.5);
    EXPECT_EQ(calls, (Calls{"close", "no"}));
}

// The create data is filled in by hand and given to the manager, because this case needs a sprite
// name of its choice. An unknown name must cost the message only its picture: it still opens, with
// its button in place.
TEST_F(MessageWindowTest, AnImageMessageWithAnUnknownSpriteLeavesTheIconEmpty) {
    UIImageMessageWindowCreateData data;
    data.messageType = eType::Ok;
    data.desc = "Saved.";
    data.spriteName = "no_such_sprite_anywhere";
    windows->openImageMessageWindow(data);
    auto* window = opened<UIImageMessageWindow>(eWindow::ImageMessageWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->m_imgIcon->hasSprite());
    // An enabled image without a sprite is still drawn as a plain coloured area, as the sea of the
    // picture test shows, so the icon has to be switched off as well.
    EXPECT_FALSE(window->m_imgIcon->enabled());
    EXPECT_TRUE(shown(window->m_btnOk));
}

}  // namespace
