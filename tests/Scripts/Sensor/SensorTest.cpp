/*
 * Checks that Sensor turns a polled condition into enter, stay and exit calls. Each update() reads
 * the predicate: a change to true enters, staying true stays, a change to false exits, and false
 * from the start does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Sensor/Sensor.h"

namespace {

struct Recorder {
    Sensor sensor;
    std::vector<std::string> lines;
    bool value = false;
    // The lambdas capture this, so a Recorder must stay where it was built; a copy's handlers
    // would still write to the original.
    Recorder() {
        sensor.setPredicate([this] { return value; });
        sensor.addEnter([this] { lines.push_back("enter"); });
        sensor.addStay([this] { lines.push_back("stay"); });
        sensor.addExit([this] { lines.push_back("exit"); });
    }
    void run(std::initializer_list<bool> frames) {
        for (bool v : frames) {
            value = v;
            sensor.update();
        }
    }
};

TEST(SensorTest, TrueForThreeFramesThenFalseEntersOnceStaysTwiceExitsOnce) {
    Recorder r;
    r.run({true, true, true, false, false});
    EXPECT_EQ(r.lines, (std::vector<std::string>{"enter", "stay", "stay", "exit"}));
}

TEST(SensorTest, APredicateThatStartsFalseNeverExits) {
    Recorder r;
    r.run({false, false});
    EXPECT_TRUE(r.lines.empty());
}

TEST(SensorTest, AfterDisposeNothingRunsUntilANewPredicateWhoseFirstTrueIsAnEntry) {
    Recorder r;
    r.run({true});
    // Disposing while entered clears the state without calling exit, so "enter" remains the only
    // line.
    r.sensor.Dispose();
    EXPECT_FALSE(r.sensor.isEntered);
    r.run({true, false});
    EXPECT_EQ(r.lines, std::vector<std::string>{"enter"});
    int entered = 0;
    r.sensor.setPredicate([] { return true; });
    r.sensor.addEnter([&] { ++entered; });
    r.sensor.update();
    EXPECT_EQ(entered, 1);
}

TEST(SensorTest, RemovedHandlersAreNotCalledAndAHandlerMayDisposeTheSensor) {
    Sensor s;
    bool v = true;
    s.setPredicate([&] { return v; });
    int stays = 0;
    const int id = s.addStay([&] { ++stays; });
    // The first update enters and removes the stay handler from inside a callback, before the
    // second update could call it.
    s.addEnter([&] { s.removeStay(id); });
    s.update();
    s.update();
    EXPECT_EQ(stays, 0);
    s.addStay([&] { s.Dispose(); });
    s.update();
    EXPECT_FALSE(s.isEntered);
    s.update();  // no predicate: nothing
}

}  // namespace
