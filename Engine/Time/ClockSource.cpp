/*
 * Turns the system clocks into 100-ns ticks and holds the one source that Clocks::source() hands
 * out. Setting and fetching that source share a mutex, and callers get a shared_ptr, so a source
 * replaced while in use lives until its last holder lets go. The manual and started sources give
 * the same readings from a chosen moment.
 */
#include "Engine/Time/ClockSource.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<ClockSource> g_source;

std::shared_ptr<ClockSource> systemSource() {
    static auto source = std::make_shared<SystemClockSource>();
    return source;
}
}  // namespace

int64_t SystemClockSource::utcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970; the epoch constant shifts the count to start at year 1.
    return DateTime::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t SystemClockSource::monotonicTicks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t SystemClockSource::utcOffsetTicks(int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

ManualClockSource::ManualClockSource(DateTime utcNow, TimeSpan utcOffset)
    : m_utc(utcNow.ticks()), m_offset(utcOffset.ticks()) {}

void ManualClockSource::advance(TimeSpan span) {
    m_utc = DateTime(m_utc.load()).addTicks(span.ticks()).ticks();
    m_monotonic = (TimeSpan(m_monotonic.load()) + span).ticks();
}

void ManualClockSource::setDeviceTime(DateTime utcNow) { m_utc = utcNow.ticks(); }

// m_system is declared before m_startMonotonic, so it is already built when its clock is read
// here.
StartedClockSource::StartedClockSource(DateTime utcStart)
    : m_startUtc(utcStart.ticks()), m_startMonotonic(m_system.monotonicTicks()) {}

int64_t StartedClockSource::utcTicks() {
    // The date follows elapsed monotonic time, so changing the device's clock during a run does
    // not move it.
    int64_t elapsed = m_system.monotonicTicks() - m_startMonotonic;
    if (elapsed < 0) elapsed = 0;
    return DateTime(m_startUtc, DateTimeKind::Utc).addTicks(elapsed).ticks();
}

std::shared_ptr<ClockSource> Clocks::source() {
    std::lock_guard lock(g_mutex);
    return g_source ? g_source : systemSource();
}

void Clocks::setSource(std::shared_ptr<ClockSource> source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

}  // namespace Engine
