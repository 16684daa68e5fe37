#pragma once
// Turns the answer text of a real server into the response record registered for its protocol number.
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

#include "Corvex/Debug/Console.h"
#include "Corvex/Network/Packet.h"
#include "Engine/Codec/Json.h"

namespace Corvex {

class IParser {
public:
    virtual ~IParser() = default;
    virtual std::shared_ptr<S2C> fromJson(std::string_view text) const = 0;
};

// Reads the text as a T; nullptr (logged) when it is not one.
template <class T>
class Parser : public IParser {
    static_assert(std::is_base_of_v<S2C, T>, "parsers read response records");

public:
    std::shared_ptr<S2C> fromJson(std::string_view text) const override {
        auto record = std::make_shared<T>();
        auto result = Engine::Json::readLenient(text, *record);
        if (!result) {
            Console::error("Failed Parser.fromJson(), {0}", result.error);
            return nullptr;
        }
        return record;
    }
};

class RealProtocolParser {
public:
    template <class T>
    void addParser(int protocol) {
        if (m_parsers.count(protocol)) {
            Console::error("Duplicated RealProtocolPasert {0}", protocol);
            return;
        }
        m_parsers.emplace(protocol, std::make_unique<Parser<T>>());
    }
    bool hasParser(int protocol) const { return m_parsers.count(protocol) > 0; }
    // nullptr when the protocol has no parser or the text does not read.
    std::shared_ptr<S2C> fromJson(int protocol, std::string_view json) const;

private:
    std::map<int, std::unique_ptr<IParser>> m_parsers;
};

}  // namespace Corvex
