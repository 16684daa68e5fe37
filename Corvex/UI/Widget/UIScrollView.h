#pragma once
// A simple vertical list over the engine's scroll rect: one new copy of a template per added entry (no
// recycling), refreshed and disposed together, and moves to an entry, the top or the bottom.
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/UI/Widget/UIScrollItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

// Derived views extend it with their own open parameters.
struct UIScrollViewCreateData {
    virtual ~UIScrollViewCreateData() = default;
};

class UIScrollView : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    virtual void initialize(UIScrollViewCreateData& createData) { (void)createData; }
    virtual void refresh();

    // A new entry copied from template createData.itemPrefabIndex, or nullptr (logged) when there is no such
    // template or the copy has no T.
    template <class T>
    T* addItem(UIScrollItemCreateData& createData) {
        const int index = createData.itemPrefabIndex;
        Console::check(index >= 0 && index < itemPrefabCount(), "ItemPrefabIndex {0}", index);
        Engine::Object* copy = instantiateItem(index);
        if (!copy) return nullptr;
        T* item = copy->getComponent<T>();
        if (!item) {
            Console::error("UIScrollView: template {0} has no entry component", index);
            Engine::Object::destroy(copy);
            return nullptr;
        }
        createData.parent = this;
        item->initialize(&createData);
        m_items.emplace_back(item);
        return item;
    }

    bool removeItem(UIScrollItem* item);
    UIScrollItem* getItem(int index) const;
    const std::vector<Engine::Ref<UIScrollItem>>& getItemEnumerator() const { return m_items; }
    Engine::Vector2 getItemSize(int itemPrefabIndex);

    void snapToVertical(int itemIndex, bool isImmediately);
    void setVerticalNomalize(int itemIndex);
    void scrollToVertical(int itemIndex);
    void scrollToBottom(float scrollTime);
    void scrollToTop(float scrollTime);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemPrefabCount() const { return static_cast<int>(m_itemPrefabs.size()); }
    Engine::Vector3 contentLocalPosition() const;
    void setContentLocalPosition(Engine::Vector3 position);

    // Set by the template.
    Engine::Ref<Engine::Object> m_content;
    std::vector<Engine::Template> m_itemPrefabs;

protected:
    void Dispose(bool disposing) override;

private:
    Engine::Object* instantiateItem(int index);
    // The entry's height plus the content's layout spacing.
    float itemStep(int itemIndex) const;
    static Engine::Routine coSnap(Engine::Ref<UIScrollView> self, int itemIndex, bool isImmediately);
    static Engine::Routine coScroll(Engine::Ref<UIScrollView> self, float scrollTime, bool toTop);

    std::vector<Engine::Ref<UIScrollItem>> m_items;
    std::vector<Engine::Vector2> m_itemSizes;  // measured once per template
};

}  // namespace Corvex
