/*
 * Keeps one program-wide table of templates by path and turns an entry into a live object tree.
 * Registration stores a Template holding either a parsed tree or a factory; instantiate builds
 * from whichever it has, names the root and then moves it under the parent, all inside one awake
 * batch. The table and the installed parenting function take no lock.
 */
#include "Engine/Resources/Template.h"

#include <exception>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/TemplateData.h"

namespace Engine {
namespace {

std::map<std::string, Template>& registry() {
    static std::map<std::string, Template> r;
    return r;
}

TemplateParenting& parenting() {
    static TemplateParenting p = nullptr;
    return p;
}

std::string lastElement(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// m_name is computed from m_path, not from the parameter, which has been moved from by then; this
// relies on m_path being declared first in the class. An empty factory leaves m_factory null, so
// valid() answers false.
Template::Template(std::string path, TemplateFactory factory)
    : m_path(std::move(path)), m_name(lastElement(m_path)),
      m_factory(factory ? std::make_shared<const TemplateFactory>(std::move(factory)) : nullptr) {}

Template::Template(std::string path, std::shared_ptr<const TemplateData> data)
    : m_path(std::move(path)), m_name(lastElement(m_path)), m_data(std::move(data)) {}

// A refused registration leaves an earlier one under the same path in place.
void Templates::registerTemplate(const std::string& path, std::shared_ptr<const TemplateData> data) {
    if (path.empty() || !data || data->nodes.empty()) {
        Log::error("template registration needs a path and a tree");
        return;
    }
    registry()[path] = Template(path, std::move(data));
}

void Templates::registerTemplate(const std::string& path, TemplateFactory factory) {
    if (path.empty() || !factory) {
        Log::error("template registration needs a path and a factory");
        return;
    }
    registry()[path] = Template(path, std::move(factory));
}

bool Templates::hasTemplate(const std::string& path) { return registry().count(path) > 0; }

// Hands out a copy, so registering or removing the path later does not change a Template that a
// caller already holds.
std::optional<Template> Templates::find(const std::string& path) {
    auto it = registry().find(path);
    if (it == registry().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Templates::paths() {
    std::vector<std::string> out;
    for (auto& [p, t] : registry()) out.push_back(p);
    return out;
}

void Templates::unregisterTemplate(const std::string& path) { registry().erase(path); }

void setTemplateParenting(TemplateParenting parenting_) { parenting() = parenting_; }

Object* instantiate(const Template& tmpl, Object* parent) {
    if (!tmpl.valid()) {
        Log::error("instantiate: empty template '" + tmpl.path() + "'");
        return nullptr;
    }
    AwakeBatch batch;  // awake sees the fields the factory sets, and the final parent
    Object* root = nullptr;
    try {
        root = tmpl.m_data ? tmpl.m_data->build() : (*tmpl.m_factory)();
    } catch (const std::exception& e) {
        Log::exception("template '" + tmpl.path() + "' factory threw: " + e.what());
        return nullptr;
    } catch (...) {
        Log::exception("template '" + tmpl.path() + "' factory threw an unknown exception");
        return nullptr;
    }
    if (!root) {
        Log::error("template '" + tmpl.path() + "' built nothing");
        return nullptr;
    }
    root->setName(tmpl.name());
    if (parent) {
        if (TemplateParenting place = parenting()) place(root, parent);
        else root->transform()->setParent(parent, false);
    }
    return root;
}

Object* instantiate(const Template& tmpl, Transform* parent) {
    return instantiate(tmpl, parent ? parent->object() : nullptr);
}

// The nested call opens and closes a batch of its own before the position is set, so the one here
// has to span both steps. Placement comes after parenting, so it replaces whatever placement the
// parenting left.
Object* instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Object* parent) {
    AwakeBatch batch;  // placed before awake
    Object* o = instantiate(tmpl, parent);
    if (o) o->transform()->setPositionAndRotation(position, rotation);
    return o;
}

}  // namespace Engine
