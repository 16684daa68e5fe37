#pragma once
// The engine's log channels. Everything the game prints goes through here, so tests can capture it.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/SharedSignal.h"

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void exception(std::string_view text);
    static void write(LogType type, std::string_view text);

    // The engine logger switch: when off nothing is written to any sink.
    static void setEnabled(bool enabled);
    static bool enabled();
    // The chatty lines (LogType::Log) switch; warnings, errors and exceptions are written either way, so a
    // release build still leaves a trace of what went wrong with the player's data.
    static void setVerbose(bool verbose);
    static bool verbose();

    // Also appends every line written to this file (warnings and errors flushed at once); "" closes it.
    // False (with an error line on stderr) when the file cannot be opened.
    static bool setFile(const std::string& path);

    // Replaces the default sink (stderr). An empty sink restores the default.
    static void setSink(Sink sink);
    // Also hands every line to the listener, on the writing thread, until the connection goes; once it has
    // gone the listener is not running on any thread (see SharedSignal.h). Listeners run before the sink.
    [[nodiscard]] static SignalConnection listen(Sink listener);
};

// Collects every line written while it lives (tests). Nested captures all see the lines.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    bool contains(std::string_view fragment) const;
    bool contains(LogType type, std::string_view fragment) const;
    int count(LogType type) const;
    int count(std::string_view fragment) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
    bool m_echo;
    SignalConnection m_listener;  // last: it goes first, before the entries it writes into
};

}  // namespace Engine
