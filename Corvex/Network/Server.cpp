/*
 * Holds the cipher pair and gives the checks and text ciphering that concrete servers build on.
 * The pair is set through initialize or setCrypt before encrypt or decrypt is used; until then
 * both log an error and return an empty text.
 */
#include "Corvex/Network/Server.h"

#include "Corvex/AES/AES.h"

namespace Corvex {

void Server::initialize(const Crypt* crypt) { setCrypt(crypt); }

// Protocol number 0 means "not set", so such a packet is rejected just like a null one.
bool Server::isValidPacket(const C2S* c2s) {
    if (!c2s || c2s->pid == 0) {
        Console::error("Invalid packet, protocol is zero");
        return false;
    }
    return true;
}

void Server::process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component*, Callback callback) {
    Console::check(protocolType != 0, "protocolType is zero");
    Console::check(packet != nullptr, "packet is null");
    Console::check(static_cast<bool>(callback), "callback is null");
}

void Server::outputError(int error) { Console::error("Protocol error {0}", error); }

void Server::setCrypt(const Crypt* crypt) {
    if (crypt) m_crypt = *crypt;
}

std::string Server::encrypt(std::string_view text) const {
    if (!m_crypt) {
        Console::error("Server crypt is not set");
        return {};
    }
    return AES::Encode(text, m_crypt->iv, m_crypt->key);
}

std::string Server::decrypt(std::string_view text) const {
    if (!m_crypt) {
        Console::error("Server crypt is not set");
        return {};
    }
    return AES::Decode(text, m_crypt->iv, m_crypt->key);
}

}  // namespace Corvex
