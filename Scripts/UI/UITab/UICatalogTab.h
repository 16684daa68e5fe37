#pragma once
// The catalogue's fish and decoration tabs with the count of what has been collected.
#include "Corvex/UI/Widget/UITab.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class UICatalogTab : public Corvex::UITab {
public:
    void awake() override;

    Engine::Color selectButtonColor() const { return m_selectButtonColor; }
    Engine::Color unselectButtonColor() const { return m_unselectButtonColor; }
    Engine::Color selectIconColor() const { return m_selectIconColor; }
    Engine::Color unselectIconColor() const { return m_unselectIconColor; }
    Engine::Image* imgIcon() const { return m_imgIcon.get(); }
    Engine::Text* textCount() const { return m_textCount.get(); }

    // Set by the template.
    Engine::Color m_selectButtonColor = Engine::Color::white();
    Engine::Color m_unselectButtonColor = Engine::Color::white();
    Engine::Color m_selectIconColor = Engine::Color::white();
    Engine::Color m_unselectIconColor = Engine::Color::white();
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textCount;
};
