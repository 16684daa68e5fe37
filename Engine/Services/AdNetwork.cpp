#include "Engine/Services/AdNetwork.h"

#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

AdNetwork& AdNetwork::instance() {
    static AdNetwork network;
    return network;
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
}

}  // namespace Engine
