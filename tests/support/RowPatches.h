#pragma once
// Loaded table rows a test changes, put back in reverse order by undo() (at the latest when it goes).
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class RowPatches {
public:
    RowPatches() = default;
    RowPatches(const RowPatches&) = delete;
    RowPatches& operator=(const RowPatches&) = delete;
    ~RowPatches() { undo(); }

    template <class R, class V>
    void patch(const R* row, V R::*member, V value) {
        ASSERT_NE(row, nullptr);
        R* writable = const_cast<R*>(row);  // rows live in the loaded table's own storage
        V old = writable->*member;
        writable->*member = std::move(value);
        m_undo.push_back([writable, member, old] { writable->*member = old; });
    }
    void undo() {
        for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) (*it)();
        m_undo.clear();
    }

private:
    std::vector<std::function<void()>> m_undo;
};
