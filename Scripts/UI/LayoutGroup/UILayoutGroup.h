#pragma once
// A list: ordered items placed under an engine layout group, optionally inside a scroll view. Concrete lists
// fill themselves in initialize; items come from the list's templates, from given objects or from the pool.
#include <functional>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UILayoutGroup : public Corvex::DisposableBehaviour {
public:
    using Corvex::DisposableBehaviour::Dispose;
    static constexpr float kSnapSmoothTime = 0.3f;
    static constexpr float kSnapTolerance = 0.01f;

    virtual void initialize(UILayoutGroupCreateData* createData);
    virtual bool removeItem(UILayoutGroupItem* item);
    virtual void removeAll();
    virtual void refresh();

    template <class T>
    T* addItem(UILayoutGroupItemCreateData& createData) {
        Engine::Object* copy = instantiateItem(createData.itemPrefabIndex);
        return copy ? addItem<T>(copy, createData) : nullptr;
    }
    template <class T>
    T* addItem(Engine::Object* item, UILayoutGroupItemCreateData& createData) {
        T* component = item ? item->getComponent<T>() : nullptr;
        Corvex::Console::check(component != nullptr, "Failed addItem, {0} has no item of the asked type",
                               item ? item->name() : std::string("null"));
        if (!component) return nullptr;
        placeItem(item, createData);
        component->initialize(&createData);
        m_items.emplace_back(component);
        return component;
    }
    // None when the pool yields nothing.
    template <class T>
    T* addPoolItem(UILayoutGroupItemCreateData& createData) {
        Engine::Object* pooled = popPoolItem(createData.itemPrefabIndex);
        if (!pooled) return nullptr;
        createData.isPoolObject = true;
        return addItem<T>(pooled, createData);
    }
    // The first item the predicate accepts; each item is given as T (none for another type).
    template <class T>
    T* findItem(const std::function<bool(T*)>& predicate) const {
        for (const auto& ref : m_items) {
            T* typed = dynamic_cast<T*>(ref.get());
            if (predicate(typed)) return typed;
        }
        return nullptr;
    }

    std::vector<UILayoutGroupItem*> items() const;
    int getIndex(UILayoutGroupItem* item) const;
    void setChild(UILayoutGroupItem* item, int index);
    bool removeChild(UILayoutGroupItem* item);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemPrefabCount() const { return static_cast<int>(m_itemPrefabs.size()); }
    Engine::Vector2 getItemSize(int itemPrefabIndex) const;

    void setLayoutHorizontal();
    void setLayoutVertical();
    void calculateLayoutInputHorizontal();
    void calculateLayoutInputVertical();

    // Scrolls horizontally so that the item comes into view, at the end of this frame or smoothly after it.
    void snapToHorizontal(int itemIndex, bool isImmediately, std::function<void()> doneCallback);
    bool isSnapping() const { return m_coHorizontalNormalize.running(); }
    // The normalised horizontal position that brings the item into view.
    float snapTarget(int itemIndex) const;

    // Set by the template.
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::LayoutGroup> m_layoutGroup;
    std::vector<Engine::Template> m_itemPrefabs;

protected:
    void Dispose(bool disposing) override;
    void sort();

    std::vector<Engine::Ref<UILayoutGroupItem>> m_items;
    Engine::RoutineHandle m_coHorizontalNormalize;

private:
    bool checkPrefabIndex(int index) const;
    Engine::Object* instantiateItem(int itemPrefabIndex);
    Engine::Object* popPoolItem(int itemPrefabIndex);
    void placeItem(Engine::Object* item, UILayoutGroupItemCreateData& createData);
    Engine::Object* layoutObject() const;
    static Engine::Routine coSnap(Engine::Ref<UILayoutGroup> self, int itemIndex, bool isImmediately,
                                  std::function<void()> doneCallback);
    static Engine::Routine coHorizontalNormalize(Engine::Ref<UILayoutGroup> self, float target,
                                                 std::function<void()> doneCallback);
};
