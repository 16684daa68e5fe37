/*
 * Sends each log line to the optional file, to the listeners, and to the sink or, without one, to
 * stderr. Log::write checks two switches, copies the sink and writes the file under the state
 * mutex, then calls listeners and sink with that mutex released. LogCapture is itself a listener
 * that collects lines in its own list; unless it echoes, it also raises a shared count that
 * silences stderr.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    int quiet = 0;  // captures that do not echo
    std::FILE* file = nullptr;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& state() {
    static LogState s;
    return s;
}

// Its own lock: a listener may log or disconnect itself while it runs. Never destroyed, so a line written
// during static destruction still finds it.
SharedSignal<LogType, std::string_view>& listeners() {
    static auto* signal = new SharedSignal<LogType, std::string_view>();
    return *signal;
}

// Atomic, so that write can turn a line away without taking the mutex.
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_verbose{true};

const char* prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Exception: return "[exception] ";
    }
    return "";
}

}  // namespace

void Log::info(std::string_view text) { write(LogType::Log, text); }
void Log::warning(std::string_view text) { write(LogType::Warning, text); }
void Log::error(std::string_view text) { write(LogType::Error, text); }
void Log::exception(std::string_view text) { write(LogType::Exception, text); }

void Log::write(LogType type, std::string_view text) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;
    if (type == LogType::Log && !g_verbose.load(std::memory_order_relaxed)) return;
    auto& s = state();
    // The sink is copied so that it may log or replace itself without deadlocking.
    Sink sink;
    bool quiet;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        quiet = s.quiet > 0;
        // Written under the lock, so lines from different threads do not mix. The length is passed
        // along because a string_view need not end in a zero byte.
        if (s.file) {
            std::fprintf(s.file, "%s%.*s\n", prefix(type), static_cast<int>(text.size()), text.data());
            if (type != LogType::Log) std::fflush(s.file);
        }
    }
    listeners().invoke(type, text);
    if (sink) {
        sink(type, text);
    } else if (!quiet) {
        std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(text.size()), text.data());
    }
}

void Log::setEnabled(bool enabled) { g_enabled.store(enabled); }
bool Log::enabled() { return g_enabled.load(); }
void Log::setVerbose(bool verbose) { g_verbose.store(verbose); }
bool Log::verbose() { return g_verbose.load(); }

// The old file is closed first, so after a failed open no file is written at all. The failure goes
// straight to stderr because Log::error would lock the mutex already held here.
bool Log::setFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
    if (path.empty()) return true;
    state().file = std::fopen(path.c_str(), "ae");
    if (!state().file) {
        std::fprintf(stderr, "[error] log file %s cannot be opened\n", path.c_str());
        return false;
    }
    return true;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

SignalConnection Log::listen(Sink listener) { return listeners().connect(std::move(listener)); }

LogCapture::LogCapture(bool echo) : m_echo(echo) {
    m_listener = Log::listen([this](LogType type, std::string_view text) {
        std::lock_guard lock(m_mutex);
        // The text is copied because the view may not outlive the call.
        m_entries.push_back({type, std::string(text)});
    });
    if (!m_echo) {
        std::lock_guard lock(state().mutex);
        // A count and not a flag: when one of two overlapping captures ends, the other still keeps
        // stderr quiet.
        ++state().quiet;
    }
}

LogCapture::~LogCapture() {
    // Disconnecting comes first; after it the listener no longer runs on any thread, so nothing
    // writes to the entries while they are destroyed.
    m_listener.disconnect();
    if (!m_echo) {
        std::lock_guard lock(state().mutex);
        --state().quiet;
    }
}

// Returns a copy, so the caller can go through it while other threads keep logging.
std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    for (auto& e : m_entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    for (auto& e : m_entries)
        if (e.type == type && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(LogType type) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (auto& e : m_entries) n += e.type == type;
    return n;
}

int LogCapture::count(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (auto& e : m_entries) n += e.text.find(fragment) != std::string::npos;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace Engine
