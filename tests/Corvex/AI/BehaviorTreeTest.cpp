/*
 * Runs behavior tree nodes directly and checks both the state they answer and which children they
 * reached. Leaves built by leaf() append a mark to a shared trace, which makes an early stop
 * visible. The delay tests move Engine::Time by hand, so their results do not depend on the real
 * clock. That clock is shared state, so the test that uses it resets it before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "Corvex/AI/BehaviorTree.h"
#include "Engine/Core/Time.h"

using namespace Corvex::SimpleBehaviorTree;
using State = INode::eNodeState;
using H = BehaviorNodeHelper;

namespace {

// A leaf that answers a fixed state and records that it ran.
NodePtr leaf(State s, std::string& trace, char mark) {
    // The state and the mark are copied, but trace is held by reference and has to outlive the
    // node.
    return H::Action([s, &trace, mark] {
        trace.push_back(mark);
        return s;
    });
}

}  // namespace

TEST(BehaviorTreeTest, CompositesAnswerAndStopWhereTheyShould) {
    struct Case {
        const char* name;
        char kind;  // 's'elector, 'q' sequence, 'p'arallel
        std::vector<State> children;
        State expected;
        std::string ran;
    };
    // A selector stops at the first child that does not fail, and a sequence at the first that
    // does not succeed. A parallel node goes on past Fail and Success but ends at Running, so "S R
    // F" never reaches its third child; without a Running child it answers Success, even for "F
    // F". With no children, the three kinds answer Fail.
    const Case cases[] = {
        {"selector F R S", 's', {State::Fail, State::Running, State::Success}, State::Running, "ab"},
        {"selector F F", 's', {State::Fail, State::Fail}, State::Fail, "ab"},
        {"selector empty", 's', {}, State::Fail, ""},
        {"sequence S R F", 'q', {State::Success, State::Running, State::Fail}, State::Running, "ab"},
        {"sequence S S", 'q', {State::Success, State::Success}, State::Success, "ab"},
        {"sequence empty", 'q', {}, State::Fail, ""},
        {"parallel F F", 'p', {State::Fail, State::Fail}, State::Success, "ab"},
        {"parallel S R F", 'p', {State::Success, State::Running, State::Fail}, State::Running, "ab"},
        {"parallel empty", 'p', {}, State::Fail, ""},
    };
    for (const Case& c : cases) {
        std::string trace;
        std::vector<NodePtr> kids;
        // Marks follow child order, so "ab" means that the first two children ran, in that order,
        // and a third did not.
        char mark = 'a';
        for (State s : c.children) kids.push_back(leaf(s, trace, mark++));
        // The branches have different pointer types, so each is converted to NodePtr to give the
        // conditional one common type.
        NodePtr node = c.kind == 's'   ? NodePtr(std::make_shared<SelectorNode>(kids))
                       : c.kind == 'q' ? NodePtr(std::make_shared<SequenceNode>(kids))
                                       : NodePtr(std::make_shared<ParallelNode>(kids));
        EXPECT_EQ(node->Run(), c.expected) << c.name;
        EXPECT_EQ(trace, c.ran) << c.name;
    }
}

// A condition has no use for Running and turns it into Fail, while a decorator passes its child's
// answer on. A null function or child counts as Fail and is not called.
TEST(BehaviorTreeTest, LeavesAndDecoratorMapTheirAnswers) {
    EXPECT_EQ(H::Condition([] { return State::Running; })->Run(), State::Fail);
    EXPECT_EQ(H::Condition([] { return State::Success; })->Run(), State::Success);
    EXPECT_EQ(H::Condition(nullptr)->Run(), State::Fail);
    EXPECT_EQ(H::Action(nullptr)->Run(), State::Fail);
    EXPECT_EQ(H::Decorator(H::Action([] { return State::Running; }))->Run(), State::Running);
    EXPECT_EQ(H::Decorator(H::Action([] { return State::Fail; }))->Run(), State::Fail);
    EXPECT_EQ(H::Decorator(nullptr)->Run(), State::Fail);
}

TEST(BehaviorTreeTest, DelayedActionFiresOncePerDelayOfGameTime) {
    Engine::Time::reset();
    int calls = 0;
    auto node = H::DelayAction(0.5f, [&] {
        ++calls;
        return State::Success;
    });
    BehaviorTree tree(node);
    // With steps of 0.2, the 0.5 delay has 0.3, then 0.1, then less than nothing left, so the
    // third run fires. The delay then starts over and fires again on the sixth run, which gives
    // two calls.
    const State expected[] = {State::Running, State::Running, State::Success, State::Running, State::Running,
                              State::Success};
    for (State e : expected) {
        Engine::Time::advance(0.2f, 0.0);
        EXPECT_EQ(node->Run(), e);
    }
    EXPECT_EQ(calls, 2);

    // A remainder of exactly zero already fires.
    auto exact = H::DelayAction(0.5f, [] { return State::Success; });
    // 0.25 is exact in binary, so two subtractions leave exactly zero. The second Run() needs no
    // advance, because each run takes off the current frame's delta again.
    Engine::Time::advance(0.25f, 0.0);
    EXPECT_EQ(exact->Run(), State::Running);
    EXPECT_EQ(exact->Run(), State::Success);

    // Time scale 0: never fires.
    Engine::Time::setTimeScale(0.0f);
    auto frozen = H::DelayAction(0.1f, [] { return State::Success; });
    // 100 steps of 0.2 are far more than the 0.1 delay, but a scale of 0 makes each scaled delta
    // zero.
    for (int i = 0; i < 100; ++i) {
        Engine::Time::advance(0.2f, 0.0);
        ASSERT_EQ(frozen->Run(), State::Running);
    }
    tree.Run();
    // Puts the clock and its scale back, so that later tests do not inherit a stopped time.
    Engine::Time::reset();
}
