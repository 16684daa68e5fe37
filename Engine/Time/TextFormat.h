#pragma once
// Composite formatting of the game's texts, in the invariant culture unless one is given: "{0}", "{1,-6}", "{0:#,##0}",
// "{0:N}", "{0:D2}", "{0:0.0}", "{0:0.#}", "{0:0.}", "{0:yyyy-MM-dd}", "{{" and "}}" for braces.
// Rounding is half away from zero, on 15 significant digits for doubles and 7 for floats.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Engine/Time/Culture.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {

class FormatArg {
public:
    using Value = std::variant<std::monostate, int64_t, uint64_t, float, double, bool, std::string, DateTime, TimeSpan>;

    FormatArg() = default;
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
    FormatArg(T v) : m_value(static_cast<int64_t>(v)) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
    FormatArg(T v) : m_value(static_cast<uint64_t>(v)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
    FormatArg(bool v) : m_value(v) {}
    FormatArg(char v) : m_value(std::string(1, v)) {}
    FormatArg(float v) : m_value(v) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : m_value(std::move(v)) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(DateTime v) : m_value(v) {}
    FormatArg(TimeSpan v) : m_value(v) {}

    const Value& value() const { return m_value; }

private:
    Value m_value;
};

class TextFormat {
public:
    // Fills the placeholders of `pattern`. A placeholder without an argument, or a brace that does not
    // close, is logged and left in the text as written. The culture gives the number separators.
    static std::string format(std::string_view pattern, std::span<const FormatArg> args,
                              const Culture& culture = Culture::invariant());

    template <class... A>
    static std::string format(std::string_view pattern, const A&... args) {
        return formatIn(Culture::invariant(), pattern, args...);
    }

    template <class... A>
    static std::string formatIn(const Culture& culture, std::string_view pattern, const A&... args) {
        std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return format(pattern, std::span<const FormatArg>(list.data(), list.size()), culture);
    }

    // One value with the format text that stands after the colon ("N0", "#,##0", "D2", "").
    static std::string formatValue(const FormatArg& value, std::string_view fmt,
                                   const Culture& culture = Culture::invariant());
    static std::string formatNumber(double value, std::string_view fmt) { return formatValue(FormatArg(value), fmt); }
    static std::string formatNumber(int64_t value, std::string_view fmt) { return formatValue(FormatArg(value), fmt); }
};

}  // namespace Engine
