#include "Corvex/UI/Loading/LoadingItem.h"

#include <utility>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void LoadingItem::run(const ProgressCallback&) {}

LoadingItemAction::LoadingItemAction(std::function<void()> runCallback) : m_runCallback(std::move(runCallback)) {
    Console::check(static_cast<bool>(m_runCallback), "runCallback is null");
}

void LoadingItemAction::run(const ProgressCallback& callback) {
    Console::check(static_cast<bool>(m_runCallback), "m_runCallback is null");
    // An empty step has nothing to do, so it is done: the screen must not wait on it forever.
    if (m_runCallback) m_runCallback();
    if (callback) callback(1.0f);
}

LoadingItemFunc::LoadingItemFunc(std::function<float()> runCallback) : m_runCallback(std::move(runCallback)) {
    Console::check(static_cast<bool>(m_runCallback), "runCallback is null");
}

void LoadingItemFunc::run(const ProgressCallback& callback) {
    Console::check(static_cast<bool>(m_runCallback), "m_runCallback is null");
    if (!callback) return;
    callback(m_runCallback ? m_runCallback() : 1.0f);
}

}  // namespace Corvex
