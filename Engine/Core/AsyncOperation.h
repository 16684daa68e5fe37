#pragma once
// Work that finishes on a later frame (scene loads, resource loads, unloads): a progress from 0 to 1,
// a done flag, completion callbacks run on the main thread, and an optional result. Copies share one state.
// A routine can wait for one with `co_await operation`.
#include <functional>
#include <memory>

#include "Engine/Core/Signal.h"

namespace Engine {

class AsyncOperation {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    AsyncOperation();
    // Names no operation and allocates nothing (a routine's wait that is not for an operation): never
    // done, and completing it does nothing.
    static AsyncOperation none() { return AsyncOperation(NoState{}); }

    bool isDone() const;
    float progress() const;
    // Runs when the operation completes; at once when it already has.
    void onCompleted(Callback callback);

    // Producer side.
    void setProgress(float progress);
    void complete();
    void setResult(std::shared_ptr<void> result);
    const std::shared_ptr<void>& result() const;

    bool sameAs(const AsyncOperation& other) const { return m_state == other.m_state; }

private:
    struct NoState {};
    explicit AsyncOperation(NoState) {}
    struct State {
        float progress = 0.0f;
        bool done = false;
        std::shared_ptr<void> result;
        Signal<const AsyncOperation&> completed;  // raised once, by complete
    };
    std::shared_ptr<State> m_state;
};

// A load whose result is a T (nullptr when the load found nothing).
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest() = default;
    explicit ResourceRequest(const AsyncOperation& op) : AsyncOperation(op) {}
    std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(result()); }
};

}  // namespace Engine
