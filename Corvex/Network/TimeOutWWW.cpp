/*
 * Starts the download in the constructor and lets the caller poll it once a frame. The time-out
 * counts frame time inside keepWaiting, so it advances only while someone polls.
 */
#include "Corvex/Network/TimeOutWWW.h"

#include "Engine/Core/Time.h"

namespace Corvex {

TimeOutWWW::TimeOutWWW(std::string url, float timeout) : m_timeout(timeout) {
    Engine::HttpRequest request = Engine::HttpRequest::get(std::move(url));
    // The wait decides the time-out; the transfer itself gets a generous bound so it cannot hang forever.
    request.timeoutSeconds = timeout > 0 ? timeout + 30.0f : 0.0f;
    m_www = Engine::HttpClient::instance().send(std::move(request));
}

TimeOutWWW::~TimeOutWWW() { dispose(); }

bool TimeOutWWW::keepWaiting() {
    // The limit is tested before this frame's time is added: with a limit of 2 and frames of 0.5,
    // the sixth call is the one that times out.
    if (m_timeout > 0 && m_elapsedTime > m_timeout) {
        m_timedOut = true;
        return false;
    }
    if (m_timeout > 0) m_elapsedTime += Engine::Time::deltaTime();
    return !m_www->isDone();
}

std::string TimeOutWWW::error() const {
    if (m_timedOut) return "timed out";
    return m_www->isDone() ? m_www->response().error : std::string();
}

const std::string& TimeOutWWW::text() const {
    static const std::string empty;
    return m_www->isDone() ? m_www->response().body : empty;
}

void TimeOutWWW::dispose() {
    if (m_www && !m_www->isDone()) m_www->cancel();
}

}  // namespace Corvex
