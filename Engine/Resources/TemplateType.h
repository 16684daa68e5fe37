#pragma once
// Component types that template files may name, with the fields a file may set. A type declares them once,
// next to its class, in its .cpp:
//
//   const Engine::TemplateFields<Engine::Text> kTextFields = Engine::TemplateFields<Engine::Text>("Text")
//       .base<Engine::Graphic>()                       // the fields Graphic declares
//       .field("text", &Engine::Text::setText)         // through a setter ...
//       .field("m_emptyTime", &UITimer::m_emptyTime)   // ... or straight into a member
//       .field("m_on.m_image", &UIToggle::m_on, &UIToggle::Status::m_image)  // a member of a member
//       .setter<std::string>("sprite", [](Image& i, std::string s) { i.setSprite(std::move(s)); })
//       .stringId("stringId", &UILocalText::m_stringId)                     // an id of the string table
//       .event("onClick", &Engine::Button::onClick)    // calls bound to methods of the copy's components
//       .method("onOk", &Corvex::UIMessageBox::onOk);  // a method such calls may name
//
// The value kind follows the C++ type: bool, integers and floats, std::string, Color, Vector2/3/4,
// enumerations (by member name), std::vector of any of these, Ref<Object> / Object* (a node of the same
// template, "Panel/Title"), Ref<C> / C* of a component (a component there, "Panel/Price#Text"), and Template
// (another template by resource path). Fields are set in the order they are declared (bases first), whatever
// the order in the file. Main thread; register at static initialisation or before templates load.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateValue.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class TemplateType;

// The loader's side of decoding: references are resolved against the file being read.
class TemplateDecoder {
public:
    virtual ~TemplateDecoder() = default;
    // "Path" (an object; "" is the template's root) or "Path#Type" (a component of that registered type on
    // it). Sets out.kind/node/component; `type` is the component's type, or nullptr for an object.
    virtual bool resolveRef(const std::string& text, TemplateValue& out, const TemplateType*& type,
                            std::string& error) = 0;
};

// One value of a template file, as the loader hands it to a field (defined in TemplateJson.h).
struct TemplateJson;
using TemplateDecode = bool (*)(const TemplateJson&, TemplateValue&, TemplateDecoder&, std::string&);

struct TemplateField {
    std::string name;
    std::string expected;  // what a value must be, for error texts ("a number", "a reference \"Path#Text\"")
    bool stringId = false;
    TemplateDecode decode = nullptr;
    std::function<void(Component*, const TemplateValue&, const TemplateBuild&)> apply;
};

struct TemplateMethod {
    std::string name;
    std::function<void(Component*)> call;
};

class TemplateType {
public:
    using Creator = Component* (*)(Object*);

    const std::string& name() const { return m_name; }
    std::type_index type() const { return m_type; }
    // Adds the component to an object (nullptr for a type that only lends its fields to others).
    Creator creator() const { return m_creator; }

    // Own and inherited fields, bases first; a field's index is its place in this list.
    const std::vector<const TemplateField*>& fields() const;
    int fieldIndex(std::string_view name) const;
    const TemplateMethod* method(std::string_view name) const;
    // Whether a component of this type is a `t` (the type itself or one of the bases it declared).
    bool isA(std::type_index t) const;

    static const TemplateType* find(std::string_view name);
    static const TemplateType* find(std::type_index t);
    static std::vector<const TemplateType*> all();

    // The registrar's side (see TemplateFields).
    static TemplateType* declare(std::string name, std::type_index type, Creator creator);
    void addBase(std::type_index base) { m_bases.push_back(base); m_dirty = true; }
    void addField(TemplateField field);
    void addMethod(TemplateMethod method) { m_methods.push_back(std::make_unique<TemplateMethod>(std::move(method))); }

private:
    TemplateType(std::string name, std::type_index type, Creator creator)
        : m_name(std::move(name)), m_type(type), m_creator(creator) {}
    void collect(std::vector<const TemplateField*>& out, int depth) const;

    std::string m_name;
    std::type_index m_type;
    Creator m_creator = nullptr;
    std::vector<std::type_index> m_bases;
    std::vector<std::unique_ptr<TemplateField>> m_own;
    std::vector<std::unique_ptr<TemplateMethod>> m_methods;
    mutable std::vector<const TemplateField*> m_all;
    mutable bool m_dirty = true;
};

// How a C++ type reads from a template file and is set on a copy. The reading itself is in TemplateType.cpp:
// a codec passes what it knows of its type (a range, member names, an element codec, a component type) to a
// reader there, so that the files declaring fields never see the JSON library.
template <class V, class Enable = void>
struct TemplateCodec;

namespace detail {
bool decodeTemplateNumber(const TemplateJson& j, TemplateValue& out, std::string& error);
bool decodeTemplateWhole(const TemplateJson& j, TemplateValue& out, std::string& error, long long min,
                         unsigned long long max);
bool decodeTemplateEnum(const TemplateJson& j, TemplateValue& out, std::string& error,
                        bool (*parse)(std::string_view, long long&), std::string (*expected)());
bool decodeTemplateList(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error,
                        TemplateDecode item);
// `component` is the field's component type, or nullptr for a field that takes an object.
bool decodeTemplateRef(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error,
                       const std::type_info* component, std::string_view componentName);
}  // namespace detail

template <>
struct TemplateCodec<bool> {
    static std::string expected() { return "true or false"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error);
    static bool get(const TemplateValue& v, const TemplateBuild&) { return v.flag; }
};

template <class V>
struct TemplateCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static std::string expected() { return "a whole number"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return detail::decodeTemplateWhole(j, out, error, static_cast<long long>(std::numeric_limits<V>::min()),
                                           static_cast<unsigned long long>(std::numeric_limits<V>::max()));
    }
    static V get(const TemplateValue& v, const TemplateBuild&) { return static_cast<V>(v.number); }
};

template <class V>
struct TemplateCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static std::string expected() { return "a number"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return detail::decodeTemplateNumber(j, out, error);
    }
    static V get(const TemplateValue& v, const TemplateBuild&) { return static_cast<V>(v.number); }
};

template <>
struct TemplateCodec<std::string> {
    static std::string expected() { return "a text"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error);
    static std::string get(const TemplateValue& v, const TemplateBuild&) { return v.text; }
};

// Vectors and colours: arrays of N numbers (a colour also takes 3 numbers, or "#RRGGBB" / "#RRGGBBAA").
bool decodeTemplateVector(const TemplateJson& j, int n, bool colour, TemplateValue& out, std::string& error);

template <>
struct TemplateCodec<Vector2> {
    static std::string expected() { return "[x, y]"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return decodeTemplateVector(j, 2, false, out, error);
    }
    static Vector2 get(const TemplateValue& v, const TemplateBuild&) { return {v.vec[0], v.vec[1]}; }
};
template <>
struct TemplateCodec<Vector3> {
    static std::string expected() { return "[x, y, z]"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return decodeTemplateVector(j, 3, false, out, error);
    }
    static Vector3 get(const TemplateValue& v, const TemplateBuild&) { return {v.vec[0], v.vec[1], v.vec[2]}; }
};
template <>
struct TemplateCodec<Vector4> {
    static std::string expected() { return "[x, y, z, w]"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return decodeTemplateVector(j, 4, false, out, error);
    }
    static Vector4 get(const TemplateValue& v, const TemplateBuild&) { return {v.vec[0], v.vec[1], v.vec[2], v.vec[3]}; }
};
template <>
struct TemplateCodec<Color> {
    static std::string expected() { return "a colour [r, g, b, a] or \"#RRGGBBAA\""; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return decodeTemplateVector(j, 4, true, out, error);
    }
    static Color get(const TemplateValue& v, const TemplateBuild&) { return {v.vec[0], v.vec[1], v.vec[2], v.vec[3]}; }
};

template <class E>
struct TemplateCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string expected() {
        std::string s = "one of";
        for (const auto& n : enumNames<E>()) s += " \"" + n + "\"";
        return s;
    }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error) {
        return detail::decodeTemplateEnum(j, out, error, &parse, &expected);
    }
    static E get(const TemplateValue& v, const TemplateBuild&) {
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(static_cast<long long>(v.number)));
    }

private:
    static bool parse(std::string_view name, long long& value) {
        E e{};
        if (!enumParse<E>(name, e)) return false;
        value = static_cast<long long>(e);
        return true;
    }
};

template <class V>
struct TemplateCodec<std::vector<V>> {
    static std::string expected() { return "a list of " + TemplateCodec<V>::expected(); }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error) {
        return detail::decodeTemplateList(j, out, d, error, &TemplateCodec<V>::decode);
    }
    static std::vector<V> get(const TemplateValue& v, const TemplateBuild& b) {
        std::vector<V> out;
        out.reserve(v.items.size());
        for (const auto& item : v.items) out.push_back(TemplateCodec<V>::get(item, b));
        return out;
    }
};

namespace detail {
// A reference to an object (C = Object) or to a component that is a C.
template <class C>
bool decodeTemplateRef(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error) {
    if constexpr (std::is_same_v<C, Object>) {
        return decodeTemplateRef(j, out, d, error, nullptr, {});
    } else {
        return decodeTemplateRef(j, out, d, error, &typeid(C), shortTypeName<C>());
    }
}

template <class C>
C* templateRefTarget(const TemplateValue& v, const TemplateBuild& b) {
    if constexpr (std::is_same_v<C, Object>) {
        return v.node >= 0 ? b.objects[v.node] : nullptr;
    } else {
        return v.component >= 0 ? dynamic_cast<C*>(b.components[v.component]) : nullptr;
    }
}
}  // namespace detail

template <class C>
struct TemplateCodec<Ref<C>> {
    static std::string expected() {
        return std::is_same_v<C, Object> ? "a reference \"Path\"" : "a reference \"Path#" + std::string(shortTypeName<C>()) + "\"";
    }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error) {
        return detail::decodeTemplateRef<C>(j, out, d, error);
    }
    static Ref<C> get(const TemplateValue& v, const TemplateBuild& b) { return Ref<C>(detail::templateRefTarget<C>(v, b)); }
};

template <class C>
struct TemplateCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C> || std::is_same_v<C, Object>>> {
    static std::string expected() { return TemplateCodec<Ref<C>>::expected(); }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error) {
        return detail::decodeTemplateRef<C>(j, out, d, error);
    }
    static C* get(const TemplateValue& v, const TemplateBuild& b) { return detail::templateRefTarget<C>(v, b); }
};

template <>
struct TemplateCodec<Template> {
    static std::string expected() { return "a template path"; }
    static bool decode(const TemplateJson& j, TemplateValue& out, TemplateDecoder&, std::string& error);
    static Template get(const TemplateValue& v, const TemplateBuild&);
};

// Calls of an event: "Path#Type.method" each, a list or one text.
bool decodeTemplateCalls(const TemplateJson& j, TemplateValue& out, TemplateDecoder& d, std::string& error);
void bindTemplateCalls(Signal<>& signal, const TemplateValue& v, const TemplateBuild& b);

// The registrar: declares T under `name` (see the top of this file).
template <class T>
class TemplateFields {
public:
    explicit TemplateFields(std::string name, TemplateType::Creator creator = defaultCreator())
        : m_type(TemplateType::declare(std::move(name), std::type_index(typeid(T)), creator)) {}
    // A type that only lends its fields to the types that name it as their base.
    static TemplateFields abstractBase(std::string name) { return TemplateFields(std::move(name), nullptr); }

    template <class B>
    TemplateFields& base() {
        static_assert(std::is_base_of_v<B, T>, "a base of the type");
        if (m_type) m_type->addBase(std::type_index(typeid(B)));
        return *this;
    }

    template <class C, class V>
    TemplateFields& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        using Codec = TemplateCodec<V>;
        return add(std::move(name), Codec::expected(), false, &Codec::decode,
                   [member](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       static_cast<T*>(c)->*member = Codec::get(v, b);
                   });
    }

    template <class C, class V>
    TemplateFields& field(std::string name, void (C::*setter)(V)) {
        static_assert(std::is_base_of_v<C, T>);
        using Codec = TemplateCodec<std::remove_cvref_t<V>>;
        return add(std::move(name), Codec::expected(), false, &Codec::decode,
                   [setter](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       (static_cast<T*>(c)->*setter)(Codec::get(v, b));
                   });
    }

    template <class C, class M, class V>
    TemplateFields& field(std::string name, M C::*outer, V M::*inner) {
        static_assert(std::is_base_of_v<C, T>);
        using Codec = TemplateCodec<V>;
        return add(std::move(name), Codec::expected(), false, &Codec::decode,
                   [outer, inner](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       (static_cast<T*>(c)->*outer).*inner = Codec::get(v, b);
                   });
    }

    // Through any callable taking (T&, V), for setters with more parameters or none of the forms above.
    template <class V, class F>
    TemplateFields& setter(std::string name, F fn) {
        using Codec = TemplateCodec<V>;
        return add(std::move(name), Codec::expected(), false, &Codec::decode,
                   [fn](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       fn(*static_cast<T*>(c), Codec::get(v, b));
                   });
    }

    // A whole number that names an entry of the string table (the validator checks it exists).
    template <class C, class V>
    TemplateFields& stringId(std::string name, V C::*member) {
        static_assert(std::is_integral_v<V> && std::is_base_of_v<C, T>);
        using Codec = TemplateCodec<V>;
        return add(std::move(name), "a string id", true, &Codec::decode,
                   [member](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       static_cast<T*>(c)->*member = Codec::get(v, b);
                   });
    }
    template <class C, class V>
    TemplateFields& stringId(std::string name, void (C::*setter)(V)) {
        static_assert(std::is_integral_v<std::remove_cvref_t<V>> && std::is_base_of_v<C, T>);
        using Codec = TemplateCodec<std::remove_cvref_t<V>>;
        return add(std::move(name), "a string id", true, &Codec::decode,
                   [setter](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       (static_cast<T*>(c)->*setter)(Codec::get(v, b));
                   });
    }

    template <class C>
    TemplateFields& event(std::string name, Signal<>& (C::*signal)()) {
        static_assert(std::is_base_of_v<C, T>);
        return add(std::move(name), "calls \"Path#Type.method\"", false, &decodeTemplateCalls,
                   [signal](Component* c, const TemplateValue& v, const TemplateBuild& b) {
                       bindTemplateCalls((static_cast<T*>(c)->*signal)(), v, b);
                   });
    }

    template <class C>
    TemplateFields& method(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        if (m_type) m_type->addMethod({std::move(name), [fn](Component* c) { (static_cast<T*>(c)->*fn)(); }});
        return *this;
    }

private:
    static constexpr TemplateType::Creator defaultCreator() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            return [](Object* o) -> Component* { return o->addComponent<T>(); };
        } else {
            return nullptr;
        }
    }

    template <class Decode, class Apply>
    TemplateFields& add(std::string name, std::string expected, bool stringId, Decode decode, Apply apply) {
        if (m_type) {
            TemplateField f;
            f.name = std::move(name);
            f.expected = std::move(expected);
            f.stringId = stringId;
            f.decode = decode;
            f.apply = std::move(apply);
            m_type->addField(std::move(f));
        }
        return *this;
    }

    TemplateType* m_type = nullptr;
};

}  // namespace Engine
