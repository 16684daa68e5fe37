#pragma once
// JSON forms of the framework's small value types as the settings assets store them: a float range as
// {min, max}, an int pair as {x, y}. Missing members keep their value.
#include "Corvex/Type/Int2.h"
#include "Corvex/Type/MinMax.h"
#include "Engine/Codec/Json.h"

namespace Engine::Json {

template <>
struct Codec<Corvex::MinMax> {
    static Value write(const Corvex::MinMax& v) { return Value{{"min", Codec<float>::write(v.min)}, {"max", Codec<float>::write(v.max)}}; }
    static bool read(const Value& json, Corvex::MinMax& out, Reader& reader) {
        if (!json.is_object()) return reader.expected("an object", json);
        if (auto it = json.find("min"); it != json.end() && !Codec<float>::read(*it, out.min, reader)) return false;
        if (auto it = json.find("max"); it != json.end() && !Codec<float>::read(*it, out.max, reader)) return false;
        return true;
    }
};

template <>
struct Codec<Corvex::Int2> {
    static Value write(const Corvex::Int2& v) { return Value{{"x", v.x}, {"y", v.y}}; }
    static bool read(const Value& json, Corvex::Int2& out, Reader& reader) {
        if (!json.is_object()) return reader.expected("an object", json);
        if (auto it = json.find("x"); it != json.end() && !Codec<int>::read(*it, out.x, reader)) return false;
        if (auto it = json.find("y"); it != json.end() && !Codec<int>::read(*it, out.y, reader)) return false;
        return true;
    }
};

}  // namespace Engine::Json
