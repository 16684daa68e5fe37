#pragma once
// One argument of a composite format text ("{0}", "{1,5}", "{0:#,##0}"), kept as its text form and, for
// numbers, its value so that number formats can be applied.
#include <concepts>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/TypeInfo.h"

namespace Corvex {

class FormatArg {
public:
    enum class eKind { Text, Signed, Unsigned, Float };

    FormatArg() = default;
    FormatArg(bool value) : m_text(value ? "True" : "False") {}
    FormatArg(char value) : m_text(1, value) {}
    FormatArg(const char* value) : m_text(value ? value : "") {}
    FormatArg(char* value) : m_text(value ? value : "") {}
    FormatArg(std::string_view value) : m_text(value) {}
    FormatArg(const std::string& value) : m_text(value) {}
    FormatArg(std::nullptr_t) {}

    template <std::signed_integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T value) : m_kind(eKind::Signed), m_signed(value) {
        m_text = std::to_string(static_cast<long long>(value));
    }

    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : m_kind(eKind::Unsigned), m_unsigned(value) {
        m_text = std::to_string(static_cast<unsigned long long>(value));
    }

    FormatArg(float value);
    FormatArg(double value);

    // Enumerations print their member name, or the number when the value has no member.
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {
        auto name = Engine::enumName(value);
        if (!name.empty()) {
            m_text = std::string(name);
            m_kind = eKind::Text;
        }
    }

    // Anything with a toString() or a stream output.
    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_pointer_v<T> &&
                 !std::is_convertible_v<const T&, std::string_view> &&
                 (requires(const T& t) { t.toString(); } || requires(std::ostream& os, const T& t) { os << t; }))
    FormatArg(const T& value) {
        if constexpr (requires { value.toString(); }) {
            m_text = std::string(value.toString());
        } else {
            std::ostringstream os;
            os << value;
            m_text = os.str();
        }
    }

    // Pointers print nothing when null; other pointers print their address.
    template <class T>
    FormatArg(T* value) {
        if (value) {
            std::ostringstream os;
            os << static_cast<const void*>(value);
            m_text = os.str();
        }
    }

    eKind kind() const { return m_kind; }
    const std::string& text() const { return m_text; }
    long long signedValue() const { return m_signed; }
    unsigned long long unsignedValue() const { return m_unsigned; }
    double floatValue() const { return m_float; }

    // The argument under a format string ("#,##0", "D2", "N0", "F1", "0.0"); the plain text when the
    // argument is not a number or the format string is not one of these.
    std::string formatted(std::string_view formatString) const;

private:
    std::string m_text;
    eKind m_kind = eKind::Text;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_float = 0;
};

// Fills "{index[,alignment][:format]}" placeholders; "{{" and "}}" are literal braces. A placeholder whose
// index has no argument, or that is malformed, is kept as written.
std::string formatComposite(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return formatComposite(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace Corvex
