#include "Engine/Resources/TemplateData.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

Object* TemplateData::build() const {
    if (nodes.empty()) return nullptr;
    std::vector<Object*> objects(nodes.size(), nullptr);
    std::vector<Component*> made(components.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        Object* o = Object::create(n.name, n.parent >= 0 ? objects[static_cast<size_t>(n.parent)] : nullptr);
        if (!n.tag.empty()) o->setTag(n.tag);
        if (n.layer != 0) o->setLayer(n.layer);
        objects[i] = o;
        for (int c = n.firstComponent; c < n.firstComponent + n.componentCount; ++c) {
            const ComponentEntry& entry = components[static_cast<size_t>(c)];
            Component* madeComponent = entry.type->creator()(o);
            made[static_cast<size_t>(c)] = madeComponent;
            // Placement fields hold no references, so they can go before the rest of the tree exists.
            if (entry.placement && madeComponent)
                for (const Setting& s : entry.settings) s.field->apply(madeComponent, s.value, TemplateBuild{});
        }
    }
    const TemplateBuild build{objects.data(), made.data()};
    for (size_t c = 0; c < components.size(); ++c) {
        Component* target = made[c];
        if (!target || components[c].placement) continue;
        for (const Setting& s : components[c].settings) s.field->apply(target, s.value, build);
    }
    // Deepest first, so that a child is switched off before the parent above it.
    for (size_t i = nodes.size(); i-- > 0;)
        if (!nodes[i].active) objects[i]->setActive(false);
    return objects[0];
}

}  // namespace Engine
