#pragma once
// Writes a record as JSON to a file. An empty file name logs the assertion and then fails: a failure to write
// throws std::runtime_error.
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Json.h"

namespace Corvex {

class Serializer {
public:
    virtual ~Serializer() = default;

    template <class T>
    void write(const std::string& filename, const T& data) {
        Console::check(!filename.empty(), "filename is empty");
        writeText(filename, Engine::Json::write(data));
    }

protected:
    virtual void writeText(const std::string& filename, const std::string& text);
};

}  // namespace Corvex
