/*
 * Checks which messages the static Console writes, on which log channel and with what text.
 * Messages pass through an active switch, a level threshold and a prefix before they reach the
 * engine log, where a LogCapture in scope collects them for comparison. Exceptions take a path of
 * their own that the level does not silence. Because the console settings are shared by the whole
 * process, the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Corvex/Debug/Console.h"

using Corvex::Console;
using Engine::LogCapture;
using Engine::LogType;

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    // Level, prefix and active flag are static, so a value left behind by one test would change
    // the output seen by the next.
    void TearDown() override {
        Console::setLevel(Console::eLevel::Max);
        Console::setPrefix("");
        Console::setActive(true);
    }

    // Writes one message of every level and returns which were written, in order.
    std::vector<std::string> writeAll() {
        // A fresh capture for each call keeps the messages of earlier cases out of the returned
        // list.
        LogCapture cap;
        Console::trace("trace");
        Console::debug("debug");
        Console::info("info");
        Console::warning("warning");
        Console::error("error");
        Console::fatal("fatal");
        // A failed check counts as an error: the table below expects its text at level Error but
        // no longer at Fatal.
        Console::check(false);
        std::vector<std::string> out;
        for (auto& e : cap.entries()) out.push_back(e.text);
        return out;
    }
};

TEST_F(ConsoleTest, LevelFiltersMessages) {
    struct Case {
        Console::eLevel level;
        std::vector<std::string> written;
    };
    // The level is a lower bound on severity. With Warn, for example, trace, debug and info are
    // dropped and the other four lines remain.
    const Case cases[] = {
        {Console::eLevel::Max, {"trace", "debug", "info", "warning", "error", "fatal", "Assertion failed:"}},
        {Console::eLevel::Trace, {"trace", "debug", "info", "warning", "error", "fatal", "Assertion failed:"}},
        {Console::eLevel::Info, {"info", "warning", "error", "fatal", "Assertion failed:"}},
        {Console::eLevel::Warn, {"warning", "error", "fatal", "Assertion failed:"}},
        {Console::eLevel::Error, {"error", "fatal", "Assertion failed:"}},
        {Console::eLevel::Fatal, {"fatal"}},
        {Console::eLevel::Off, {}},
    };
    for (const auto& c : cases) {
        Console::setLevel(c.level);
        EXPECT_EQ(writeAll(), c.written) << "level " << static_cast<int>(c.level);
    }
    // Back to Max, so that the empty result below can come from the active flag alone.
    Console::setLevel(Console::eLevel::Max);
    Console::setActive(false);
    EXPECT_TRUE(writeAll().empty());
    EXPECT_FALSE(Console::isActive(0));
}

TEST_F(ConsoleTest, ChannelsByLevel) {
    LogCapture cap;
    Console::info("i");
    Console::warning("w");
    Console::error("e");
    Console::fatal("f");
    auto entries = cap.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    // Fatal has no channel of its own and shares Error with error().
    EXPECT_EQ(entries[3].type, LogType::Error);
}

TEST_F(ConsoleTest, PrefixJoinsBeforeFormatting) {
    LogCapture cap;
    Console::setPrefix("[G] ");
    Console::info("hello");
    Console::info("{0} of {1}", 3, "five");
    Console::info(nullptr);
    // The prefix becomes part of the format string, so its placeholders are filled too: "<{1}>
    // x={0}" with 7 and "p" gives "<p> x=7".
    Console::setPrefix("<{1}> ");
    Console::warning("x={0}", 7, "p");
    auto e = cap.entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text, "[G] hello");
    EXPECT_EQ(e[1].text, "[G] 3 of five");
    EXPECT_EQ(e[2].text, "[G] ");
    EXPECT_EQ(e[3].text, "<p> x=7");
}

TEST_F(ConsoleTest, AssertionTexts) {
    LogCapture cap;
    Console::check(true);
    Console::check(true, "never {0}", 1);
    Console::check(false);
    Console::check(false, "parent is null");
    Console::check(false, "bad id {0} in {1}", 42, "pool");
    auto e = cap.entries();
    // Five checks but three entries, since the two that hold write nothing.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].text, "Assertion failed:");
    EXPECT_EQ(e[1].text, "Assertion failed: parent is null");
    EXPECT_EQ(e[2].text, "Assertion failed: bad id 42 in pool");
    for (auto& x : e) EXPECT_EQ(x.type, LogType::Error);
}

TEST_F(ConsoleTest, ExceptionChannelIgnoresLevel) {
    LogCapture cap;
    Console::exception(std::runtime_error("boom"));
    // At level Max one exception gives two entries: an Error line with the "exception: " lead,
    // then the Exception entry itself.
    ASSERT_EQ(cap.entries().size(), 2u);
    EXPECT_EQ(cap.entries()[0].type, LogType::Error);
    EXPECT_EQ(cap.entries()[0].text, "exception: std::runtime_error: boom");
    EXPECT_EQ(cap.entries()[1].type, LogType::Exception);
    EXPECT_EQ(cap.entries()[1].text, "std::runtime_error: boom");

    cap.clear();
    Console::setLevel(Console::eLevel::Off);
    Console::exception(std::make_exception_ptr(std::logic_error("late")));
    // With the level at Off the Error line is gone but the Exception entry stays; only
    // setActive(false) below silences both.
    ASSERT_EQ(cap.entries().size(), 1u);
    EXPECT_EQ(cap.entries()[0].type, LogType::Exception);

    cap.clear();
    Console::setActive(false);
    Console::exception(std::runtime_error("quiet"));
    EXPECT_TRUE(cap.entries().empty());
}

}  // namespace
