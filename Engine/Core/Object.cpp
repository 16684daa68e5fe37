/*
 * Keeps scene objects in a tree where each parent owns its children and a scene's root list owns
 * the topmost ones. Creation, attaching, activation and destruction are passed to World, and
 * re-parenting to the Transform. The work done here is walking the tree, ordering siblings and
 * moving a root to the persistent scene. Searches by name or tag share findInScenes, which sees
 * only active objects.
 */
#include "Engine/Core/Object.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace Engine {

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() {
    // Children first, then components from the last added to the Transform.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

Object* Object::create(std::string name, Object* parent) {
    static constexpr std::string_view kTransformName = typeName<Transform>();
    return World::createObject(std::move(name), parent, std::make_unique<Transform>(), kTransformName, 0);
}

Object* Object::createWithTransform(std::string name, Object* parent, std::unique_ptr<Component> transform,
                                    std::string_view typeName, unsigned hooks) {
    return World::createObject(std::move(name), parent, std::move(transform), typeName, hooks);
}

void Object::setActive(bool active) {
    // Nothing happens if the flag already has this value, or once the object is being torn down.
    if (m_activeSelf == active || m_tearingDown) return;
    m_activeSelf = active;
    World::refreshActive(this);
}

Object* Object::root() {
    Object* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

// Takes one name per round: "a/b" looks for "a" here, then for "b" below it. The first child with
// a matching name is taken, and a later one of the same name is not tried if the path then fails.
// Inactive children are found too. An empty path gives null.
Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& ch : at->m_children)
            if (ch->m_name == part) {
                next = ch.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

// An object counts as a child of itself. A null ancestor gives false.
bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

void Object::setParent(Object* parent, bool worldPositionStays) { m_transform->setParent(parent, worldPositionStays); }

std::vector<std::unique_ptr<Object>>& Object::siblings() { return World::siblingsOf(this); }

int Object::siblingIndex() const {
    auto& sib = World::siblingsOf(const_cast<Object*>(this));
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    auto& sib = siblings();
    int from = siblingIndex();
    // An index out of range is clamped, so -1 moves the object to the front.
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == to) return;
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    auto first = sib.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    if (m_parent) World::notifyChildrenChanged(m_parent);
}

void Object::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

const std::string& Object::sceneName() const { return m_scene->name; }

Component* Object::componentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return m_components[static_cast<size_t>(index)].get();
}

void Object::attach(std::unique_ptr<Component> component, std::string_view typeName, unsigned hooks) {
    World::attach(this, std::move(component), typeName, hooks);
}

void Object::destroy(Object* object) { World::destroyLater(object); }

void Object::destroy(Component* component) {
    if (!component) return;
    // An object does not go on without its Transform, so destroying that destroys the whole
    // object.
    if (component == component->object()->transform()) {
        World::destroyLater(component->object());
        return;
    }
    World::destroyLater(component);
}

void Object::destroy(Object* object, float delaySeconds) {
    // Written as a negation so that a NaN delay also destroys without a timer.
    if (!(delaySeconds > 0.0f)) {
        destroy(object);
        return;
    }
    World::destroyAfter(object, delaySeconds);
}

void Object::destroy(Component* component, float delaySeconds) {
    if (!(delaySeconds > 0.0f)) {
        destroy(component);
        return;
    }
    if (component && component == component->object()->transform()) {
        World::destroyAfter(component->object(), delaySeconds);
        return;
    }
    World::destroyAfter(component, delaySeconds);
}

void Object::destroyImmediate(Object* object) { World::destroyNow(object); }

void Object::destroyImmediate(Component* component) { World::destroyNow(component); }

void Object::dontDestroyOnLoad(Object* object) {
    if (!object) return;
    // Scene lists hold only roots, so the whole tree above and below the object has to move.
    Object* r = object->root();
    if (r != object) Log::warning("dontDestroyOnLoad on '" + object->name() + "' keeps its whole root '" + r->name() + "'");
    SceneRoots* keep = World::persistentScene();
    if (r->m_scene == keep) return;
    auto& from = r->m_scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const std::unique_ptr<Object>& p) { return p.get() == r; });
    if (it == from.end()) return;
    // Ownership is taken out of the slot before the erase, which would otherwise destroy the tree.
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    keep->roots.push_back(std::move(owned));
    // Each object stores its own scene pointer, so every descendant has to be updated as well.
    std::vector<Object*> stack{r};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_scene = keep;
        for (auto& ch : o->m_children) stack.push_back(ch.get());
    }
}

namespace {
// Walks depth first, parents before children and siblings in order; pushing them last to first
// makes the stack pop the first one next. Roots A (with children B and C) and D are visited as A,
// B, C, D. An inactive or dying object is skipped with everything below it. A match that returns
// true ends the search. It must not destroy objects at once, since the stack holds plain pointers.
template <class F>
Object* findInScenes(F&& match) {
    for (auto& scene : World::scenes()) {
        std::vector<Object*> stack;
        for (auto it = scene->roots.rbegin(); it != scene->roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy() || o->isDestroying()) continue;
            if (match(o)) return o;
            for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->child(i));
        }
    }
    return nullptr;
}
}  // namespace

Object* Object::find(std::string_view name) {
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return findInScenes([&](Object* o) { return o->name() == name; });
    // A path: a root (or any object) with the first name, then children by path.
    std::string_view head = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    Object* found = nullptr;
    // An object with the right first name but no active object at the end of the path does not end
    // the search, so a later one of the same name can still match. The check on c is needed
    // because findChild also returns inactive children.
    findInScenes([&](Object* o) {
        if (o->name() != head) return false;
        Object* c = o->findChild(rest);
        if (c && c->activeInHierarchy()) found = c;
        return found != nullptr;
    });
    return found;
}

Object* Object::findWithTag(std::string_view tag) {
    return findInScenes([&](Object* o) { return o->compareTag(tag); });
}

std::vector<Object*> Object::findObjectsWithTag(std::string_view tag) {
    std::vector<Object*> out;
    findInScenes([&](Object* o) {
        if (o->compareTag(tag)) out.push_back(o);
        // Never reporting a match keeps the walk going through all scenes.
        return false;
    });
    return out;
}

void Object::visitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    World::visitComponents(includeInactive, visit);
}

}  // namespace Engine
