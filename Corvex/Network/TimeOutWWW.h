#pragma once
// A GET download that a routine waits on, giving up once more than `timeout` seconds of game time have
// passed (0 or less waits without limit):
//     TimeOutWWW www(url, 2.0f);
//     while (www.keepWaiting()) co_await Engine::nextFrame();
#include <string>

#include "Engine/Net/HttpClient.h"

namespace Corvex {

class TimeOutWWW {
public:
    TimeOutWWW(std::string url, float timeout);
    ~TimeOutWWW();
    TimeOutWWW(const TimeOutWWW&) = delete;
    TimeOutWWW& operator=(const TimeOutWWW&) = delete;

    // Asked once a frame: false once the download is done or the time ran out.
    bool keepWaiting();
    bool timedOut() const { return m_timedOut; }
    bool isDone() const { return m_www && m_www->isDone(); }
    // Empty until done; the error text of a failed or timed-out download.
    std::string error() const;
    const std::string& text() const;
    float elapsedTime() const { return m_elapsedTime; }
    // Stops a transfer still running.
    void dispose();

private:
    Engine::HttpOperationRef m_www;
    float m_timeout;
    float m_elapsedTime = 0.0f;
    bool m_timedOut = false;
};

}  // namespace Corvex
