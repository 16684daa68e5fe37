#pragma once
// One argument of a composite format text ("{0}", "{1,5}", "{0:#,##0}"), taken from any value the game logs:
// numbers keep their value so number formats apply; enumerations print their member name; objects with a
// toString() or a stream output print that; a null pointer or text prints nothing. Formatting itself is the
// engine's invariant one.
#include <concepts>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/TypeInfo.h"
#include "Engine/Time/TextFormat.h"

namespace Corvex {

class FormatArg {
public:
    FormatArg() = default;
    FormatArg(bool value) : m_value(value) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    FormatArg(const char* value) : m_value(value) {}
    FormatArg(char* value) : m_value(static_cast<const char*>(value)) {}
    FormatArg(std::string_view value) : m_value(value) {}
    FormatArg(const std::string& value) : m_value(value) {}
    FormatArg(std::nullptr_t) : m_value(std::string()) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(Engine::DateTime value) : m_value(value) {}
    FormatArg(Engine::TimeSpan value) : m_value(value) {}

    template <class T>
        requires(std::is_integral_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : m_value(value) {}

    // The member name, or the number when the value has no member.
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : m_value(value) {
        auto name = Engine::enumName(value);
        if (!name.empty()) m_value = Engine::FormatArg(std::string(name));
    }

    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_pointer_v<T> &&
                 !std::is_convertible_v<const T&, std::string_view> &&
                 !std::is_same_v<T, Engine::DateTime> && !std::is_same_v<T, Engine::TimeSpan> &&
                 (requires(const T& t) { t.toString(); } || requires(std::ostream& os, const T& t) { os << t; }))
    FormatArg(const T& value) {
        if constexpr (requires { value.toString(); }) {
            m_value = Engine::FormatArg(std::string(value.toString()));
        } else {
            std::ostringstream os;
            os << value;
            m_value = Engine::FormatArg(os.str());
        }
    }

    // Pointers print nothing when null, else their address.
    template <class T>
    FormatArg(T* value) : m_value(std::string()) {
        if (value) {
            std::ostringstream os;
            os << static_cast<const void*>(value);
            m_value = Engine::FormatArg(os.str());
        }
    }

    const Engine::FormatArg& value() const { return m_value; }
    // The plain text form, as "{0}" writes it.
    std::string text() const { return Engine::TextFormat::formatValue(m_value, ""); }
    std::string formatted(std::string_view formatString) const {
        return Engine::TextFormat::formatValue(m_value, formatString);
    }

private:
    Engine::FormatArg m_value;
};

// Fills "{index[,alignment][:format]}" placeholders; "{{" and "}}" are literal braces.
std::string formatComposite(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return formatComposite(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace Corvex
