#pragma once
// A scene object: name, tag, layer, active flags, a place in the hierarchy and its components. The scene owns
// its root objects, an object owns its children and its components; hold a Ref<Object> for anything that must
// outlive one call. Every object carries a Transform as its first component. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

class Transform;
struct SceneRoots;

namespace detail {
enum : unsigned { eHasStart = 1, eHasUpdate = 2, eHasLateUpdate = 4, eHasFixedUpdate = 8 };

// Which per-frame hooks T overrides, so that the frame loop only visits components that do something. A
// hook that cannot be named from here (private override, overloads) counts as overridden.
template <class T>
constexpr unsigned componentHooks() {
    using Hook = void (Component::*)();
    unsigned m = 0;
    if constexpr (requires { &T::start; }) {
        if constexpr (!std::is_same_v<decltype(&T::start), Hook>) m |= eHasStart;
    } else {
        m |= eHasStart;
    }
    if constexpr (requires { &T::update; }) {
        if constexpr (!std::is_same_v<decltype(&T::update), Hook>) m |= eHasUpdate;
    } else {
        m |= eHasUpdate;
    }
    if constexpr (requires { &T::lateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) m |= eHasLateUpdate;
    } else {
        m |= eHasLateUpdate;
    }
    if constexpr (requires { &T::fixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) m |= eHasFixedUpdate;
    } else {
        m |= eHasFixedUpdate;
    }
    return m;
}
}  // namespace detail

class Object : public Referable {
public:
    ~Object() override;

    // A new active object at the root of the active scene, or as the last child of `parent`.
    static Object* create(std::string name = "Object", Object* parent = nullptr);
    // The same with a Transform subclass as its placement (a UI object's RectTransform):
    // Object::createWith<RectTransform>("Panel", canvas); transform() then returns the subclass.
    template <class T>
    static Object* createWith(std::string name = "Object", Object* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, T>, "createWith takes a Transform subclass");
        return createWithTransform(std::move(name), parent, std::make_unique<T>(), typeName<T>(),
                                   detail::componentHooks<T>());
    }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Transform* transform() const { return m_transform; }
    Object* parent() const { return m_parent; }
    Object* root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    Object* child(int index) const;
    // Child by name, or by a path of names ("Panel/Title").
    Object* findChild(std::string_view path) const;
    bool isChildOf(const Object* ancestor) const;
    // Re-parents (nullptr: to the root of this object's scene). See Transform::setParent.
    void setParent(Object* parent, bool worldPositionStays = true);

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // The scene this object lives in ("DontDestroyOnLoad" for surviving objects).
    const std::string& sceneName() const;
    bool isDestroying() const { return m_destroying; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* p = c.get();
        static constexpr std::string_view kTypeName = typeName<T>();  // worked out once, by the compiler
        attach(std::move(c), kTypeName, detail::componentHooks<T>());
        return p;
    }

    template <class T>
    T* getComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return m_transform;
        } else {
            for (auto& c : m_components)
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
            return nullptr;
        }
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        collect<T>(out);
        return out;
    }

    // This object, then its children depth first in sibling order. Inactive objects are skipped unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* p = getComponent<T>()) return p;
        for (auto& ch : m_children)
            if (T* p = ch->getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }

    // This object, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->m_parent) {
            if (!includeInactive && !o->m_activeInHierarchy) continue;
            if (T* p = o->getComponent<T>()) return p;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Object* o = this; o; o = o->m_parent)
            if (includeInactive || o->m_activeInHierarchy) o->collect<T>(out);
        return out;
    }

    // Destroys the first T at the end of the frame; false when there is none.
    template <class T>
    bool removeComponent() {
        T* p = getComponent<T>();
        if (!p) return false;
        destroy(p);
        return true;
    }

    int componentCount() const { return static_cast<int>(m_components.size()); }
    Component* componentAt(int index) const;

    // Destroyed at the end of the frame (children and components with it). Null is ignored.
    static void destroy(Object* object);
    static void destroy(Component* component);
    // Destroyed at the end of the first frame at least `delaySeconds` of game time from now.
    static void destroy(Object* object, float delaySeconds);
    static void destroy(Component* component, float delaySeconds);
    // Destroyed now, hooks included.
    static void destroyImmediate(Object* object);
    static void destroyImmediate(Component* component);

    // Moves a root object (or the root of the given object) into the surviving scene.
    static void dontDestroyOnLoad(Object* object);

    // Active objects in the loaded scenes, in hierarchy order.
    static Object* find(std::string_view name);
    static Object* findWithTag(std::string_view tag);
    static std::vector<Object*> findObjectsWithTag(std::string_view tag);

    // Components of a type in the loaded scenes, oldest first; active objects only unless asked.
    template <class T>
    static T* findFirstObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        forEachComponent(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }

    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        forEachComponent(includeInactive, [&](Component* c) {
            if (auto* p = dynamic_cast<T*>(c)) out.push_back(p);
            return false;
        });
        return out;
    }

private:
    friend class World;
    friend class Transform;

    explicit Object(std::string name);

    template <class T>
    void collect(std::vector<T*>& out) const {
        for (auto& c : m_components)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        collect<T>(out);
        for (auto& ch : m_children) ch->collectInChildren<T>(out, includeInactive);
    }

    void attach(std::unique_ptr<Component> component, std::string_view typeName, unsigned hooks);
    static Object* createWithTransform(std::string name, Object* parent, std::unique_ptr<Component> transform,
                                       std::string_view typeName, unsigned hooks);
    // Visits components in creation order until the visitor answers true.
    template <class F>
    static void forEachComponent(bool includeInactive, F&& visit) {
        visitComponents(includeInactive, std::function<bool(Component*)>(std::forward<F>(visit)));
    }
    static void visitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);

    std::vector<std::unique_ptr<Object>>& siblings();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_tearingDown = false;
    Object* m_parent = nullptr;
    SceneRoots* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<Object>> m_children;
};

}  // namespace Engine
