#pragma once
// Shared parts of the server layer tests: records, a manager, a cipher pair and a local HTTP server whose
// answers the frame loop delivers (the HTTP completions run in each frame, as in the game host).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Corvex/Network/Packet.h"
#include "Corvex/Network/ServerManager.h"
#include "Engine/Codec/Base64.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Net/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace NetworkTest {

struct C2SEcho : Corvex::C2S {
    std::string name;
    int count = 0;
    TIDECREST_JSON_FIELDS_WITH_BASE(C2SEcho, Corvex::C2S, name, count)
    CORVEX_PACKET_JSON()
};

struct S2CEcho : Corvex::S2C {
    std::string name;
    int count = 0;
    TIDECREST_JSON_FIELDS_WITH_BASE(S2CEcho, Corvex::S2C, name, count)
    CORVEX_PACKET_JSON()
};

class TestServerManager : public Corvex::ServerManager<TestServerManager> {};

inline std::shared_ptr<C2SEcho> echo(int pid, std::string name, int count = 0) {
    auto c2s = std::make_shared<C2SEcho>();
    c2s->pid = pid;
    c2s->name = std::move(name);
    c2s->count = count;
    return c2s;
}

inline Corvex::Server::Crypt testCrypt() {
    std::string key(32, '\0'), iv(16, '\0');
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>(7 * i + 3);
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<char>(11 * i + 5);
    return {Engine::Base64::encode(std::string_view(iv)), Engine::Base64::encode(std::string_view(key))};
}

class NetworkFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_hook = Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate,
                                        [] { Engine::HttpClient::instance().dispatchCompletions(); });
    }
    void TearDown() override {
        Engine::Frame::removeHook(m_hook);
        stopServer();
        EngineFixture::TearDown();
    }

    void startServer() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop() that comes before the listen loop runs would be missed.
        while (!m_server.is_running()) std::this_thread::yield();
    }
    void stopServer() {
        {
            std::lock_guard lock(m_holdMutex);
            m_hold = false;
        }
        m_holdCv.notify_all();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    // Keeps a handler waiting until the test ends (a peer that never answers in time).
    void holdAnswer() {
        std::unique_lock lock(m_holdMutex);
        m_holdCv.wait_for(lock, std::chrono::seconds(20), [this] { return !m_hold; });
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Frames until the HTTP client has nothing in flight and nothing undelivered.
    void stepUntilAnswered() {
        Engine::Driver::step();  // hands a queued request over
        for (int i = 0; i < 600 && Engine::HttpClient::instance().pendingCount() > 0; ++i) {
            Engine::HttpClient::instance().waitIdle(0.05);
            Engine::Driver::step();
        }
        Engine::Driver::step();
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    int m_hook = 0;
    std::mutex m_holdMutex;
    std::condition_variable m_holdCv;
    bool m_hold = true;
};

}  // namespace NetworkTest
