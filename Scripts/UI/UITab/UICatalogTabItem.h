#pragma once
// One catalogue tab: fades its page and colours its button and icon from the tab bar's colours.
#include "Corvex/UI/Widget/UITabItem.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/Constant/GameEnums.h"

class UICatalogTabItem : public Corvex::UITabItem {
public:
    static constexpr float kPageTime = 0.5f;

    void awake() override;
    void select() override;
    void unselect() override;

    // Set by the template.
    Engine::Ref<Engine::Object> m_objScrollView;
    Engine::Ref<Engine::Image> m_imgButton;
    Engine::Ref<Engine::Image> m_imgIcon;
    eCatalogTab m_catalogTab = eCatalogTab::Fish;
};
