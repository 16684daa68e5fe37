#pragma once
// Templates ("prefabs"): object trees registered under a resource path. Most are data, read from the JSON
// files under Content/Templates (see TemplateLoader and Content/Templates/README.md); code may also register
// a factory that builds the tree (tests do). A Template is a cheap value; a field holding one holds the
// parsed tree or the factory, not a live object. instantiate() copies it with awake deferred until the copy
// is placed.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Transform;
struct TemplateData;

// Builds the template's root object (at the scene root) with its children and components; returns the root.
using TemplateFactory = std::function<Object*()>;

class Template {
public:
    Template() = default;
    Template(std::string path, TemplateFactory factory);
    Template(std::string path, std::shared_ptr<const TemplateData> data);

    const std::string& path() const { return m_path; }
    // Last element of the path: the name every copy gets.
    const std::string& name() const { return m_name; }
    bool valid() const { return (m_factory && *m_factory) || m_data; }
    // The parsed tree of a template read from a file, or nullptr for a factory.
    const std::shared_ptr<const TemplateData>& data() const { return m_data; }

private:
    friend Object* instantiate(const Template&, Object*);
    std::string m_path;
    std::string m_name;
    std::shared_ptr<const TemplateFactory> m_factory;
    std::shared_ptr<const TemplateData> m_data;
};

class Templates {
public:
    // Registering a path again replaces its factory for later lookups.
    static void registerTemplate(const std::string& path, TemplateFactory factory);
    static void registerTemplate(const std::string& path, std::shared_ptr<const TemplateData> data);
    static bool hasTemplate(const std::string& path);
    // The template, or none (no log; Resources::loadTemplate logs).
    static std::optional<Template> find(const std::string& path);
    static std::vector<std::string> paths();
    static void unregisterTemplate(const std::string& path);
};

// How a fresh copy (built at the scene root) is moved under its parent: by default its local placement is
// kept; the UI layer installs one that keeps every rect of the copy where the template anchored it.
using TemplateParenting = void (*)(Object* root, Object* parent);
void setTemplateParenting(TemplateParenting parenting);

// A copy of the template under `parent` (nullptr: the active scene's root), keeping the template's local
// placement and named after it. nullptr (and an error log) when the template is empty or its factory fails.
Object* instantiate(const Template& tmpl, Object* parent = nullptr);
Object* instantiate(const Template& tmpl, Transform* parent);
inline Object* instantiate(const Template& tmpl, std::nullptr_t) { return instantiate(tmpl, static_cast<Object*>(nullptr)); }
// The copy placed at a world position and rotation.
Object* instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Object* parent = nullptr);

// The copy's T on its root, or nullptr (the copy stays).
template <class T>
T* instantiateAs(const Template& tmpl, Object* parent = nullptr) {
    Object* o = instantiate(tmpl, parent);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace Engine
