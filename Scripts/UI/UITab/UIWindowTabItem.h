#pragma once
// One tab of a window's tab bar: its label tints and its page fades and slides in when selected.
#include "Corvex/UI/Widget/UITabItem.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class UIWindowTabItem : public Corvex::UITabItem, public Engine::ILayoutController {
public:
    static constexpr float kColorTime = 0.2f;
    static constexpr float kPageTime = 0.5f;
    static constexpr float kPageRise = 25.0f;

    void awake() override;
    void select() override;
    void unselect() override;
    // The layout pass places the marker beside the label.
    void setLayoutHorizontal() override { rebuildMarker(); }
    void setLayoutVertical() override {}
    void rebuildMarker();

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTabName;
    Engine::Ref<Engine::Object> m_objTabWindow;
    int m_tabDescStringId = 0;
    Engine::Ref<Engine::RectTransform> m_uiMarker;

private:
    Engine::Vector2 m_defaultTabWindowPos{0.0f, 0.0f};
};
