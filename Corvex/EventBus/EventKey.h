#pragma once
// An event key: an enumeration value together with its enumeration type. Values of different enumerations
// never meet, even when their numbers are equal.
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/TypeInfo.h"

namespace Corvex::Events {

class EventKey {
public:
    EventKey() = default;
    template <class E>
        requires std::is_enum_v<E>
    EventKey(E value)  // NOLINT: any enumeration value is a key
        : m_type(typeid(E)),
          m_value(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value))),
          m_typeName(Engine::shortTypeName<E>()),
          m_memberName(Engine::enumName(value)) {}

    bool operator==(const EventKey& o) const { return m_type == o.m_type && m_value == o.m_value; }
    bool empty() const { return m_type == typeid(void); }

    std::type_index type() const { return m_type; }
    long long value() const { return m_value; }
    // The enumeration's name without namespace and the member's name (empty for a value without one).
    std::string_view typeName() const { return m_typeName; }
    std::string_view memberName() const { return m_memberName; }

    // The key as the enumeration E; false when it belongs to another enumeration.
    template <class E>
    bool is(E value) const {
        return *this == EventKey(value);
    }

private:
    std::type_index m_type = typeid(void);
    long long m_value = 0;
    std::string_view m_typeName;
    std::string_view m_memberName;
};

struct EventKeyHash {
    size_t operator()(const EventKey& k) const {
        return k.type().hash_code() * 31u + std::hash<long long>()(k.value());
    }
};

}  // namespace Corvex::Events
