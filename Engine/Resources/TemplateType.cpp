/*
 * Keeps the registry of component types that template files may name, and turns JSON values into
 * TemplateValue records that can later be set on a component. Declarations fill the registry,
 * usually during static initialisation, and a type's inherited field list is put together when it
 * is first asked for. Decoding and setting are separate steps: a decode function checks one value
 * and either fills the record or writes an error text and returns false, and the codecs' get
 * functions and bindTemplateCalls later use the record with the objects and components of one
 * built copy. References go through the TemplateDecoder passed in, so nothing here knows the
 * layout of the file being read.
 */
#include "Engine/Resources/TemplateType.h"

#include <cmath>
#include <limits>
#include <map>

#include "Engine/Resources/TemplateJson.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace Engine {
namespace {

// `types` owns the entries and both maps point into it. The entries are allocated one by one, so a
// pointer handed out by find() or declare() stays valid while the vector grows. std::less<> lets
// byName be searched with a string_view without building a string.
struct TypeRegistry {
    std::vector<std::unique_ptr<TemplateType>> types;
    std::map<std::string, TemplateType*, std::less<>> byName;
    std::map<std::type_index, TemplateType*> byType;
};

// A function-local static is constructed on the first call, so a declaration running in another
// source file's static initialisation finds the registry ready, whatever the order of the files.
TypeRegistry& typeRegistry() {
    static TypeRegistry r;
    return r;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// A name and a C++ type can each be registered once. The nullptr returned for a refused
// declaration makes the TemplateFields chain that asked for it skip its fields, bases and methods,
// so they are not mixed into the first declaration.
TemplateType* TemplateType::declare(std::string name, std::type_index type, Creator creator) {
    TypeRegistry& r = typeRegistry();
    if (name.empty() || r.byName.count(name) || r.byType.count(type)) {
        Log::error("template type '" + name + "' is declared twice or has no name; the first declaration stays");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. `name` is moved from here, so
    // the map key below is read from t->m_name.
    r.types.push_back(std::unique_ptr<TemplateType>(new TemplateType(std::move(name), type, creator)));
    TemplateType* t = r.types.back().get();
    r.byName.emplace(t->m_name, t);
    r.byType.emplace(type, t);
    return t;
}

const TemplateType* TemplateType::find(std::string_view name) {
    auto& m = typeRegistry().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

const TemplateType* TemplateType::find(std::type_index t) {
    auto& m = typeRegistry().byType;
    auto it = m.find(t);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const TemplateType*> TemplateType::all() {
    std::vector<const TemplateType*> out;
    for (auto& [name, t] : typeRegistry().byName) out.push_back(t);
    return out;
}

// Each field has its own allocation, so the raw pointers kept in m_all survive the growth of
// m_own.
void TemplateType::addField(TemplateField field) {
    m_own.push_back(std::make_unique<TemplateField>(std::move(field)));
    m_dirty = true;
}

// Appends the fields of the bases, in the order they were added, before the type's own. A base
// that is not registered contributes nothing.
void TemplateType::collect(std::vector<const TemplateField*>& out, int depth) const {
    if (depth > 16) return;  // a declared base cycle; the declarations are wrong, not worth a crash
    for (auto b : m_bases)
        if (const TemplateType* base = find(b)) base->collect(out, depth + 1);
    for (auto& f : m_own) out.push_back(f.get());
}

// Returns a reference to the cached list itself. Adding a base or a field to this type makes the
// next call rebuild it, which ends iterators into it and can shift field indexes, so neither
// should be held across a declaration.
const std::vector<const TemplateField*>& TemplateType::fields() const {
    // Bases may be declared in any order at static initialisation, so the list is put together on first use
    // (and again after a late declaration).
    if (m_dirty) {
        m_all.clear();
        collect(m_all, 0);
        m_dirty = false;
    }
    return m_all;
}

// With a base declaring "color" and the type declaring "text" and "color", the list is [color,
// text, color] and "color" gives 2. An unknown name gives -1.
int TemplateType::fieldIndex(std::string_view name) const {
    const auto& all = fields();
    for (size_t i = all.size(); i-- > 0;)  // a type's own field wins over a base's of the same name
        if (all[i]->name == name) return static_cast<int>(i);
    return -1;
}

// Searches the type's own methods, then each base in turn with that base's own bases. The first
// match wins, so a method declared on the type hides one of the same name in a base.
const TemplateMethod* TemplateType::method(std::string_view name) const {
    for (auto& m : m_methods)
        if (m->name == name) return m.get();
    for (auto b : m_bases)
        if (const TemplateType* base = find(b); base && base != this)
            if (const TemplateMethod* m = base->method(name)) return m;
    return nullptr;
}

// Goes by the bases named in the declaration, not by C++ inheritance: a real base class that was
// not declared with base() gives false. Component is accepted for every type.
bool TemplateType::isA(std::type_index t) const {
    if (t == m_type || t == std::type_index(typeid(Component))) return true;
    for (auto b : m_bases) {
        // Compared before the lookup, so a declared base counts even if it was never registered
        // itself.
        if (b == t) return true;
        if (const TemplateType* base = find(b); base && base != this && base->isA(t)) return true;
    }
    return false;
}

namespace detail {
namespace {
// Returns false so that a decoder can report and fail in one return statement.
bool wrongKind(const nlohmann::json& j, std::string& error, const char* expected) {
    error = std::string("expected ") + expected + ", got " + j.dump();
    return false;
}
}  // namespace

bool decodeTemplateNumber(const TemplateJson& in, TemplateValue& out, std::string& error) {
    const nlohmann::json& j = in.value;
    if (!j.is_number() || !std::isfinite(j.get<double>())) return wrongKind(j, error, "a number");
    out.kind = TemplateValue::Kind::eNumber;
    out.number = j.get<double>();
    return true;
}

namespace {
// The value is kept as a double and turned back into the field's type: it must stay below max + 1 once rounded
// (max is 2^n - 1, so max / 2 + 1 doubled is 2^n, exact as a double). A 64-bit maximum rounds up to 2^64 or 2^63
// as a double, so comparing against max itself would let a value through whose conversion back is undefined.
bool fitsAsDouble(double d, unsigned long long max) { return d < static_cast<double>(max / 2 + 1) * 2.0; }
}  // namespace

// The branches follow how the JSON library stored the number: unsigned, signed, or floating point.
// The unsigned branch needs no test against min, because the integer codec passes the minimum of
// its type, which is 0 or below. For a 64-bit signed field 9223372036854775807 is refused, since
// it rounds to 2^63 as a double.
bool decodeTemplateWhole(const TemplateJson& in, TemplateValue& out, std::string& error, long long min,
                         unsigned long long max) {
    const nlohmann::json& j = in.value;
    if (!j.is_number()) return wrongKind(j, error, "a whole number");
    out.kind = TemplateValue::Kind::eNumber;
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > max || !fitsAsDouble(static_cast<double>(u), max))
            return wrongKind(j, error, "a whole number in the field's range");
        out.number = static_cast<double>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto x = j.get<long long>();
        // The x > 0 test must come before the cast: -1 as unsigned long long is
        // 18446744073709551615 and would fail the comparison with max.
        if (x < min || (x > 0 && static_cast<unsigned long long>(x) > max) || !fitsAsDouble(static_cast<double>(x), max))
            return wrongKind(j, error, "a whole number in the field's range");
        out.number = static_cast<double>(x);
        return true;
    }
    double d = j.get<double>();
    // A floating-point spelling is accepted when it has no fraction: 3.0 passes, 3.5 does not.
    if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(min) || !fitsAsDouble(d, max))
        return wrongKind(j, error, "a whole number in the field's range");
    out.kind = TemplateValue::Kind::eNumber;
    out.number = d;
    return true;
}

// Takes the member's name only, never its number. `expected` is passed as a function so that the
// list of names is built only when there is an error to report.
bool decodeTemplateEnum(const TemplateJson& in, TemplateValue& out, std::string& error,
                        bool (*parse)(std::string_view, long long&), std::string (*expected)()) {
    const nlohmann::json& j = in.value;
    long long value = 0;
    if (!j.is_string() || !parse(j.get<std::string>(), value)) {
        error = "expected " + expected() + ", got " + j.dump();
        return false;
    }
    out.kind = TemplateValue::Kind::eNumber;
    out.number = static_cast<double>(value);
    return true;
}

// Each level puts its index in front of the inner error, so [1, "x"] in a list of numbers reports
// `[1]: expected a number, got "x"`, and nested lists read from the outside in. After a failure
// `out` holds the items decoded so far.
bool decodeTemplateList(const TemplateJson& in, TemplateValue& out, TemplateDecoder& d, std::string& error,
                        TemplateDecode item) {
    const nlohmann::json& j = in.value;
    if (!j.is_array()) return wrongKind(j, error, "a list");
    out.kind = TemplateValue::Kind::eList;
    out.items.clear();
    out.items.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!item(TemplateJson{j[i]}, out.items[i], d, error)) {
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
    }
    return true;
}

// resolveRef finds the target and fills `out`; the checks after it only compare what was found
// with what the field takes. `out` may therefore already hold a target when this returns false.
bool decodeTemplateRef(const TemplateJson& in, TemplateValue& out, TemplateDecoder& d, std::string& error,
                       const std::type_info* component, std::string_view componentName) {
    const nlohmann::json& j = in.value;
    if (!j.is_string()) return wrongKind(j, error, "a reference (a path in the template)");
    const TemplateType* type = nullptr;
    if (!d.resolveRef(j.get<std::string>(), out, type, error)) return false;
    if (!component) {
        if (type) {
            error = "\"" + j.get<std::string>() + "\" names a component; this field takes an object (no #Type)";
            return false;
        }
    } else {
        if (!type) {
            error = "\"" + j.get<std::string>() + "\" names an object; this field takes a component (\"Path#" +
                    std::string(componentName) + "\")";
            return false;
        }
        if (!type->isA(std::type_index(*component))) {
            error = "\"" + j.get<std::string>() + "\" is a " + type->name() + ", not a " + std::string(componentName);
            return false;
        }
    }
    return true;
}
}  // namespace detail

bool TemplateCodec<bool>::decode(const TemplateJson& in, TemplateValue& out, TemplateDecoder&, std::string& error) {
    const nlohmann::json& j = in.value;
    if (!j.is_boolean()) return detail::wrongKind(j, error, "true or false");
    out.kind = TemplateValue::Kind::eBool;
    out.flag = j.get<bool>();
    return true;
}

bool TemplateCodec<std::string>::decode(const TemplateJson& in, TemplateValue& out, TemplateDecoder&,
                                        std::string& error) {
    const nlohmann::json& j = in.value;
    if (!j.is_string()) return detail::wrongKind(j, error, "a text");
    out.kind = TemplateValue::Kind::eText;
    out.text = j.get<std::string>();
    return true;
}

// Keeps only the path; the template itself is looked up in get().
bool TemplateCodec<Template>::decode(const TemplateJson& in, TemplateValue& out, TemplateDecoder&,
                                     std::string& error) {
    const nlohmann::json& j = in.value;
    if (!j.is_string() || j.get<std::string>().empty()) return detail::wrongKind(j, error, "a template path");
    out.kind = TemplateValue::Kind::eTemplate;
    out.text = j.get<std::string>();
    return true;
}

// n is 2, 3 or 4, and 4 for a colour. Components start at 0 and a colour's alpha at 1, so a colour
// given without alpha comes out opaque.
bool decodeTemplateVector(const TemplateJson& in, int n, bool colour, TemplateValue& out, std::string& error) {
    const nlohmann::json& j = in.value;
    out.kind = TemplateValue::Kind::eVector;
    out.vec[0] = out.vec[1] = out.vec[2] = 0.0f;
    out.vec[3] = colour ? 1.0f : 0.0f;
    if (colour && j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            bool ok = true;
            // Two digits make one component: "#FF8000" gives 255, 128 and 0, stored as 1.0, about
            // 0.502 and 0.0, with alpha left at 1. The accepted lengths 7 and 9 leave an even
            // number of digits, so s[i + 1] stays inside the text.
            for (size_t i = 1; i < s.size(); i += 2) {
                int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                else out.vec[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return true;
        }
        error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump();
        return false;
    }
    const size_t want = static_cast<size_t>(n);
    const bool sizeOk = j.is_array() && (j.size() == want || (colour && j.size() == 3));
    if (sizeOk) {
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
                error = "expected numbers in " + j.dump();
                return false;
            }
            out.vec[i] = j[i].get<float>();
        }
        return true;
    }
    error = colour ? "expected a colour [r, g, b] or [r, g, b, a] or \"#RRGGBBAA\", got " + j.dump()
                   : "expected " + std::to_string(n) + " numbers, got " + j.dump();
    return false;
}

// Each call becomes one item holding the resolved component and the method found on its type, so a
// misspelt method is reported while the file is read and not when the event fires.
bool decodeTemplateCalls(const TemplateJson& in, TemplateValue& out, TemplateDecoder& d, std::string& error) {
    const nlohmann::json& j = in.value;
    out.kind = TemplateValue::Kind::eCalls;
    out.items.clear();
    const nlohmann::json list = j.is_string() ? nlohmann::json::array({j}) : j;
    if (!list.is_array()) {
        error = "expected calls \"Path#Type.method\", got " + j.dump();
        return false;
    }
    for (const auto& item : list) {
        const std::string text = item.is_string() ? item.get<std::string>() : std::string();
        const auto hash = text.find('#');
        // The search starts at the '#', so dots in the object path do not count:
        // "Panel/v1.2#Button.onOk" splits into "Panel/v1.2#Button" and "onOk". An item that is not
        // a string was turned into an empty text above and fails here too.
        const auto dot = hash == std::string::npos ? std::string::npos : text.find('.', hash);
        if (dot == std::string::npos) {
            error = "expected a call \"Path#Type.method\", got " + item.dump();
            return false;
        }
        TemplateValue call;
        const TemplateType* type = nullptr;
        if (!d.resolveRef(text.substr(0, dot), call, type, error)) return false;
        const std::string name = text.substr(dot + 1);
        call.method = type ? type->method(name) : nullptr;
        if (!call.method) {
            error = "\"" + text + "\": " + (type ? type->name() : std::string("?")) + " has no method '" + name + "'";
            return false;
        }
        out.items.push_back(std::move(call));
    }
    return true;
}

// Runs for one built copy and connects the signal to that copy's own components. It only adds
// listeners, so those already on the signal stay.
void bindTemplateCalls(Signal<>& signal, const TemplateValue& v, const TemplateBuild& b) {
    for (const TemplateValue& call : v.items) {
        if (call.component < 0 || !call.method) continue;
        Ref<Component> target(b.components[call.component]);
        const TemplateMethod* method = call.method;  // owned by its type, which lives as long as the program
        // The listener holds a Ref and asks it again on each signal, so a call whose target no
        // longer exists does nothing.
        signal.addListener([target, method] {
            if (Component* c = target.get()) method->call(c);
        });
    }
}

// Prefers the parsed data the value points to while something still keeps it alive, and otherwise
// searches the registered templates by path. If neither finds it, the result is an empty Template
// and no error is raised.
Template TemplateCodec<Template>::get(const TemplateValue& v, const TemplateBuild&) {
    if (auto data = v.tmpl.lock()) return Template(v.text, std::move(data));
    return Templates::find(v.text).value_or(Template());
}

namespace {
// The core layer sits below the templates, so its Transform declares its template fields here; template files
// set these under "transform".
const TemplateFields<Transform> kTransformFields =
    TemplateFields<Transform>("Transform", [](Object* o) -> Component* { return o->transform(); })
        .field("localPosition", &Transform::setLocalPosition)
        .field("localEulerAngles", &Transform::setLocalEulerAngles)
        .field("localScale", &Transform::setLocalScale);
}  // namespace

}  // namespace Engine
