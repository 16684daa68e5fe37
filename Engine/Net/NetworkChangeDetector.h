#pragma once
// Reports which named properties of a behaviour's words changed since the last check, and keeps the words
// as they were before that change. Copies only when something changed, so a quiet frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class NetworkChangeDetector {
public:
    struct Property {
        std::string_view name;
        size_t offset = 0;  // within the behaviour's words
        size_t count = 0;
    };

    void init(std::span<const int32_t> words, std::vector<Property> properties);
    // Names changed since the last call (in declaration order); empty when none.
    const std::vector<std::string_view>& detect(std::span<const int32_t> current);
    // The words before the changes the last detect() reported.
    std::span<const int32_t> previous() const { return m_previous; }

private:
    std::vector<Property> m_properties;
    std::vector<int32_t> m_last;
    std::vector<int32_t> m_previous;
    std::vector<std::string_view> m_changed;
};

}  // namespace Engine
