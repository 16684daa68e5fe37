#pragma once
// Two game-side match clients against a real tidecrest-server on a free loopback port, in one process.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Server/MatchServer.h"
#include "tests/support/SpinUntil.h"

namespace MatchTest {

using namespace Kesh::Network::Tidecrest;

// Every event a manager's listeners got, in order.
struct Recorder {
    std::vector<std::shared_ptr<INetResult>> events;
    int listener = 0;

    void attach(NetManager* m) {
        listener = m->onResult.add([this](const std::shared_ptr<INetResult>& r) { events.push_back(r); });
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& e : events)
            if (e->resultType() == T::kType) out.push_back(static_cast<T*>(e.get()));
        return out;
    }
    template <class T>
    T* last() const {
        auto v = all<T>();
        return v.empty() ? nullptr : v.back();
    }
    template <class T>
    size_t count() const {
        return all<T>().size();
    }
    bool hasShutDown(ErrorReason reason) const {
        for (auto* s : all<ShutDownResult>())
            if (s->errorReason == reason) return true;
        return false;
    }
};

// Steps frames until done() holds, letting the server's thread run between them; bounded.
template <class F>
bool pump(F done, int maxFrames = 20000, float dt = 1.0f / 60.0f) {
    return TestSupport::stepUntil(done, [dt] { Engine::Driver::step(dt); }, maxFrames);
}

// Loads the tables the peer checks read (every other table empty).
void loadMatchTables();

class FriendMatchFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void createRoom(NetManager* m, int mapId, const std::string& name, int costumeId = 1,
                    std::map<int, int> equip = {{1, 101}});
    void joinRoom(NetManager* m, int room, const std::string& name, int costumeId = 1,
                  std::map<int, int> equip = {{2, 102}});
    // Master A opens a room, B joins it; both have seen their room event.
    int openMatch();
    // A shut-down manager's object goes at the end of its frame: ask through a Ref.
    static bool ended(const Engine::Ref<NetManager>& m) { return !m.get() || m.get()->isShutDown(); }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    NetManager* m_a = nullptr;
    NetManager* m_b = nullptr;
    Engine::Ref<NetManager> m_refA, m_refB;
    Recorder m_ra, m_rb;
};

}  // namespace MatchTest
