#pragma once
// A tab bar: the active UITabItems on its object and below, by id; selecting one unselects the previous.
#include <map>
#include <memory>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"

namespace Engine {
class Sprite;
}

namespace Corvex {

class UITabItem;

class UITab : public UIPanel {
public:
    // The look of one tab state.
    struct ItemInfo {
        std::shared_ptr<Engine::Sprite> bg;  // none: the background is hidden
        Engine::Color bgColor = Engine::Color::white();
        Engine::Color itemColor = Engine::Color::white();  // for derived items
        Engine::Color textColor = Engine::Color::white();
    };

    void initialize() override;
    virtual void setTab(int tabItemId);

    int selectTabItemId() const { return m_selectTabItemId; }
    bool existTabItem(int tabItemId) const { return m_tabItems.count(tabItemId) > 0; }
    const std::map<int, Engine::Ref<UITabItem>>& getItemEnumerator() const { return m_tabItems; }

    template <class T>
    T* getTabItem(int tabItemId) const {
        auto it = m_tabItems.find(tabItemId);
        return it == m_tabItems.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

private:
    std::map<int, Engine::Ref<UITabItem>> m_tabItems;
    int m_selectTabItemId = -1;
};

}  // namespace Corvex
