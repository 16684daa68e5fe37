#pragma once
// Field lists of plain records, without the JSON library: a record header needs only this file, and the
// files that write or read records include "Engine/Codec/Json.h". A record lists its fields in declaration
// order with their JSON names:
//
//     struct BoatData {
//         int tableId = 0;
//         std::vector<int> crewIds;
//         TIDECREST_JSON_FIELDS(BoatData, tableId, crewIds)
//     };
//
// (or by hand: `static constexpr auto fields() { return std::make_tuple(Engine::Json::field("tableId",
// &BoatData::tableId)); }`). Json.h lists the field kinds and writes and reads records.
#include <string>
#include <string_view>
#include <tuple>

namespace Engine::Json {

struct ReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

template <class C, class M>
struct Field {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept Record = requires { T::fields(); };

}  // namespace Engine::Json

// Field lists by name: TIDECREST_JSON_FIELDS(Class, a, b, c) lists Class::a, Class::b, Class::c under the
// JSON names "a", "b", "c". TIDECREST_JSON_FIELDS_WITH_BASE(Class, Base, ...) puts Base's fields first.
#define TIDECREST_JSON_PARENS ()
#define TIDECREST_JSON_EXPAND(...) \
    TIDECREST_JSON_EXPAND3(TIDECREST_JSON_EXPAND3(TIDECREST_JSON_EXPAND3(TIDECREST_JSON_EXPAND3(__VA_ARGS__))))
#define TIDECREST_JSON_EXPAND3(...) \
    TIDECREST_JSON_EXPAND2(TIDECREST_JSON_EXPAND2(TIDECREST_JSON_EXPAND2(TIDECREST_JSON_EXPAND2(__VA_ARGS__))))
#define TIDECREST_JSON_EXPAND2(...) \
    TIDECREST_JSON_EXPAND1(TIDECREST_JSON_EXPAND1(TIDECREST_JSON_EXPAND1(TIDECREST_JSON_EXPAND1(__VA_ARGS__))))
#define TIDECREST_JSON_EXPAND1(...) __VA_ARGS__
#define TIDECREST_JSON_FOR_EACH(Class, ...) \
    __VA_OPT__(TIDECREST_JSON_EXPAND(TIDECREST_JSON_FOR_EACH_STEP(Class, __VA_ARGS__)))
#define TIDECREST_JSON_FOR_EACH_STEP(Class, name, ...) \
    ::Engine::Json::field(#name, &Class::name)      \
        __VA_OPT__(, TIDECREST_JSON_FOR_EACH_AGAIN TIDECREST_JSON_PARENS(Class, __VA_ARGS__))
#define TIDECREST_JSON_FOR_EACH_AGAIN() TIDECREST_JSON_FOR_EACH_STEP

#define TIDECREST_JSON_FIELDS(Class, ...) \
    static constexpr auto fields() { return std::make_tuple(TIDECREST_JSON_FOR_EACH(Class, __VA_ARGS__)); }
#define TIDECREST_JSON_FIELDS_WITH_BASE(Class, Base, ...)                 \
    static constexpr auto fields() {                                      \
        return std::tuple_cat(Base::fields(),                             \
                              std::make_tuple(TIDECREST_JSON_FOR_EACH(Class, __VA_ARGS__))); \
    }
