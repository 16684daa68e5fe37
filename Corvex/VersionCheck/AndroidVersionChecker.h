#pragma once
// Asks the app store's public page whether a newer version than the running one is offered, and asks for
// an update only a limited number of times per store version (a counter per version in the preferences
// store). Every path answers once through the callback; every failure answers (false, none).
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Preferences;
}

namespace Corvex {

class TimeOutWWW;

class AndroidVersionChecker : public Engine::Component {
public:
    using Callback = std::function<void(bool needUpdate, std::optional<std::string> storeVersion)>;

    // timeOut in seconds (0 or less: no limit).
    void check(int maxCheckCount, float timeOut, Callback callback);

    // The store page address up to and including "id=" (from the settings unless set here).
    std::string storePageUrl() const;
    void setStorePageUrl(std::string url) { m_storePageUrl = std::move(url); }
    void setPreferences(Engine::Preferences* prefs) { m_prefs = prefs; }

    // The version text of a store page, or none with the reason.
    static std::optional<std::string> readStoreVersion(const std::string& page, std::string& error);
    // A short text of digits and dots, blanks around it allowed.
    static bool isValidStoreVersion(const std::string& version);

private:
    static Engine::Routine coCheck(Engine::Ref<AndroidVersionChecker> self, int maxCheckCount, float timeOut,
                                   Callback callback);
    bool isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion);
    // The answer for a finished download; the store version is set when an update is wanted.
    bool evaluate(TimeOutWWW& www, int maxCheckCount, std::string& storeVersion);
    static void answer(const Callback& callback, bool needUpdate, const std::string& storeVersion);
    Engine::Preferences& prefs() const;

    std::optional<std::string> m_storePageUrl;
    Engine::Preferences* m_prefs = nullptr;
};

}  // namespace Corvex
