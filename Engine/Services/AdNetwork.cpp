#include "Engine/Services/AdNetwork.h"

#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

AdNetwork& AdNetwork::instance() {
    static AdNetwork network;
    return network;
}

void AdNetwork::initialize(std::function<void()> initialized) {
    ServiceDispatcher::post([this, initialized = std::move(initialized)] {
        m_initialized = true;
        if (initialized) initialized();
    });
}

void AdNetwork::showConsentForm(std::function<void(bool given)> done) {
    bool given = m_consentAnswer;
    ServiceDispatcher::post([this, given, done = std::move(done)] {
        m_consent = given;
        if (done) done(given);
    });
}

std::string AdNetwork::debuggerText() const {
    std::set<std::string> units;
    for (const auto& [unit, count] : m_loads) units.insert(unit);
    for (const auto& [unit, count] : m_shows) units.insert(unit);
    std::string text = "Ad network: " + std::string(m_initialized ? "initialised" : "not initialised") +
                       ", consent " + (m_consent ? (*m_consent ? "given" : "refused") : "not asked") + "\n";
    for (const auto& unit : units)
        text += unit + ": " + (isLoaded(unit) ? "loaded" : "not loaded") + ", loads " +
                std::to_string(loadCount(unit)) + ", shows " + std::to_string(showCount(unit)) + "\n";
    return text;
}

void AdNetwork::load(const std::string& unitId, LoadCallback callback) {
    ++m_loads[unitId];
    std::string error = m_loadError;
    if (error.empty()) m_loaded.insert(unitId);
    else m_loaded.erase(unitId);
    ServiceDispatcher::post([callback = std::move(callback), error] {
        if (callback) callback(error.empty(), error);
    });
}

bool AdNetwork::show(const std::string& unitId, ShowCallback callback) {
    if (!m_loaded.erase(unitId)) return false;
    ++m_shows[unitId];
    m_visible.insert(unitId);
    eAdShowOutcome outcome = m_outcome;
    ServiceDispatcher::post([this, unitId, outcome, callback = std::move(callback)] {
        m_visible.erase(unitId);
        if (callback) callback(outcome);
    });
    return true;
}

void AdNetwork::hide(const std::string& unitId) { m_visible.erase(unitId); }

int AdNetwork::loadCount(const std::string& unitId) const {
    auto it = m_loads.find(unitId);
    return it == m_loads.end() ? 0 : it->second;
}

int AdNetwork::showCount(const std::string& unitId) const {
    auto it = m_shows.find(unitId);
    return it == m_shows.end() ? 0 : it->second;
}

void AdNetwork::reset() {
    m_loaded.clear();
    m_visible.clear();
    m_loads.clear();
    m_shows.clear();
    m_loadError.clear();
    m_outcome = eAdShowOutcome::Completed;
    m_initialized = false;
    m_inSceneAds = false;
    m_consent.reset();
    m_consentAnswer = true;
}

}  // namespace Engine
