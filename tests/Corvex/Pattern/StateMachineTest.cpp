/*
 * Checks the order in which the state machines run their begin, update and end steps, and what
 * they do with unknown, repeated and negative keys. JournalState and the handlers that the fixture
 * attaches all append to one shared journal, so comparing that list once proves a whole sequence.
 * In StateMachine a state's own method runs before its handler. The last test covers
 * StateFunction, which takes plain callbacks in place of state objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "Corvex/Pattern/StateFunction.h"
#include "Corvex/Pattern/StateMachine.h"
#include "Engine/Core/Log.h"

using Corvex::StateArgs;
using Corvex::StateMachine;
using Corvex::StateMachineCase;

namespace {

// A state that writes every step into a shared journal; begin may move the machine on.
class JournalState : public StateMachineCase {
public:
    JournalState(StateMachine& m, std::string name, std::vector<std::string>& journal)
        : StateMachineCase(m), m_name(std::move(name)), m_journal(journal) {}

    void begin(const StateArgs& args) override {
        m_journal.push_back(m_name + ".begin" + argText(args));
        if (nextOnBegin >= 0) {
            // The request is cleared before setCase, because the change runs nested inside this
            // call and the state could be entered again; it must not fire twice.
            int next = nextOnBegin;
            nextOnBegin = -1;
            setCase(next, {std::string("inner")});
        }
    }
    void end() override { m_journal.push_back(m_name + ".end"); }
    void update() override {
        m_journal.push_back(m_name + ".update");
        if (nextOnUpdate >= 0) {
            int next = nextOnUpdate;
            nextOnUpdate = -1;
            setCase(next);
        }
    }
    void Dispose(bool disposing) override {
        // Journals only a disposal made with disposing set, then lets the base class do its part.
        if (disposing) m_journal.push_back(m_name + ".dispose");
        StateMachineCase::Dispose(disposing);
    }

    static std::string argText(const StateArgs& args) {
        // Without a string at index 0 the result is empty and the text becomes "()".
        auto s = Corvex::stateArg<std::string>(args, 0);
        return s ? "(" + *s + ")" : "()";
    }

    // -1 means no change is planned, so 0 and up are usable as keys.
    int nextOnBegin = -1;
    int nextOnUpdate = -1;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// Exists only as a second class, so that a typed getCase can miss.
class OtherState : public StateMachineCase {
public:
    using StateMachineCase::StateMachineCase;
};

class StateMachineTest : public ::testing::Test {
protected:
    // The returned reference stays valid because the machine shares ownership of the state. That
    // holds only for a new key: with a key already taken the machine refuses the state and it is
    // gone when this returns.
    JournalState& add(int type, const std::string& name) {
        auto s = std::make_shared<JournalState>(machine, name, journal);
        s->onBegin = [this, name](const StateArgs& a) { journal.push_back(name + ".onBegin" + JournalState::argText(a)); };
        s->onUpdate = [this, name] { journal.push_back(name + ".onUpdate"); };
        s->onEnd = [this, name] { journal.push_back(name + ".onEnd"); };
        machine.addCase(type, s);
        return *s;
    }

    StateMachine machine;
    std::vector<std::string> journal;
};

TEST_F(StateMachineTest, ChangeEndsOldBeginsNewAndRemembersOld) {
    add(1, "A");
    add(3, "C");
    EXPECT_EQ(machine.curType(), -1);
    machine.update();  // nothing current yet
    machine.setCase(1, {std::string("x")});
    machine.update();
    machine.setCase(3);
    // Setting the current key again is a full change: C ends and begins once more, and the old
    // type becomes 3 as well.
    machine.setCase(3);
    EXPECT_EQ(machine.curType(), 3);
    EXPECT_EQ(machine.oldType(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.begin(x)", "A.onBegin(x)", "A.update", "A.onUpdate", "A.end",
                                                 "A.onEnd", "C.begin()", "C.onBegin()", "C.end", "C.onEnd",
                                                 "C.begin()", "C.onBegin()"}));
}

TEST_F(StateMachineTest, NestedChangeBeginsNewStateOnceWithItsOwnArguments) {
    auto& a = add(1, "A");
    add(2, "B");
    // A moves on to B from within its own begin. The outer change then stops: A.onBegin is never
    // called, and B begins once, with "inner" and not "outer".
    a.nextOnBegin = 2;
    machine.setCase(1, {std::string("outer")});
    EXPECT_EQ(journal, (std::vector<std::string>{"A.begin(outer)", "A.end", "A.onEnd", "B.begin(inner)",
                                                 "B.onBegin(inner)"}));
    EXPECT_EQ(machine.curType(), 2);
    EXPECT_EQ(machine.oldType(), 1);
}

TEST_F(StateMachineTest, UpdateHandlerOfStateCurrentAfterUpdate) {
    auto& a = add(1, "A");
    add(2, "B");
    machine.setCase(1);
    journal.clear();
    // The change happens inside A's update, and the handler is looked up afterwards. So B.onUpdate
    // runs without a B.update, and A.onUpdate does not run at all.
    a.nextOnUpdate = 2;
    machine.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update", "A.end", "A.onEnd", "B.begin()", "B.onBegin()",
                                                 "B.onUpdate"}));
}

TEST_F(StateMachineTest, UnknownDuplicateAndNegativeKeys) {
    Engine::LogCapture cap;
    add(1, "A");
    add(1, "A2");
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Failed addCase(), 1 type is already exist"));
    // An unknown key is logged but still becomes the current type, with no state behind it. The
    // update below therefore does nothing, and the next change reports 99 as the old type without
    // any end step.
    machine.setCase(99);
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Failed setCase(), 99 type is not found"));
    EXPECT_EQ(machine.curType(), 99);
    EXPECT_EQ(machine.curCase(), nullptr);
    machine.update();
    machine.setCase(1);
    EXPECT_EQ(machine.oldType(), 99);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.begin()", "A.onBegin()"}));  // first registration kept
    cap.clear();
    // A negative key fails an assertion in addition to the usual message, and is still recorded as
    // the current type.
    machine.setCase(-2);
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Assertion failed:"));
    EXPECT_TRUE(cap.contains("Failed setCase(), -2 type is not found"));
    EXPECT_EQ(machine.curType(), -2);
}

TEST_F(StateMachineTest, GetCaseByClassAndDisposeEmpties) {
    add(1, "A");
    machine.addCase(2, std::make_shared<OtherState>(machine));
    EXPECT_NE(machine.getCase<JournalState>(1), nullptr);
    EXPECT_EQ(machine.getCase<JournalState>(2), nullptr);
    EXPECT_EQ(machine.getCase<JournalState>(7), nullptr);
    machine.setCase(1);
    journal.clear();
    machine.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.dispose"}));  // no end step
    EXPECT_EQ(machine.curType(), -1);
    EXPECT_EQ(machine.oldType(), -1);
    EXPECT_TRUE(machine.cases().empty());
    // Key 1 is free again after Dispose, so the machine can be filled and used anew.
    add(1, "A");
    machine.setCase(1);
    EXPECT_EQ(machine.curType(), 1);
}

TEST(StateFunction, CallbacksAndKeys) {
    Engine::LogCapture cap;
    Corvex::StateFunction fn;
    std::vector<std::string> journal;
    // The callbacks are given in the order begin, update, end. Begin journals the number of
    // arguments, so {1, 2} shows as "0.begin2".
    fn.addCase(0, {[&](const StateArgs& a) { journal.push_back("0.begin" + std::to_string(a.size())); },
                   [&] { journal.push_back("0.update"); }, [&] { journal.push_back("0.end"); }});
    // Empty callbacks are allowed; entering and updating this state leaves no trace in the
    // journal.
    fn.addCase(1, {{}, {}, {}});
    fn.addCase(1, {});
    EXPECT_TRUE(cap.contains("Failed addCase(), 1 type is already exist"));
    EXPECT_EQ(fn.curType(), -1);
    fn.setCase(0, {1, 2});
    fn.update();
    // Resets only the reported type to -1. State 0 stays current underneath, which is why the next
    // update journals "0.update" and the change to 1 still journals "0.end".
    fn.initialize();
    EXPECT_EQ(fn.curType(), -1);
    fn.update();  // the current state still updates
    fn.setCase(1);
    fn.update();
    fn.setCase(5);
    EXPECT_TRUE(cap.contains("Failed setCase(), 5 type is not found"));
    EXPECT_EQ(fn.curType(), 5);
    EXPECT_FALSE(fn.hasCurrent());
    fn.setCase(0);
    // As with StateMachine, repeating the key ends the state and begins it again, here with no
    // arguments.
    fn.setCase(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"0.begin2", "0.update", "0.update", "0.end", "0.begin0", "0.end",
                                                 "0.begin0"}));
}

}  // namespace
