/*
 * Keeps loading steps in the order they were added and runs one by index or all of them in a row,
 * passing the caller's progress callback to each.
 */
#include "Corvex/UI/Loading/LoadingContainer.h"

#include <utility>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void LoadingContainer::add(std::shared_ptr<LoadingItem> item) {
    Console::check(item != nullptr, "item is null");
    m_items.push_back(std::move(item));
}

void LoadingContainer::run(int itemIndex, const LoadingItem::ProgressCallback& callback) {
    Console::check(itemIndex >= 0, "Invalid item index {0}", itemIndex);
    LoadingItem* item = itemIndex >= 0 && itemIndex < itemCount() ? m_items[static_cast<size_t>(itemIndex)].get()
                                                                  : nullptr;
    // Reporting 1 lets a caller that waits for completion, as UILoading does, move past the
    // missing step.
    if (!item) {
        Console::error("Failed run(), no loading item at {0}", itemIndex);
        if (callback) callback(1.0f);
        return;
    }
    item->run(callback);
}

void LoadingContainer::run(const LoadingItem::ProgressCallback& callback) {
    for (int i = 0; i < itemCount(); ++i) run(i, callback);
}

}  // namespace Corvex
