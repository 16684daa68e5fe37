#pragma once
// The phone's ad network. On Linux every placement fills at once and an advert "plays" instantly: the answer
// comes through the service dispatcher one frame later. Tests can make loads fail and shows fail or be left
// before their end.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Engine {

enum class eAdShowOutcome { Completed, Skipped, Failed };

class AdNetwork {
public:
    using LoadCallback = std::function<void(bool loaded, const std::string& error)>;
    using ShowCallback = std::function<void(eAdShowOutcome outcome)>;

    static AdNetwork& instance();

    // Starts the network; `initialized` runs next frame.
    void initialize(std::function<void()> initialized);
    bool isInitialized() const { return m_initialized; }
    // Whether ads placed as objects in the 3D scene can be shown on this device (off unless switched on).
    bool supportsInSceneAds() const { return m_inSceneAds; }
    void setSupportsInSceneAds(bool supported) { m_inSceneAds = supported; }
    // The consent form: answers next frame whether the player gave consent (the switch below); the answer is
    // kept for consentGiven().
    void showConsentForm(std::function<void(bool given)> done);
    std::optional<bool> consentGiven() const { return m_consent; }
    void setConsentAnswer(bool given) { m_consentAnswer = given; }
    // The debugging screen: one line per placement the network has seen (loaded, loads, shows).
    std::string debuggerText() const;

    // Fills the placement; the answer comes next frame. Loading a loaded placement answers true again.
    void load(const std::string& unitId, LoadCallback callback);
    bool isLoaded(const std::string& unitId) const { return m_loaded.count(unitId) != 0; }
    // False (nothing shown) when the placement is not loaded; otherwise the advert is used up and the
    // outcome comes next frame.
    bool show(const std::string& unitId, ShowCallback callback);
    // Banners are hidden at once.
    void hide(const std::string& unitId);
    bool isVisible(const std::string& unitId) const { return m_visible.count(unitId) != 0; }

    int loadCount(const std::string& unitId) const;
    int showCount(const std::string& unitId) const;

    // Switches for tests: loads answer false with this error (empty: they fill again); shows end so.
    void failLoads(std::string error) { m_loadError = std::move(error); }
    void setShowOutcome(eAdShowOutcome outcome) { m_outcome = outcome; }
    void reset();

private:
    AdNetwork() = default;

    bool m_initialized = false;
    bool m_inSceneAds = false;
    std::optional<bool> m_consent;
    bool m_consentAnswer = true;

    std::set<std::string> m_loaded;
    std::set<std::string> m_visible;
    std::map<std::string, int> m_loads;
    std::map<std::string, int> m_shows;
    std::string m_loadError;
    eAdShowOutcome m_outcome = eAdShowOutcome::Completed;
};

}  // namespace Engine
