#pragma once
// Reads a record from the JSON of a built-in text resource (members the record lacks are ignored).
#include <optional>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Codec/Json.h"

namespace Corvex {

class Deserializer {
public:
    virtual ~Deserializer() = default;

    // None when the resource is missing ("Failed Deserializer, not exist {0}") or its JSON is broken.
    template <class T>
    std::optional<T> read(const std::string& filename) {
        Console::check(!filename.empty(), "filename is empty");
        auto text = TableSource::loadText(filename);
        if (!text) {
            Console::error("Failed Deserializer, not exist {0}", filename);
            return std::nullopt;
        }
        T value{};
        auto result = Engine::Json::readLenient(*text, value);
        if (!result) {
            Console::error("Failed Deserializer, {0}: {1}", filename, result.error);
            return std::nullopt;
        }
        return value;
    }
};

}  // namespace Corvex
