/*
 * Compares a behaviour's words with a stored snapshot, property by property. init() must supply
 * the snapshot and the property ranges before detect() can name changes.
 */
#include "Engine/Net/NetworkChangeDetector.h"

#include <algorithm>

namespace Engine {

void NetworkChangeDetector::init(std::span<const int32_t> words, std::vector<Property> properties) {
    // The names are views, so their text must outlive the detector.
    m_properties = std::move(properties);
    m_last.assign(words.begin(), words.end());
    m_previous = m_last;
    m_changed.clear();
    m_changed.reserve(m_properties.size());
}

const std::vector<std::string_view>& NetworkChangeDetector::detect(std::span<const int32_t> current) {
    m_changed.clear();
    if (current.size() != m_last.size()) {
        // A layout change would be a programming fault; start over from what is there.
        m_last.assign(current.begin(), current.end());
        m_previous = m_last;
        return m_changed;
    }
    for (const auto& p : m_properties) {
        if (p.offset + p.count > current.size()) continue;
        if (!std::equal(current.begin() + static_cast<std::ptrdiff_t>(p.offset),
                        current.begin() + static_cast<std::ptrdiff_t>(p.offset + p.count),
                        m_last.begin() + static_cast<std::ptrdiff_t>(p.offset)))
            m_changed.push_back(p.name);
    }
    if (!m_changed.empty()) {
        // The old snapshot moves to m_previous before it is overwritten. From {1, 2} to {1, 5},
        // previous() gives {1, 2} and the next detect() compares with {1, 5}.
        std::copy(m_last.begin(), m_last.end(), m_previous.begin());
        std::copy(current.begin(), current.end(), m_last.begin());
    }
    return m_changed;
}

}  // namespace Engine
