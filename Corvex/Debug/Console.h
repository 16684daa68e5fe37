#pragma once
// The game's logging front: levelled messages behind a prefix, assertions that only log, and the
// exception channel. Everything is written to the engine's log channels.
#include <climits>
#include <exception>
#include <string>
#include <string_view>

#include "Corvex/Debug/FormatArg.h"
#include "Engine/Core/Log.h"

namespace Corvex {

class Console {
public:
    enum class eLevel : int {
        Off = 0,
        Fatal = 100,
        Error = 200,
        Warn = 300,
        Info = 400,
        Debug = 500,
        Trace = 600,
        Max = INT_MAX,
    };

    // Master switch (on at start).
    static bool active();
    static void setActive(bool active);
    // The highest message level written; Max at start, set once at start-up from the debug settings.
    static int level();
    static void setLevel(int level);
    static void setLevel(eLevel level) { setLevel(static_cast<int>(level)); }
    // Written in front of every message or format text; empty at start.
    static std::string prefix();
    static void setPrefix(std::string prefix);

    static bool isActive(int checkLevel);
    static bool isActive(eLevel checkLevel) { return isActive(static_cast<int>(checkLevel)); }

    // Message forms write the text as given; format forms fill "{0}"-style placeholders from the arguments.
    static void trace(const FormatArg& message) { write(eLevel::Trace, Engine::LogType::Log, message.text()); }
    static void debug(const FormatArg& message) { write(eLevel::Debug, Engine::LogType::Log, message.text()); }
    static void info(const FormatArg& message) { write(eLevel::Info, Engine::LogType::Log, message.text()); }
    static void warning(const FormatArg& message) { write(eLevel::Warn, Engine::LogType::Warning, message.text()); }
    static void error(const FormatArg& message) { write(eLevel::Error, Engine::LogType::Error, message.text()); }
    static void fatal(const FormatArg& message) { write(eLevel::Fatal, Engine::LogType::Error, message.text()); }

    template <class A0, class... A>
    static void trace(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Trace)) writeFormatted(eLevel::Trace, Engine::LogType::Log, fmt, {a0, args...});
    }
    template <class A0, class... A>
    static void debug(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Debug)) writeFormatted(eLevel::Debug, Engine::LogType::Log, fmt, {a0, args...});
    }
    template <class A0, class... A>
    static void info(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Info)) writeFormatted(eLevel::Info, Engine::LogType::Log, fmt, {a0, args...});
    }
    template <class A0, class... A>
    static void warning(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Warn)) writeFormatted(eLevel::Warn, Engine::LogType::Warning, fmt, {a0, args...});
    }
    template <class A0, class... A>
    static void error(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Error)) writeFormatted(eLevel::Error, Engine::LogType::Error, fmt, {a0, args...});
    }
    template <class A0, class... A>
    static void fatal(std::string_view fmt, const A0& a0, const A&... args) {
        if (isActive(eLevel::Fatal)) writeFormatted(eLevel::Fatal, Engine::LogType::Error, fmt, {a0, args...});
    }

    // Logs "Assertion failed:" (with the formatted text after one blank) at error level when the condition
    // is false; never throws, the caller runs on. (`assert` itself is a macro name in C++.)
    static void check(bool condition);
    static void check(bool condition, std::string_view fmt) { check(condition, fmt, std::initializer_list<FormatArg>{}); }
    template <class A0, class... A>
    static void check(bool condition, std::string_view fmt, const A0& a0, const A&... args) {
        if (!condition) check(condition, fmt, {a0, args...});
    }

    // "exception: {0}" with the exception's type and message at error level, then the exception itself to
    // the engine's exception channel, which the level does not filter.
    static void exception(const std::exception& e);
    static void exception(std::exception_ptr e);

    // The full text of an exception: its type name, ": ", its message.
    static std::string describe(const std::exception& e);

private:
    static void write(eLevel level, Engine::LogType channel, std::string_view text);
    static void writeFormatted(eLevel level, Engine::LogType channel, std::string_view fmt,
                               std::initializer_list<FormatArg> args);
    static void check(bool condition, std::string_view fmt, std::initializer_list<FormatArg> args);
};

}  // namespace Corvex
