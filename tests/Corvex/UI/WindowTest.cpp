/*
 * Tests the effects and the event queue of a window, then the message box, then the fading of a
 * panel. The effects log their run and each update with the frame number, and the argument
 * callbacks log the end, so a journal shows both order and timing. Windows and boxes come from
 * templates registered on top of the shared fixture. The panel test uses that fixture only for its
 * running engine and creates its panel directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Corvex/UI/UIMessageBox.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "tests/Corvex/UI/UITestFixture.h"

namespace {

using Engine::Object;
using Names = std::vector<std::string>;

// An effect that runs for a number of frames, as the game's fade and delay effects do.
class FramesEvent : public Corvex::UIEvent {
public:
    FramesEvent(std::string name, std::vector<std::string>& journal, int frames)
        : m_name(std::move(name)), m_journal(journal), m_frames(frames) {}

    void initState() override {
        // Entering the state reloads the counter, so one effect object can run many times. Each
        // update takes one off and ends at zero: with 2 frames the first update leaves 1 and the
        // second ends the run.
        addStateCase(0, Corvex::StateFunctionCase([this](const Corvex::StateArgs&) { m_left = m_frames; },
                                                  [this] {
                                                      m_journal.push_back(m_name + ".update@" +
                                                                          std::to_string(Engine::Time::frameCount()));
                                                      if (--m_left <= 0) end();
                                                  }));
    }
    void run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) override {
        // The base class receives the arguments before the state is entered, because an update may
        // call end() in the same frame.
        UIEvent::run(args);
        m_journal.push_back(m_name + ".run@" + std::to_string(Engine::Time::frameCount()));
        setStateCase(0);
    }

private:
    std::string m_name;
    // Refers to the journal of the window that owns the effect, so the effect must not run once
    // that window is gone.
    std::vector<std::string>& m_journal;
    int m_frames;
    int m_left = 0;
};

class EffectWindow : public Corvex::UIWindow {
public:
    std::vector<std::string> journal;
    void initializeEvent() override {
        // Fade lasts two frames and Delay one, so a test can have one still running while the
        // other is idle.
        addEvent("Fade", std::make_unique<FramesEvent>("fade", journal, 2));
        addEvent("Delay", std::make_unique<FramesEvent>("delay", journal, 1));
    }
    void addAgain() { addEvent("Fade", std::make_unique<FramesEvent>("fade", journal, 1)); }
};

class WindowTest : public UITest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::Templates::registerTemplate("UI/Window/UIEffect", [] {
            Object* o = Object::create("UIEffect");
            Engine::RectTransform::ensure(o);
            o->addComponent<EffectWindow>();
            return o;
        });
        Corvex::UIWindowCreateData data;
        window = manager->openWindow<EffectWindow>("UI/Window/UIEffect", data);
        // A fatal failure in SetUp keeps the test body from running, so the tests use window
        // without checking it.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate("UI/Window/UIEffect");
        Fixture::TearDown();
    }
    // The tag tells apart requests that share one effect, as f1 and f2 do.
    std::shared_ptr<Corvex::UIBaseEventArgs> args(const std::string& tag) {
        return std::make_shared<Corvex::UIBaseEventArgs>(window->object(),
                                                         [this, tag] { window->journal.push_back(tag + ".end"); });
    }
    std::string at(const std::string& what) { return what + "@" + std::to_string(Engine::Time::frameCount()); }

    EffectWindow* window = nullptr;
};

TEST_F(WindowTest, QueueStartsAtMostOneEntryPerFrameAndWaitsBehindARunningKey) {
    window->enqueueEvent("Fade", args("f1"));
    window->enqueueEvent("Fade", args("f2"));
    window->enqueueEvent("Delay", args("d1"));  // idle, but waits behind f2
    window->enqueueEvent("Nope", args("n1"));   // no such effect: ends at once when its turn comes
    // Fade is busy with f1 in frames 1 and 2, so f2 starts in frame 3. In frame 4 d1 starts while
    // f2 is still running: the head of the queue waits only for its own key, not for other
    // effects.
    Engine::Driver::run(7);
    // d1 waits behind f2 although its own effect is idle; once f2 has started, d1 is the head and starts.
    EXPECT_EQ(window->journal, (Names{"fade.run@1", "fade.update@1", "fade.update@2", "f1.end",  // f1: two frames
                                      "fade.run@3", "fade.update@3",                             // the next frame
                                      "delay.run@4", "fade.update@4", "f2.end", "delay.update@4", "d1.end",
                                      "n1.end"}));
    EXPECT_EQ(window->queuedCount(), 0);
}

TEST_F(WindowTest, EffectsOfAHiddenWindowEndAtOnceAndItsQueueWaits) {
    window->object()->setActive(false);
    window->runEvent("Fade", args("now"));
    // The end callback runs inside the call and the effect itself never starts: there is no
    // "fade.run" entry.
    EXPECT_EQ(window->journal, (Names{"now.end"}));
    EXPECT_FALSE(window->isEventRunning());

    window->enqueueEvent("Delay", args("later"));
    Engine::Driver::run(3);
    // Three frames pass without the entry being started or dropped; a queued event outlasts the
    // time its window is hidden.
    EXPECT_EQ(window->queuedCount(), 1);
    window->object()->setActive(true);
    Engine::Driver::step();
    // After one frame the effect may still be running or may have ended already, and both are
    // accepted. The second frame settles it.
    EXPECT_TRUE(window->isEventRunning("Delay") || window->journal.back() == "later.end");
    Engine::Driver::step();
    EXPECT_EQ(window->journal.back(), "later.end");
}

TEST_F(WindowTest, SecondEffectUnderAUsedKeyThrows) { EXPECT_THROW(window->addAgain(), std::invalid_argument); }

TEST_F(WindowTest, DisposeForgetsTheEffectsButKeepsTheQueue) {
    window->enqueueEvent("Fade", args("f"));
    window->Dispose();
    EXPECT_EQ(window->getEvent("Fade"), nullptr);
    // The fade was queued but no frame has run, so its entry is still there while its effect can
    // no longer be found.
    EXPECT_EQ(window->queuedCount(), 1);
    EXPECT_TRUE(window->object()->isDestroying());
}

class MessageBoxTest : public UITest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::Templates::registerTemplate("UI/Test/UIMessageBox", [] {
            Object* root = Object::create("UIMessageBox");
            Engine::RectTransform::ensure(root);
            auto* box = root->addComponent<Corvex::UIMessageBox>();
            Object* bg = Object::create("Bg", root);
            // A size other than zero, so that the check after opening shows that the box itself
            // stretched the background.
            Engine::RectTransform::ensure(bg)->setSizeDelta({10, 10});
            box->m_bg = bg;
            auto label = [&](const char* name, Object* parent) {
                Object* o = Object::create(name, parent);
                Engine::RectTransform::ensure(o);
                return o->addComponent<Engine::Text>();
            };
            box->m_title = label("Title", root);
            box->m_body = label("Body", root);
            // Pairs each button field with an object name. The name is also the button's first
            // label, so a label that nobody changed can be recognised later.
            for (auto [field, name] : {std::pair{&box->m_okCenter, "OkCenter"}, std::pair{&box->m_ok, "Ok"},
                                       std::pair{&box->m_cancel, "Cancel"}}) {
                Object* button = Object::create(name, root);
                Engine::RectTransform::ensure(button);
                label("Label", button)->setText(name);
                *field = button;
            }
            return root;
        });
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate("UI/Test/UIMessageBox");
        Fixture::TearDown();
    }
    static std::string text(const Engine::Ref<Object>& button) {
        return button->getComponentInChildren<Engine::Text>(true)->text();
    }
};

TEST_F(MessageBoxTest, OkCancelShowsBothButtonsAndOkRunsAfterTheCloseCallbackOnce) {
    std::vector<std::string> order;
    Corvex::UIMessageBoxCreateData data;
    data.type = Corvex::UIMessageBox::eType::OkCancel;
    data.title = "알림";
    data.body = "저장할까요?";
    data.closeLastCallback = [&] { order.push_back("close"); };
    data.okCallback = [&] { order.push_back("ok"); };
    data.cancelCallback = [&] { order.push_back("cancel"); };
    auto* box = manager->openWindow<Corvex::UIMessageBox>("UI/Test/UIMessageBox", data);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->m_ok->activeSelf());
    EXPECT_TRUE(box->m_cancel->activeSelf());
    EXPECT_FALSE(box->m_okCenter->activeSelf());
    EXPECT_EQ(box->m_title->text(), "알림");
    EXPECT_EQ(box->m_body->text(), "저장할까요?");
    auto* bg = Engine::RectTransform::of(box->m_bg.get());
    // Opening replaced the template's 10 by 10 with a size delta of zero and an upper anchor at
    // the parent's corner.
    EXPECT_EQ(bg->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(bg->sizeDelta(), (Engine::Vector2{0, 0}));

    box->setOk("예");
    box->setCancel("아니요");
    EXPECT_EQ(text(box->m_ok), "예");
    EXPECT_EQ(text(box->m_cancel), "아니요");

    // The first tap closes the box, which runs the close callback and then ok. The two taps after
    // it find the box closed and add nothing, not even "cancel".
    box->onOk();
    box->onOk();  // a double tap in the same frame
    box->onCancel();
    EXPECT_EQ(order, (Names{"close", "ok"}));
    EXPECT_FALSE(manager->existWindow("UIMessageBox"));
}

TEST_F(MessageBoxTest, OkCenterShowsOnlyTheCentredButton) {
    Corvex::UIMessageBoxCreateData data;
    auto* box = manager->openWindow<Corvex::UIMessageBox>("UI/Test/UIMessageBox", data);
    // No type was set in the data, so this is the default.
    EXPECT_EQ(box->type(), Corvex::UIMessageBox::eType::OkCenter);
    EXPECT_TRUE(box->m_okCenter->activeSelf());
    EXPECT_FALSE(box->m_ok->activeSelf());
    EXPECT_FALSE(box->m_cancel->activeSelf());
    box->setOk("확인");
    // In this type setOk does not reach the centred button, which keeps the label from the
    // template.
    EXPECT_EQ(text(box->m_okCenter), "OkCenter");
    // Cancel closes the box even though no cancel button is shown.
    box->onCancel();
    EXPECT_EQ(manager->windowCount(), 0);
}

class FadePanel : public Corvex::UIPanel {
public:
    std::vector<std::pair<float, bool>> reports;
    void fade(bool show, float from, float speed) {
        // Wraps the panel's fade so the test can start it, and records each alpha together with
        // its done flag.
        setFadeInOutActive(show, from, speed, [this](float a, bool done) { reports.emplace_back(a, done); });
    }
};

TEST_F(WindowTest, PanelFadeReportsAlphasThenGoesInactive) {
    auto* panel = Object::create("Panel")->addComponent<FadePanel>();
    panel->fade(false, 1.0f, 2.0f);
    // Frames of 0.1 seconds are short enough for the fade to give several reports before it ends.
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !panel->isFading(); }, 100, 0.1f));
    ASSERT_GE(panel->reports.size(), 3u);
    // Neighbouring alphas may be equal but must not rise. The strict check on the first two shows
    // that the fade moves from the start.
    for (size_t i = 1; i < panel->reports.size(); ++i) EXPECT_LE(panel->reports[i].first, panel->reports[i - 1].first);
    EXPECT_LT(panel->reports[1].first, panel->reports[0].first);
    // The last report is exactly 0, with no overshoot, and the object is switched off as well.
    EXPECT_EQ(panel->reports.back(), (std::pair<float, bool>{0.0f, true}));
    EXPECT_FALSE(panel->object()->activeSelf());

    panel->reports.clear();
    panel->fade(true, 0.0f, 2.0f);
    // Showing activates the object within the call, before any frame has run.
    EXPECT_TRUE(panel->object()->activeSelf());
    panel->fade(true, 0.5f, 2.0f);  // a new fade replaces the running one
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !panel->isFading(); }, 100, 0.1f));
    EXPECT_EQ(panel->reports.back(), (std::pair<float, bool>{1.0f, true}));
    // Counts over both fades: the replaced one must never report done, so exactly one such report
    // exists.
    EXPECT_EQ(std::count_if(panel->reports.begin(), panel->reports.end(), [](auto& r) { return r.second; }), 1);
    EXPECT_TRUE(panel->object()->activeSelf());
}

}  // namespace
