/*
 * Checks the order in which a sequence runs its steps and raises its events, and when the manager
 * lets go of it. Steps write begin, update and end into one journal, while listeners count
 * completed steps, completions and stops. play() begins the first step at once and enters the
 * sequence with the manager, whose pass on each driver step updates the current step. A finished
 * or stopped sequence leaves through a remove queue, so it can stay listed for a frame after its
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Corvex/Sequence/Sequence.h"
#include "Corvex/Sequence/SequenceManager.h"
#include "Engine/Core/Driver.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvex::Sequence;
using Corvex::SequenceManager;

// A step that writes what happens to it into a shared journal and finishes when told to.
class JournalStep : public Corvex::SequenceItem {
public:
    // Says where the step calls changeStep: not at all, during its first update, or while it is
    // still beginning.
    enum class eFinish { Never, InFirstUpdate, InBegin };

    JournalStep(std::string name, std::vector<std::string>& journal, eFinish finish)
        : m_name(std::move(name)), m_journal(journal), m_finish(finish) {}

    void begin() override {
        m_journal.push_back(m_name + ".begin");
        if (m_finish == eFinish::InBegin) changeStep();
    }
    void update() override {
        m_journal.push_back(m_name + ".update");
        // Counted before changeStep, which may end this step and begin the next before it returns.
        ++updates;
        if (m_finish == eFinish::InFirstUpdate) changeStep();
    }
    void end() override { m_journal.push_back(m_name + ".end"); }

    int updates = 0;

private:
    std::string m_name;
    // A reference, so the vector must outlive the steps that write to it.
    std::vector<std::string>& m_journal;
    eFinish m_finish;
};

class SequenceTest : public TestSupport::EngineFixture {
protected:
    // Builds a sequence with numbered steps: prefix "s" and three finishes give s1, s2 and s3. The
    // steps list and the three counters are shared by all chains of a test, so with two chains
    // steps[1] can belong to the second and the counts are sums.
    std::shared_ptr<Sequence> chain(const std::string& prefix, std::vector<JournalStep::eFinish> finishes) {
        auto sequence = std::make_shared<Sequence>();
        int i = 1;
        for (auto f : finishes) {
            auto step = std::make_shared<JournalStep>(prefix + std::to_string(i++), journal, f);
            steps.push_back(step);
            sequence->append(step);
        }
        sequence->onStepComplete.addListener([this] { ++stepCompletes; });
        sequence->onComplete.addListener([this] { ++completes; });
        sequence->onStop.addListener([this] { ++stops; });
        return sequence;
    }

    std::vector<std::string> journal;
    std::vector<std::shared_ptr<JournalStep>> steps;
    int stepCompletes = 0;
    int completes = 0;
    int stops = 0;
};

using F = JournalStep::eFinish;

TEST_F(SequenceTest, ThreeStepChainRaisesEachEventOnceAndLeavesInTheSamePass) {
    auto s = chain("s", {F::InFirstUpdate, F::InFirstUpdate, F::InFirstUpdate});
    s->play();
    // The first begin happens inside play(); the first update waits for the driver.
    EXPECT_EQ(journal, (std::vector<std::string>{"s1.begin"}));
    EXPECT_TRUE(SequenceManager::instance()->contains(s));

    // Each pass updates one step, and finishing it begins the next in the same pass without
    // updating it. Three steps therefore need three passes, and the sequence is still listed after
    // two.
    Engine::Driver::step();
    Engine::Driver::step();
    EXPECT_TRUE(SequenceManager::instance()->contains(s));
    Engine::Driver::step();
    EXPECT_EQ(journal, (std::vector<std::string>{"s1.begin", "s1.update", "s1.end", "s2.begin", "s2.update", "s2.end",
                                                 "s3.begin", "s3.update", "s3.end"}));
    EXPECT_EQ(stepCompletes, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(SequenceManager::instance()->contains(s));
}

TEST_F(SequenceTest, CompletedSequenceCompletesOnceAndIsRemovedOnce) {
    // b completes in the same pass as a but has to wait a frame for its removal; it must not repeat its end.
    auto a = chain("a", {F::InFirstUpdate});
    auto b = chain("b", {F::InFirstUpdate});
    a->play();
    b->play();
    Engine::Driver::step();
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(SequenceManager::instance()->contains(a));
    // One removal is handled per pass: a leaves at once and b stays queued, hence the count of 1
    // below.
    EXPECT_TRUE(SequenceManager::instance()->contains(b));
    EXPECT_EQ(SequenceManager::instance()->removeQueueCount(), 1u);

    Engine::Driver::step();
    EXPECT_FALSE(SequenceManager::instance()->contains(b));
    // steps[1] is b's one step. A count of 1 shows that waiting in the queue did not run it again.
    EXPECT_EQ(steps[1]->updates, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(stepCompletes, 2);
    EXPECT_EQ(SequenceManager::instance()->removeQueueCount(), 0u);
}

TEST_F(SequenceTest, StopRaisesStopWithoutEndingTheStepAndRemovesIt) {
    auto s = chain("s", {F::InFirstUpdate, F::Never, F::InFirstUpdate});
    s->play();
    Engine::Driver::step();
    ASSERT_EQ(s->current(), steps[1].get());
    s->stop();
    // The second stop must have no effect, so onStop is still raised once.
    s->stop();
    EXPECT_EQ(stops, 1);
    // Stopping does not take the sequence out by itself in this check; the step gives the manager
    // a pass to do it.
    Engine::Driver::step();
    EXPECT_FALSE(SequenceManager::instance()->contains(s));
    EXPECT_EQ(journal.back(), "s2.begin");  // neither ended nor updated after the stop
    EXPECT_EQ(completes, 0);
}

TEST_F(SequenceTest, StepFinishingInBeginHandsOverInsideTheSameCall) {
    auto s = chain("s", {F::InBegin, F::InBegin, F::Never});
    s->play();
    // Finishing in begin moves straight on: s1 ends and s2 begins, s2 ends and s3 begins, all
    // before play() returns. Two steps complete and s3 stays current.
    EXPECT_EQ(journal, (std::vector<std::string>{"s1.begin", "s1.end", "s2.begin", "s2.end", "s3.begin"}));
    EXPECT_EQ(s->current(), steps[2].get());
    EXPECT_EQ(stepCompletes, 2);
}

TEST_F(SequenceTest, PlaysAgainFromTheFirstStepAfterRemoval) {
    auto s = chain("s", {F::InFirstUpdate, F::InFirstUpdate});
    s->play();
    // Two passes finish the two steps; the third is spare.
    Engine::Driver::run(3);
    ASSERT_FALSE(SequenceManager::instance()->contains(s));
    journal.clear();
    s->play();
    Engine::Driver::run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"s1.begin", "s1.update", "s1.end", "s2.begin", "s2.update", "s2.end"}));
    // The counter is not reset between the plays, so 2 means one completion each.
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(SequenceManager::instance()->contains(s));
}

TEST_F(SequenceTest, OnUpdateFollowsTheStepUpdateAndHandlersCanBeRemoved) {
    auto s = chain("s", {F::Never});
    int updates = 0;
    // The id is what removeListener needs later to take off this handler.
    const int id = s->onUpdate.addListener([&] {
        journal.push_back("onUpdate");
        ++updates;
    });
    s->play();
    Engine::Driver::step();
    // Handlers of onUpdate see the state the step left behind, because they run after its update.
    EXPECT_EQ(journal, (std::vector<std::string>{"s1.begin", "s1.update", "onUpdate"}));
    s->onUpdate.removeListener(id);
    Engine::Driver::step();
    EXPECT_EQ(updates, 1);
}

TEST_F(SequenceTest, SequencePlayedFromInsideThePassStartsNextFrame) {
    auto later = chain("l", {F::Never});
    auto s = std::make_shared<Sequence>();
    class Starter : public Corvex::SequenceItem {
    public:
        explicit Starter(std::shared_ptr<Sequence> other) : m_other(std::move(other)) {}
        void update() override {
            // The exchange empties m_other before play() runs, so the other sequence is started
            // once although this step never finishes and is updated on each pass.
            if (m_other) std::exchange(m_other, nullptr)->play();
        }

    private:
        std::shared_ptr<Sequence> m_other;
    };
    s->append(std::make_shared<Starter>(later));
    s->play();
    Engine::Driver::step();
    // The begin has happened inside the running pass, but no update follows until the next one, so
    // a sequence added during a pass is not visited by it.
    EXPECT_EQ(journal, (std::vector<std::string>{"l1.begin"}));
    Engine::Driver::step();
    EXPECT_EQ(journal, (std::vector<std::string>{"l1.begin", "l1.update"}));
}

TEST_F(SequenceTest, EmptyOrUnsharedSequenceDoesNotPlay) {
    auto empty = std::make_shared<Sequence>();
    empty->play();
    // Lives on the stack with no shared_ptr owning it. play() leaves it alone, so "x.begin" is
    // never written and the manager holds nothing.
    Sequence local;
    local.append(std::make_shared<JournalStep>("x", journal, F::Never));
    local.play();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(SequenceManager::instance()->sequenceCount(), 0u);
}

TEST_F(SequenceTest, StepOutlivingItsSequenceReportsNothing) {
    auto step = std::make_shared<JournalStep>("x", journal, F::Never);
    {
        // The inner scope destroys the sequence while the outer shared_ptr keeps the step alive.
        Sequence local;
        local.append(step);
    }
    step->changeStep();  // must not reach the destroyed sequence
    EXPECT_TRUE(journal.empty());
}

}  // namespace
