#pragma once
// One button of a tab bar. Derived items show their selected and unselected looks in select/unselect.
#include <string>

#include "Corvex/UI/Widget/UITab.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UITabItem : public Engine::Component {
public:
    virtual void initialize(UITab* tab);
    virtual void unselect() {}
    virtual void select() {}
    virtual void setInfo(const UITab::ItemInfo& info);
    // Bound to the item's button.
    virtual void onClick();

    int id() const { return m_id; }
    UITab* tab() const { return m_tab.get(); }
    void setText(const std::string& text);

    // Set by the template.
    int m_id = 0;
    Engine::Ref<Engine::Image> m_bg;
    Engine::Ref<Engine::Text> m_text;

protected:
    Engine::Ref<UITab> m_tab;
};

}  // namespace Corvex
