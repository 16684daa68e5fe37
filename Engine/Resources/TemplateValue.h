#pragma once
// A template field's value as the loader decoded it from JSON: checked against the field's kind once, at load.
// References are indices into the copy being built (objects in tree order, components in creation order), so
// setting a field while instantiating needs no lookup by name.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Component;
struct TemplateData;
struct TemplateMethod;

struct TemplateValue {
    enum class Kind : unsigned char { eNone, eBool, eNumber, eText, eVector, eList, eRef, eTemplate, eCalls };

    Kind kind = Kind::eNone;
    bool flag = false;
    double number = 0.0;
    float vec[4] = {0, 0, 0, 0};
    std::string text;                  // texts; a template's resource path
    std::vector<TemplateValue> items;  // lists; the calls of an event
    // eRef: the node (draft id while loading, then the node's index); the component on it (its index among the
    // node's components while loading, then the copy's component index), or -1 for the object itself.
    int node = -1;
    int component = -1;
    const TemplateMethod* method = nullptr;  // one call of an event (an eRef item)
    std::weak_ptr<const TemplateData> tmpl;  // eTemplate, set once every file is loaded
};

// What a field's setter sees while a copy is built.
struct TemplateBuild {
    Object* const* objects = nullptr;
    Component* const* components = nullptr;
};

}  // namespace Engine
