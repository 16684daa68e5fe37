#pragma once
// Child processes started by a test run without the leak checker (ASAN_OPTIONS detect_leaks=0); the test's own
// process keeps its options. Used where a child loads display, sound or font libraries that keep their
// allocations to exit.
#include <cstdlib>
#include <optional>
#include <string>

namespace TestSupport {

struct ChildLeakCheckOff {
    static std::optional<std::string>& saved() {
        static std::optional<std::string> s;
        return s;
    }
    static void apply() {
        const char* now = std::getenv("ASAN_OPTIONS");
        saved() = now ? std::optional<std::string>(now) : std::nullopt;
        std::string options = now && *now ? std::string(now) + ":detect_leaks=0" : "detect_leaks=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
    }
    static void restore() {
        if (saved()) setenv("ASAN_OPTIONS", saved()->c_str(), 1);
        else unsetenv("ASAN_OPTIONS");
    }
};

}  // namespace TestSupport
