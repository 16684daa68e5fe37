#pragma once
// The ordered steps of a loading screen.
#include <memory>
#include <vector>

#include "Corvex/UI/Loading/LoadingItem.h"

namespace Corvex {

class LoadingContainer {
public:
    void add(std::shared_ptr<LoadingItem> item);
    // Runs one step. A missing step (bad index, empty entry) is logged and reported done.
    void run(int itemIndex, const LoadingItem::ProgressCallback& callback);
    // Every step at once, in order, with the same callback.
    void run(const LoadingItem::ProgressCallback& callback);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::shared_ptr<LoadingItem>>& items() const { return m_items; }

private:
    std::vector<std::shared_ptr<LoadingItem>> m_items;
};

}  // namespace Corvex
