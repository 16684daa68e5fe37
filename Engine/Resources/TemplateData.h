#pragma once
// A template as the loader leaves it: its object tree in tree order with every field decoded, references
// turned into indices and placed or extended templates already copied in. build() makes one copy; it reads
// no JSON and looks up no names.
#include <string>
#include <vector>

#include "Engine/Resources/TemplateValue.h"

namespace Engine {

class Object;
class TemplateType;
struct TemplateField;

struct TemplateData {
    struct Setting {
        const TemplateField* field = nullptr;
        TemplateValue value;
    };
    struct ComponentEntry {
        const TemplateType* type = nullptr;
        std::vector<Setting> settings;  // in the type's field order
        // A Transform or RectTransform: set as soon as its object exists, before the children are made (a
        // rect set later would re-place the whole subtree under it).
        bool placement = false;
    };
    struct Node {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        int parent = -1;  // index of an earlier node; -1 for the root
        int firstComponent = 0;
        int componentCount = 0;
    };

    std::string path;  // resource path
    std::string file;  // where it was read from, for messages
    std::vector<Node> nodes;  // nodes[0] is the root
    std::vector<ComponentEntry> components;

    // One copy at the active scene's root (the caller places it and runs awake after); nullptr when empty.
    Object* build() const;
};

}  // namespace Engine
