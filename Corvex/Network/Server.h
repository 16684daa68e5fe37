#pragma once
// Base of the servers behind ServerManager: the cipher pair of its traffic, packet checks and JSON helpers.
// A concrete server answers every processed request through the callback (a null answer where it says so).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Corvex/Debug/Console.h"
#include "Corvex/Network/Packet.h"
#include "Engine/Codec/Json.h"

namespace Engine {
class Component;
}

namespace Corvex {

class Server {
public:
    // The Base64 iv and key of the AES text cipher.
    struct Crypt {
        std::string iv;
        std::string key;
    };
    using Callback = std::function<void(std::shared_ptr<S2C> response)>;

    virtual ~Server() = default;

    void Dispose() { Dispose(true); }
    virtual void initialize(const Crypt* crypt);
    virtual bool isValidPacket(const C2S* c2s);
    // `host` runs the routines a request needs; the base only checks its arguments.
    virtual void process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component* host, Callback callback);
    virtual void deleteAllDB() {}

    // The record read from JSON, or nullptr (logged) when the text is not one.
    template <class T>
    std::shared_ptr<T> fromJson(std::string_view text) const {
        auto record = std::make_shared<T>();
        auto result = Engine::Json::readLenient(text, *record);
        if (!result) {
            Console::error("Failed fromJson(), {0}", result.error);
            return nullptr;
        }
        return record;
    }
    virtual std::string toJson(const Packet& packet) const { return packet.toJson(); }
    virtual void outputError(int error);
    virtual void preprocessPacket(C2S* c2s) { (void)c2s; }
    virtual void setLazyDB(bool isLazy, bool isClear) { (void)isLazy, (void)isClear; }

    // Keeps a copy of the pair; nullptr leaves the current one.
    void setCrypt(const Crypt* crypt);
    const std::optional<Crypt>& crypt() const { return m_crypt; }
    bool isCrypt() const { return m_isCrypt; }
    void setIsCrypt(bool isCrypt) { m_isCrypt = isCrypt; }

    std::string encrypt(std::string_view text) const;
    std::string decrypt(std::string_view text) const;

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }

    std::optional<Crypt> m_crypt;
    bool m_isCrypt = false;
};

}  // namespace Corvex
