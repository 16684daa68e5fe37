#pragma once
// Request and response records of the server layer. Every record lists its fields with
// TIDECREST_JSON_FIELDS_WITH_BASE and adds CORVEX_PACKET_JSON() so that a server can write it through a
// base pointer:
//
//     struct C2SLogin : Corvex::C2S {
//         std::string name;
//         TIDECREST_JSON_FIELDS_WITH_BASE(C2SLogin, Corvex::C2S, name)
//         CORVEX_PACKET_JSON()
//     };
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Codec/Json.h"

#define CORVEX_PACKET_JSON() \
    std::string toJson() const override { return ::Engine::Json::write(*this); }

namespace Corvex {

struct Packet {
    virtual ~Packet() = default;

    // The protocol number; 0 is never a valid protocol.
    int32_t pid = 0;

    int32_t protocol() const { return pid; }
    void setProtocol(int32_t protocol) { pid = protocol; }

    // Compact JSON of the whole record.
    virtual std::string toJson() const;

    TIDECREST_JSON_FIELDS(Packet, pid)
};

struct C2S : Packet {
    TIDECREST_JSON_FIELDS_WITH_BASE(C2S, Packet)
    CORVEX_PACKET_JSON()
};

struct S2C : Packet {
    int32_t error = 0;

    bool isSuccess() const { return error == 0; }
    static std::shared_ptr<S2C> createError(int32_t error);

    TIDECREST_JSON_FIELDS_WITH_BASE(S2C, Packet, error)
    CORVEX_PACKET_JSON()
};

}  // namespace Corvex
