#include "Corvex/Debug/Console.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Corvex {
namespace {

std::atomic<bool> g_active{true};
std::atomic<int> g_level{static_cast<int>(Console::eLevel::Max)};

std::mutex& prefixMutex() {
    static std::mutex m;
    return m;
}

std::string& prefixText() {
    static std::string p;
    return p;
}

}  // namespace

bool Console::active() { return g_active.load(std::memory_order_relaxed); }
void Console::setActive(bool active) { g_active.store(active); }
int Console::level() { return g_level.load(std::memory_order_relaxed); }
void Console::setLevel(int level) { g_level.store(level); }

std::string Console::prefix() {
    std::lock_guard lock(prefixMutex());
    return prefixText();
}

void Console::setPrefix(std::string prefix) {
    std::lock_guard lock(prefixMutex());
    prefixText() = std::move(prefix);
}

bool Console::isActive(int checkLevel) { return active() && level() >= checkLevel; }

void Console::write(eLevel lvl, Engine::LogType channel, std::string_view text) {
    if (!isActive(static_cast<int>(lvl))) return;
    std::string line = prefix();
    line += text;
    Engine::Log::write(channel, line);
}

void Console::writeFormatted(eLevel lvl, Engine::LogType channel, std::string_view fmt,
                             std::initializer_list<FormatArg> args) {
    if (!isActive(static_cast<int>(lvl))) return;
    // The prefix is part of the format text, as callers have always seen it.
    std::string full = prefix();
    full += fmt;
    Engine::Log::write(channel, formatComposite(full, std::span<const FormatArg>(args.begin(), args.size())));
}

void Console::check(bool condition) {
    if (condition || !active()) return;
    error(FormatArg("Assertion failed:"));
}

void Console::check(bool condition, std::string_view fmt, std::initializer_list<FormatArg> args) {
    if (condition || !active()) return;
    std::string full = "Assertion failed: ";
    full += fmt;
    writeFormatted(eLevel::Error, Engine::LogType::Error, full, args);
}

std::string Console::describe(const std::exception& e) {
    const char* raw = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && demangled ? demangled.get() : raw;
    text += ": ";
    text += e.what();
    return text;
}

void Console::exception(const std::exception& e) {
    if (!active()) return;
    std::string text = describe(e);
    error("exception: {0}", text);
    Engine::Log::exception(text);
}

void Console::exception(std::exception_ptr e) {
    if (!e || !active()) return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        exception(ex);
    } catch (...) {
        std::string text = "unknown exception";
        error("exception: {0}", text);
        Engine::Log::exception(text);
    }
}

}  // namespace Corvex
