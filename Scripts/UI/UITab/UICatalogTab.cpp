#include "Scripts/UI/UITab/UICatalogTab.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"

void UICatalogTab::awake() {
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null");
    Corvex::Console::check(m_textCount.get() != nullptr, "m_textCount is null");
}

namespace {
const Engine::TemplateFields<UICatalogTab> kTemplateFields =
    Engine::TemplateFields<UICatalogTab>("UICatalogTab")
        .field("m_selectButtonColor", &UICatalogTab::m_selectButtonColor)
        .field("m_unselectButtonColor", &UICatalogTab::m_unselectButtonColor)
        .field("m_selectIconColor", &UICatalogTab::m_selectIconColor)
        .field("m_unselectIconColor", &UICatalogTab::m_unselectIconColor)
        .field("m_imgIcon", &UICatalogTab::m_imgIcon)
        .field("m_textCount", &UICatalogTab::m_textCount);
}  // namespace
