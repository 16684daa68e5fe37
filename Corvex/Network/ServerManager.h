/*
 * Servers are kept under the integer value of their type, and requests wait in a deque until
 * update takes them. A server has to be created before a request names its type, because request
 * already uses it to prepare and check the packet. The answer comes back through the callback that
 * travels with the request. Destroying the manager disposes the servers and drops whatever is
 * still queued.
 */
#pragma once
// The request queue in front of the servers: one queued request leaves the queue per frame and goes to the
// server of its type; the next one is sent without waiting for the previous answer.
//
//     class GameServerManager : public Corvex::ServerManager<GameServerManager> {};
//     GameServerManager::instance()->createServer<MyVirtualServer>(eType::Virtual, &crypt);
//     GameServerManager::instance()->request(eType::Virtual, c2s, [](std::shared_ptr<Corvex::S2C> s2c) {...});
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "Corvex/Debug/Console.h"
#include "Corvex/Network/Server.h"
#include "Corvex/Pattern/MonoSingleton.h"

namespace Corvex {

enum class eServerType : int { Virtual = 1, Real = 2 };

template <class T>
class ServerManager : public MonoSingleton<T> {
public:
    using eType = eServerType;
    using Callback = Server::Callback;

    struct Request {
        int protocol = 0;
        std::shared_ptr<C2S> packet;
        int serverType = 0;
        Callback callback;
    };

    virtual void initialize() {}

    template <class S>
    void createServer(eType type, const Server::Crypt* crypt = nullptr) {
        static_assert(std::is_base_of_v<Server, S>, "servers derive from Corvex::Server");
        const int key = static_cast<int>(type);
        if (m_servers.count(key)) {
            Console::error("Duplicated server type {0}", key);
            return;
        }
        // The server enters the map only after initialize returns, so one whose initialize throws
        // is never registered.
        auto server = std::make_unique<S>();
        server->initialize(crypt);
        m_servers.emplace(key, std::move(server));
    }

    // The server of that type as an S, or nullptr.
    template <class S>
    S* getServer(eType type) const {
        auto it = m_servers.find(static_cast<int>(type));
        return it == m_servers.end() ? nullptr : dynamic_cast<S*>(it->second.get());
    }

    virtual void request(eType serverType, std::shared_ptr<C2S> c2s, Callback callback) {
        Console::check(c2s != nullptr, "c2s is null");
        Console::check(static_cast<bool>(callback), "callback is null");
        auto it = m_servers.find(static_cast<int>(serverType));
        if (it == m_servers.end()) {
            Console::check(false, "Failed request, server is null");
            return;
        }
        if (!c2s) return;
        Server& server = *it->second;
        // Preprocessing comes before the check, so a server may still fill in or change the
        // packet, its pid included, before it is judged. A rejected packet is not queued and its
        // callback is not called.
        server.preprocessPacket(c2s.get());
        if (!server.isValidPacket(c2s.get())) return;
        // Braced initializers run left to right, so the pid is read before the packet pointer is
        // moved away; swapping the two would dereference null.
        Request req{c2s->pid, std::move(c2s), static_cast<int>(serverType), std::move(callback)};
        if (Console::isActive(Console::eLevel::Debug))
            Console::debug("Request {0}", "{\"protocol\":" + std::to_string(req.protocol) + ",\"packet\":" +
                                              req.packet->toJson() + ",\"serverType\":" +
                                              std::to_string(req.serverType) + "}");
        m_requests.push_back(std::move(req));
    }

    void deleteAllDB() {
        for (auto& [type, server] : m_servers) server->deleteAllDB();
    }

    void setLazyDb(eType type, bool isLazy, bool isClear) {
        auto it = m_servers.find(static_cast<int>(type));
        if (it != m_servers.end()) it->second->setLazyDB(isLazy, isClear);
    }

    int requestCount() const { return static_cast<int>(m_requests.size()); }

    void update() override {
        if (m_requests.empty()) return;
        // The request is taken out of the queue before it is processed. A callback that runs
        // inside process can therefore queue another request, which waits for a later update, and
        // a request that throws is not tried again.
        Request head = std::move(m_requests.front());
        m_requests.pop_front();
        auto it = m_servers.find(head.serverType);
        if (it == m_servers.end()) return;
        try {
            it->second->process(head.protocol, head.packet, this, std::move(head.callback));
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    }

    void onDestroyed() override {
        MonoSingleton<T>::onDestroyed();
        disposeServers();
    }

    ~ServerManager() override { disposeServers(); }

private:
    // Runs from onDestroyed and again from the destructor; the second run finds empty containers.
    // Dispose is called explicitly because the Server destructor does not call it.
    void disposeServers() {
        for (auto& [type, server] : m_servers) server->Dispose();
        m_servers.clear();
        m_requests.clear();
    }

    std::map<int, std::unique_ptr<Server>> m_servers;
    std::deque<Request> m_requests;
};

}  // namespace Corvex
