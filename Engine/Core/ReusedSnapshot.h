#pragma once
// A copy of a registry to walk while the walk may add to or remove from the registry, kept between calls so
// that a steady frame allocates nothing. A walk started inside another walk of the same type (a callback that
// walks again) gets a list of its own; only the outermost one reuses the kept list.
#include <iterator>
#include <vector>

namespace Engine {

template <class T>
class ReusedSnapshot {
public:
    template <class Range>
    explicit ReusedSnapshot(const Range& from) : m_outer(!inUse()), m_list(m_outer ? kept() : m_nested) {
        inUse() = true;
        m_list.assign(std::begin(from), std::end(from));
    }
    ~ReusedSnapshot() {
        if (m_outer) inUse() = false;
    }
    ReusedSnapshot(const ReusedSnapshot&) = delete;
    ReusedSnapshot& operator=(const ReusedSnapshot&) = delete;

    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }
    const std::vector<T*>& list() const { return m_list; }

private:
    static std::vector<T*>& kept() {
        static std::vector<T*> list;
        return list;
    }
    static bool& inUse() {
        static bool used = false;
        return used;
    }

    bool m_outer;
    std::vector<T*> m_nested;
    std::vector<T*>& m_list;
};

}  // namespace Engine
