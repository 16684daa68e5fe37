#include "Scripts/UI/UITab/UICatalogTab.h"

#include "Corvex/Debug/Console.h"

void UICatalogTab::awake() {
    Corvex::Console::check(m_imgIcon.get() != nullptr, "m_imgIcon is null");
    Corvex::Console::check(m_textCount.get() != nullptr, "m_textCount is null");
}
