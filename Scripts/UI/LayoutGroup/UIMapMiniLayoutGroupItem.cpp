/*
 * Shows one sprite, named by the create data, as a list item and remembers the name.
 */
#include "Scripts/UI/LayoutGroup/UIMapMiniLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIMapMiniLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIMapMiniLayoutGroupItem>("UIMapMiniLayoutGroupItem")
        .field("m_imgMapMiniIcon", &UIMapMiniLayoutGroupItem::m_imgMapMiniIcon);
}  // namespace

void UIMapMiniLayoutGroupItem::awake() {
    Corvex::Console::check(!m_imgMapMiniIcon.empty(), "UIMapMiniLayoutGroupItem m_imgMapMiniIcon is null");
}

void UIMapMiniLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Null data or data of another type clears the name and still updates the image, so a reused
    // item doesn't keep the name from its previous use.
    auto* data = dynamic_cast<UIMapMiniLayoutGroupItemCreateData*>(createData);
    m_spriteName = data ? data->spriteName : std::string();
    HudSupport::setSprite(m_imgMapMiniIcon.get(), m_spriteName);
}
