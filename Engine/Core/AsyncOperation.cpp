#include "Engine/Core/AsyncOperation.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Log.h"

namespace Engine {

AsyncOperation::AsyncOperation() : m_state(std::make_shared<State>()) {}

bool AsyncOperation::isDone() const { return m_state && m_state->done; }

float AsyncOperation::progress() const { return m_state ? m_state->progress : 0.0f; }

void AsyncOperation::onCompleted(Callback callback) {
    if (!callback || !m_state) return;
    if (m_state->done) {
        callback(*this);
        return;
    }
    // One that throws is logged and the others still run.
    m_state->completed.addListener([cb = std::move(callback)](const AsyncOperation& op) {
        try {
            cb(op);
        } catch (const std::exception& e) {
            Log::exception(std::string("async operation completion: ") + e.what());
        } catch (...) {
            Log::exception("async operation completion: unknown exception");
        }
    });
}

void AsyncOperation::setProgress(float progress) {
    if (!m_state || m_state->done) return;
    if (!(progress >= 0.0f)) progress = 0.0f;  // NaN too
    m_state->progress = std::min(progress, 1.0f);
}

void AsyncOperation::complete() {
    if (!m_state || m_state->done) return;
    m_state->done = true;
    m_state->progress = 1.0f;
    // A completion added from here on runs at once (done is set).
    m_state->completed.invokeOnce(*this);
}

void AsyncOperation::setResult(std::shared_ptr<void> result) {
    if (m_state) m_state->result = std::move(result);
}

const std::shared_ptr<void>& AsyncOperation::result() const {
    static const std::shared_ptr<void> kNone;
    return m_state ? m_state->result : kNone;
}

}  // namespace Engine
