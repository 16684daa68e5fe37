/*
 * Downloads the app's store page, cuts the version text out of it and tells the callback whether
 * an update is needed. check answers at once when offline or inactive; otherwise coCheck waits for
 * the request frame by frame, evaluate judges the page and answer reports. A failed download or
 * unreadable page is reported like an up-to-date app, with false and no version. A count per
 * version in the preferences limits how often the same one is reported.
 */
#include "Corvex/VersionCheck/AndroidVersionChecker.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Corvex/Network/TimeOutWWW.h"
#include "Corvex/VersionCheck/VersionCheckSettings.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Corvex {

namespace {

constexpr size_t kMaxVersionLength = 32;

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    // Without this exit, blank input would pass npos to substr, which throws.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

}  // namespace

// An address set on the component takes precedence over the one in the settings.
std::string AndroidVersionChecker::storePageUrl() const {
    return m_storePageUrl ? *m_storePageUrl : VersionCheckSettings::load().m_storePageUrl;
}

Engine::Preferences& AndroidVersionChecker::prefs() const {
    return m_prefs ? *m_prefs : Engine::Preferences::shared();
}

void AndroidVersionChecker::check(int maxCheckCount, float timeOut, Callback callback) {
    // On this path and the next the callback runs before check returns; otherwise it comes later,
    // from the routine.
    if (!SystemHelper::isInternetReachable()) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    if (!isActiveAndEnabled()) {
        Console::error("AndroidVersionChecker: not active, cannot check");
        if (callback) callback(false, std::nullopt);
        return;
    }
    startRoutine(coCheck(Engine::Ref<AndroidVersionChecker>(this), maxCheckCount, timeOut, std::move(callback)));
}

bool AndroidVersionChecker::isValidStoreVersion(const std::string& version) {
    const std::string core = trim(version);
    // The trimmed text may have 32 characters and the raw text 8 more, which leaves a little room
    // for surrounding blanks. 1.2.3 passes; a text with letters does not.
    if (core.empty() || core.size() > kMaxVersionLength || version.size() > kMaxVersionLength + 8) return false;
    for (char c : core)
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    return true;
}

// Finds the version by fixed marker texts instead of parsing the page: the heading, then htlgb
// twice, the second within the 100 characters after the first. A failed step fills error and
// returns nothing.
std::optional<std::string> AndroidVersionChecker::readStoreVersion(const std::string& page, std::string& error) {
    const std::vector<std::string> parts = SystemHelper::fsplit(page, std::string_view("Current Version"));
    if (parts.size() < 2) {
        error = "version parts is null or length is 0 ~ 1";
        return std::nullopt;
    }
    const std::string& part = parts[1];
    const size_t first = part.find("htlgb");
    if (first == std::string::npos) {
        error = "no htlgb in the version part";
        return std::nullopt;
    }
    const size_t start = first + 5;
    if (part.size() < start + 100) {
        error = "fewer than 100 characters after htlgb";
        return std::nullopt;
    }
    const std::string window = part.substr(start, 100);
    const size_t second = window.find("htlgb");
    // The bound keeps the substr below from starting past the end, which would throw: a marker at
    // 95 needs position 101 of 100.
    if (second == std::string::npos || second + 6 > window.size()) {
        error = "no second htlgb in the version part";
        return std::nullopt;
    }
    // Skips the five letters of the marker and one character after it. If the rest is >1.2.3<,
    // open is 0 and close is 6, so five characters are taken from position 1.
    const std::string rest = window.substr(second + 6);
    const size_t open = rest.find('>');
    const size_t close = rest.find('<');
    // A < ahead of the > must be refused, as the unsigned length below would wrap to a huge value.
    if (open == std::string::npos || close == std::string::npos || close < open) {
        error = "no version text between > and <";
        return std::nullopt;
    }
    return rest.substr(open + 1, close - open - 1);
}

// Counts as well as asks, so call it once per check. With a limit of 3, the first three calls
// store 1, 2 and 3 and return false; the fourth returns true. A version not seen before is not
// compared with the limit, so even 0 lets it through once.
bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion) {
    Engine::Preferences& store = prefs();
    if (store.hasKey(playStoreVersion)) {
        const int32_t count = store.getInt(playStoreVersion);
        if (count >= maxCheckCount) return true;
        store.setInt(playStoreVersion, count < INT32_MAX ? count + 1 : count);
        return false;
    }
    store.setInt(playStoreVersion, 1);
    return false;
}

Engine::Routine AndroidVersionChecker::coCheck(Engine::Ref<AndroidVersionChecker> self, int maxCheckCount,
                                               float timeOut, Callback callback) {
    // The configured address must end where the app identifier belongs and already contain the
    // start of a query, since the language is added with &.
    const std::string url = self->storePageUrl() + Engine::Application::identifier() + "&hl=en";
    Console::trace("android client version check httpUrl {0}", url);

    auto www = std::make_unique<TimeOutWWW>(url, timeOut);
    while (www->keepWaiting()) co_await Engine::nextFrame();
    AndroidVersionChecker* checker = self.get();
    // If the component is gone after the wait, the routine ends without calling the callback.
    if (!checker) co_return;
    std::string storeVersion;
    const bool needUpdate = checker->evaluate(*www, maxCheckCount, storeVersion);
    // The request is destroyed before the callback runs, so it is not held while the caller
    // reacts.
    www.reset();
    answer(callback, needUpdate, storeVersion);
}

void AndroidVersionChecker::answer(const Callback& callback, bool needUpdate, const std::string& storeVersion) {
    if (!callback) return;
    if (needUpdate) callback(true, storeVersion);
    else callback(false, std::nullopt);
}

bool AndroidVersionChecker::evaluate(TimeOutWWW& www, int maxCheckCount, std::string& storeVersionOut) {
    if (www.timedOut()) {
        Console::trace("Version check time out");
        www.dispose();
        return false;
    }
    if (!www.error().empty()) {
        Console::trace("client version check error : {0}", www.error());
        return false;
    }
    const std::string& page = www.text();
    // This split serves the early exit and the trace; readStoreVersion splits the page again
    // itself.
    const std::vector<std::string> parts = SystemHelper::fsplit(page, std::string_view("Current Version"));
    if (parts.size() < 2) {
        Console::trace("version parts is null or length is 0 ~ 1");
        return false;
    }
    for (const auto& part : parts) Console::trace("version parts : {0} \n", part);

    std::string error;
    std::optional<std::string> storeVersion = readStoreVersion(page, error);
    if (!storeVersion) {
        Console::trace("client version check error : {0}", error);
        return false;
    }
    Console::trace("play store version {0}", *storeVersion);
    // The text becomes a key of the store that also holds the save records: only a version text may.
    if (!isValidStoreVersion(*storeVersion)) {
        Console::trace("client version check error : {0}", "not a version text");
        return false;
    }
    // The count rises before the versions are compared, so a check that finds them equal uses one
    // up too.
    if (isAlreadyCheck(maxCheckCount, *storeVersion)) return false;
    const std::string curVersion = Engine::Application::version();
    Console::trace("client version curVersion {0}", curVersion);
    // Tests for a difference, not for a newer version. storeVersionOut is filled only when the
    // result is true.
    if (trim(*storeVersion) == curVersion) return false;
    storeVersionOut = *storeVersion;
    return true;
}

}  // namespace Corvex
