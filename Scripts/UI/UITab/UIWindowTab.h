#pragma once
// The tab bar of windows with tabbed pages, with an optional line describing the selected tab.
#include <vector>

#include "Corvex/UI/Widget/UITab.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Text.h"

class UIWindowTabItem;

class UIWindowTab : public Corvex::UITab {
public:
    void awake() override;
    void initialize() override { Corvex::UITab::initialize(); }

    const std::vector<Engine::Ref<UIWindowTabItem>>& tabItems() const { return m_tabItems; }
    Engine::Color selectColor() const { return m_selectColor; }
    Engine::Color unselectColor() const { return m_unselectColor; }
    Engine::Text* textTabDesc() const { return m_textTabDesc.get(); }

    // Set by the template.
    Engine::Color m_selectColor = Engine::Color::white();
    Engine::Color m_unselectColor = Engine::Color::white();
    Engine::Ref<Engine::Text> m_textTabDesc;

private:
    std::vector<Engine::Ref<UIWindowTabItem>> m_tabItems;
};
