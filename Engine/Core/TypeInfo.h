#pragma once
// Names of types and enumeration members as text, taken from the compiler's function signatures.
// Enumerations are scanned over [EnumRange<E>::min, EnumRange<E>::max]; specialise EnumRange for
// enumerations with members outside -16..255.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
template <class T>
constexpr std::string_view rawTypeName() {
    return __PRETTY_FUNCTION__;
}

template <auto V>
constexpr std::string_view rawValueName() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view trimSignature(std::string_view sig, std::string_view key) {
    auto start = sig.find(key);
    if (start == std::string_view::npos) return {};
    start += key.size();
    auto end = sig.find_first_of(";]", start);
    return sig.substr(start, end - start);
}
}  // namespace detail

// Full name of a type, namespaces included ("Engine::Transform", "UIShopWindow").
template <class T>
constexpr std::string_view typeName() {
    return detail::trimSignature(detail::rawTypeName<T>(), "T = ");
}

// Last component of a type's name ("Transform").
template <class T>
constexpr std::string_view shortTypeName() {
    auto full = typeName<T>();
    auto lt = full.find('<');
    auto head = full.substr(0, lt);
    auto pos = head.rfind("::");
    return pos == std::string_view::npos ? full : full.substr(pos + 2);
}

template <class E>
struct EnumRange {
    static constexpr int min = -16;
    static constexpr int max = 255;
};

namespace detail {
template <class E, auto V>
constexpr std::string_view enumMemberName() {
    std::string_view n = trimSignature(rawValueName<V>(), "V = ");
    // A value without a member prints as a cast: "(Ns::E)5".
    if (n.empty() || n.front() == '(' || (n.front() >= '0' && n.front() <= '9') || n.front() == '-') return {};
    auto pos = n.rfind("::");
    return pos == std::string_view::npos ? n : n.substr(pos + 2);
}

template <class E, int Min, int... I>
constexpr auto enumNameTable(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{enumMemberName<E, static_cast<E>(Min + I)>()...};
}

template <class E>
inline constexpr auto kEnumTable =
    enumNameTable<E, EnumRange<E>::min>(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>{});

template <class E>
constexpr const auto& enumTable() {
    return kEnumTable<E>;
}
}  // namespace detail

// Member name of an enumeration value; empty when the value has no member.
template <class E>
std::string_view enumName(E value) {
    static_assert(std::is_enum_v<E>);
    auto v = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    constexpr int lo = EnumRange<E>::min;
    constexpr int hi = EnumRange<E>::max;
    if (v < lo || v > hi) return {};
    return detail::enumTable<E>()[static_cast<size_t>(v - lo)];
}

// The enumeration's members in ascending order of value.
template <class E>
std::vector<E> enumValues() {
    std::vector<E> out;
    constexpr int lo = EnumRange<E>::min;
    const auto& table = detail::enumTable<E>();
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i].empty()) out.push_back(static_cast<E>(lo + static_cast<int>(i)));
    return out;
}

// Member names in ascending order of value.
template <class E>
std::vector<std::string> enumNames() {
    std::vector<std::string> out;
    for (E e : enumValues<E>()) out.emplace_back(enumName(e));
    return out;
}

// Value of a member by name; false when no member has that name.
template <class E>
bool enumParse(std::string_view name, E& out) {
    for (E e : enumValues<E>()) {
        if (enumName(e) == name) {
            out = e;
            return true;
        }
    }
    return false;
}

// Name of an enumeration type ("eTable", "Console::eLevel").
template <class E>
constexpr std::string_view enumTypeName() {
    return typeName<E>();
}

}  // namespace Engine
