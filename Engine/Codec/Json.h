#pragma once
// JSON for plain records, whose field lists Engine/Codec/JsonFields.h declares. Json::write gives compact
// text with the members in field order.
// Json::readLenient keeps the defaults of members the text lacks and ignores members the record lacks;
// Json::readStrict also fails on a member the record lacks. On failure the target is left unchanged and
// the result carries the reason with the member's path.
//
// Field kinds: bool, integers (32/64-bit), float, double, enumerations (as their integer values),
// std::string (null reads as ""), std::optional<T> (null), std::vector<T>, std::map<std::string, T>,
// nested records, DateTime (ISO 8601 round-trip text), Color {r,g,b,a}, Vector2 {x,y}, Vector3 {x,y,z},
// Quaternion {x,y,z,w}, Json::Value (any JSON, kept as is). Further kinds
// specialise Engine::Json::Codec<T>.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Codec/JsonFields.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Time/DateTime.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

enum class Mode { Lenient, Strict };

// Carries the mode, the path of the member being read and the first error.
class Reader {
public:
    explicit Reader(Mode mode) : m_mode(mode) {}
    Mode mode() const { return m_mode; }
    bool strict() const { return m_mode == Mode::Strict; }

    bool fail(std::string_view what);
    bool expected(std::string_view kind, const Value& found);
    const std::string& error() const { return m_error; }

    // Path pieces; push returns the length to restore.
    size_t pushMember(std::string_view name);
    size_t pushIndex(size_t index);
    void pop(size_t length) { m_path.resize(length); }

private:
    Mode m_mode;
    std::string m_path;
    std::string m_error;
};

// Writes a value to JSON and reads it back. Specialise for further field kinds.
template <class T, class Enable = void>
struct Codec;

template <class T>
Value toValue(const T& value) {
    return Codec<T>::write(value);
}

template <class T>
bool readValue(const Value& json, T& out, Reader& reader) {
    return Codec<T>::read(json, out, reader);
}

// Appends the compact JSON text of a value; kinds without a direct writer go through the tree.
template <class T>
void appendValue(std::string& out, const T& value);

namespace detail {
std::string kindName(const Value& json);
double shortestDouble(float value);
bool parseText(std::string_view text, Value& out, std::string& error);
std::string dump(const Value& json, int indent);
// Direct text of scalars, the same as the tree's dump gives.
void appendString(std::string& out, std::string_view text);
void appendDouble(std::string& out, double value);
void appendInteger(std::string& out, int64_t value);
void appendUnsigned(std::string& out, uint64_t value);

template <class T>
concept DirectText = requires(std::string& out, const T& v) { Codec<T>::append(out, v); };

template <class T>
bool readInteger(const Value& json, T& out, Reader& reader) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            auto v = json.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return reader.fail("integer out of range");
            out = static_cast<T>(v);
            return true;
        }
        auto v = json.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return reader.fail("integer out of range");
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return reader.fail("integer out of range");
        }
        out = static_cast<T>(v);
        return true;
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part (2.0) is still that integer.
        double d = json.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return reader.expected("an integer", json);
        // Bounds are powers of two, exact in a double: [-2^digits, 2^digits) for signed types.
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double low = std::is_signed_v<T> ? -limit : 0.0;
        if (d < low || d >= limit) return reader.fail("integer out of range");
        out = static_cast<T>(d);
        return true;
    }
    return reader.expected("an integer", json);
}

template <class Tuple, class F>
void forEachField(const Tuple& fields, F&& f) {
    std::apply([&](const auto&... each) { (f(each), ...); }, fields);
}
}  // namespace detail

template <>
struct Codec<bool> {
    static Value write(bool v) { return Value(v); }
    static void append(std::string& out, bool v) { out += v ? "true" : "false"; }
    static bool read(const Value& json, bool& out, Reader& reader) {
        if (!json.is_boolean()) return reader.expected("true or false", json);
        out = json.get<bool>();
        return true;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value write(T v) { return Value(v); }
    static void append(std::string& out, T v) {
        if constexpr (std::is_signed_v<T>) detail::appendInteger(out, v);
        else detail::appendUnsigned(out, v);
    }
    static bool read(const Value& json, T& out, Reader& reader) { return detail::readInteger(json, out, reader); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Value write(T v) { return Value(static_cast<U>(v)); }
    static void append(std::string& out, T v) { Codec<U>::append(out, static_cast<U>(v)); }
    static bool read(const Value& json, T& out, Reader& reader) {
        U u{};
        if (!detail::readInteger(json, u, reader)) return false;
        out = static_cast<T>(u);
        return true;
    }
};

// Non-finite values are written as null and null reads back as NaN.
template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Value write(T v) {
        if (!std::isfinite(v)) return Value(nullptr);
        if constexpr (std::is_same_v<T, float>) return Value(detail::shortestDouble(v));
        else return Value(static_cast<double>(v));
    }
    static void append(std::string& out, T v) {
        if (!std::isfinite(v)) out += "null";
        else if constexpr (std::is_same_v<T, float>) detail::appendDouble(out, detail::shortestDouble(v));
        else detail::appendDouble(out, v);
    }
    static bool read(const Value& json, T& out, Reader& reader) {
        if (json.is_null()) {
            out = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (!json.is_number()) return reader.expected("a number", json);
        double d = json.get<double>();
        if (std::is_same_v<T, float> && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            return reader.fail("number out of range");
        out = static_cast<T>(d);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static Value write(const std::string& v) { return Value(v); }
    static void append(std::string& out, const std::string& v) { detail::appendString(out, v); }
    static bool read(const Value& json, std::string& out, Reader& reader) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_string()) return reader.expected("a string", json);
        out = json.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct Codec<Value> {
    static Value write(const Value& v) { return v; }
    static bool read(const Value& json, Value& out, Reader&) {
        out = json;
        return true;
    }
};

template <>
struct Codec<DateTime> {
    static Value write(DateTime v);
    static void append(std::string& out, DateTime v);
    static bool read(const Value& json, DateTime& out, Reader& reader);
};

template <class T>
struct Codec<std::optional<T>> {
    static Value write(const std::optional<T>& v) { return v ? Codec<T>::write(*v) : Value(nullptr); }
    static void append(std::string& out, const std::optional<T>& v) {
        if (v) appendValue(out, *v);
        else out += "null";
    }
    static bool read(const Value& json, std::optional<T>& out, Reader& reader) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        // Read in place: a present value keeps the members the text lacks.
        if (!out) out.emplace();
        return Codec<T>::read(json, *out, reader);
    }
};

// A null list reads as an empty one.
template <class T, class A>
struct Codec<std::vector<T, A>> {
    static Value write(const std::vector<T, A>& v) {
        Value array = Value::array();
        for (const auto& item : v) array.push_back(Codec<T>::write(item));
        return array;
    }
    static void append(std::string& out, const std::vector<T, A>& v) {
        out += '[';
        bool first = true;
        for (const auto& item : v) {
            if (!first) out += ',';
            first = false;
            appendValue(out, static_cast<const T&>(item));
        }
        out += ']';
    }
    static bool read(const Value& json, std::vector<T, A>& out, Reader& reader) {
        out.clear();
        if (json.is_null()) return true;
        if (!json.is_array()) return reader.expected("an array", json);
        out.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            size_t mark = reader.pushIndex(i);
            T item{};
            if (!Codec<T>::read(json[i], item, reader)) return false;
            reader.pop(mark);
            out.push_back(std::move(item));
        }
        return true;
    }
};

template <class T, class C, class A>
struct Codec<std::map<std::string, T, C, A>> {
    static Value write(const std::map<std::string, T, C, A>& v) {
        Value object = Value::object();
        for (const auto& [key, item] : v) object[key] = Codec<T>::write(item);
        return object;
    }
    static void append(std::string& out, const std::map<std::string, T, C, A>& v) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : v) {
            if (!first) out += ',';
            first = false;
            detail::appendString(out, key);
            out += ':';
            appendValue(out, item);
        }
        out += '}';
    }
    static bool read(const Value& json, std::map<std::string, T, C, A>& out, Reader& reader) {
        out.clear();
        if (json.is_null()) return true;
        if (!json.is_object()) return reader.expected("an object", json);
        for (const auto& [key, item] : json.items()) {
            size_t mark = reader.pushMember(key);
            T value{};
            if (!Codec<T>::read(item, value, reader)) return false;
            reader.pop(mark);
            out[key] = std::move(value);
        }
        return true;
    }
};

namespace detail {
// Small float structs (colours, vectors) as objects of their float members. Missing members keep their
// value and further members are ignored in both modes, as stored vectors may carry extra members.
template <class T, size_t N>
struct FloatMembers {
    static Value write(const T& v, const std::pair<const char*, float T::*> (&members)[N]) {
        Value object = Value::object();
        for (const auto& [name, member] : members) object[name] = Codec<float>::write(v.*member);
        return object;
    }
    static void append(std::string& out, const T& v, const std::pair<const char*, float T::*> (&members)[N]) {
        out += '{';
        for (size_t i = 0; i < N; ++i) {
            if (i) out += ',';
            out += '"';
            out += members[i].first;
            out += "\":";
            Codec<float>::append(out, v.*(members[i].second));
        }
        out += '}';
    }
    static bool read(const Value& json, T& out, Reader& reader, const std::pair<const char*, float T::*> (&members)[N]) {
        if (!json.is_object()) return reader.expected("an object", json);
        for (const auto& [name, member] : members) {
            auto it = json.find(name);
            if (it == json.end()) continue;
            size_t mark = reader.pushMember(name);
            if (!Codec<float>::read(*it, out.*member, reader)) return false;
            reader.pop(mark);
        }
        return true;
    }
};
}  // namespace detail

#define TIDECREST_JSON_FLOAT_STRUCT(Type, ...)                                                   \
    template <>                                                                                \
    struct Codec<Type> {                                                                       \
        static constexpr std::pair<const char*, float Type::*> kMembers[] = {__VA_ARGS__};     \
        using Impl = detail::FloatMembers<Type, std::size(kMembers)>;                          \
        static Value write(const Type& v) { return Impl::write(v, kMembers); }                 \
        static void append(std::string& out, const Type& v) { Impl::append(out, v, kMembers); } \
        static bool read(const Value& json, Type& out, Reader& reader) {                       \
            return Impl::read(json, out, reader, kMembers);                                    \
        }                                                                                      \
    };
TIDECREST_JSON_FLOAT_STRUCT(Color, {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a})
TIDECREST_JSON_FLOAT_STRUCT(Vector2, {"x", &Vector2::x}, {"y", &Vector2::y})
TIDECREST_JSON_FLOAT_STRUCT(Vector3, {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z})
TIDECREST_JSON_FLOAT_STRUCT(Quaternion, {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z},
                            {"w", &Quaternion::w})
#undef TIDECREST_JSON_FLOAT_STRUCT

// Records: an object with the listed members. A null record reads as a default one.
template <Record T>
struct Codec<T> {
    static Value write(const T& v) {
        Value object = Value::object();
        detail::forEachField(T::fields(), [&](const auto& f) {
            using M = std::remove_cvref_t<decltype(v.*(f.member))>;
            object[std::string(f.name)] = Codec<M>::write(v.*(f.member));
        });
        return object;
    }

    static void append(std::string& out, const T& v) {
        out += '{';
        bool first = true;
        detail::forEachField(T::fields(), [&](const auto& f) {
            using M = std::remove_cvref_t<decltype(v.*(f.member))>;
            if (!first) out += ',';
            first = false;
            detail::appendString(out, f.name);
            out += ':';
            appendValue(out, static_cast<const M&>(v.*(f.member)));
        });
        out += '}';
    }

    static bool read(const Value& json, T& out, Reader& reader) {
        if (json.is_null()) {
            out = T{};
            return true;
        }
        if (!json.is_object()) return reader.expected("an object", json);
        if (reader.strict()) {
            for (const auto& member : json.items()) {
                const std::string& key = member.key();
                bool known = false;
                detail::forEachField(T::fields(), [&](const auto& f) { known = known || f.name == key; });
                if (!known) {
                    size_t mark = reader.pushMember(key);
                    reader.fail(std::string("member not in ") + std::string(typeName<T>()));
                    reader.pop(mark);
                    return false;
                }
            }
        }
        bool ok = true;
        detail::forEachField(T::fields(), [&](const auto& f) {
            if (!ok) return;
            auto it = json.find(f.name);
            if (it == json.end()) return;
            using M = std::remove_cvref_t<decltype(out.*(f.member))>;
            size_t mark = reader.pushMember(f.name);
            ok = Codec<M>::read(*it, out.*(f.member), reader);
            if (ok) reader.pop(mark);
        });
        return ok;
    }
};

template <class T>
void appendValue(std::string& out, const T& value) {
    if constexpr (detail::DirectText<T>) Codec<T>::append(out, value);
    else out += detail::dump(Codec<T>::write(value), -1);
}

// Compact text of any supported value (a record, a list of records, an optional record: "null").
template <class T>
std::string write(const T& value) {
    std::string out;
    out.reserve(256);
    appendValue(out, value);
    return out;
}

template <class T>
std::string writeIndented(const T& value, int indent = 2) {
    return detail::dump(Codec<T>::write(value), indent);
}

// Reads a parsed value into `out`; `out` changes only on success.
template <class T>
ReadResult fromValue(const Value& json, T& out, Mode mode = Mode::Lenient) {
    Reader reader(mode);
    T value = out;
    if (!Codec<T>::read(json, value, reader)) return {false, reader.error()};
    out = std::move(value);
    return {};
}

template <class T>
ReadResult read(std::string_view text, T& out, Mode mode) {
    Value json;
    std::string error;
    if (!detail::parseText(text, json, error)) return {false, error};
    return fromValue(json, out, mode);
}

template <class T>
ReadResult readLenient(std::string_view text, T& out) {
    return read(text, out, Mode::Lenient);
}

template <class T>
ReadResult readStrict(std::string_view text, T& out) {
    return read(text, out, Mode::Strict);
}

// Parses text into a tree; the error names the offset of the fault.
ReadResult parse(std::string_view text, Value& out);

// One member of an object, in document order, with its value as text: a string's characters, or the
// compact JSON of any other value (numbers, true/false, null, objects, arrays).
struct Member {
    std::string name;
    std::string text;
    bool isString = false;
};

// Members of the object in `text` in document order. Fails when the text is not a JSON object.
// Duplicate names are all kept, in order.
ReadResult members(std::string_view text, std::vector<Member>& out);
// The text of one value as `Member::text` gives it.
std::string valueText(const Value& json);

}  // namespace Engine::Json
