/*
 * Forwards clicks to the bar given in initialize, which answers through select and unselect, and
 * applies a look to the background and label when they exist.
 */
#include "Corvex/UI/Widget/UITabItem.h"

#include "Corvex/Debug/Console.h"

namespace Corvex {

void UITabItem::initialize(UITab* tab) { m_tab = tab; }

void UITabItem::setInfo(const UITab::ItemInfo& info) {
    if (Engine::Image* bg = m_bg.get()) {
        if (!info.bg) {
            // Sprite and colour stay untouched while hidden; a later look with a sprite enables
            // the image again.
            bg->setEnabled(false);
        } else {
            bg->setEnabled(true);
            bg->setSprite(info.bg);
            bg->setColor(info.bgColor);
        }
    }
    if (Engine::Text* text = m_text.get()) text->setColor(info.textColor);
}

void UITabItem::onClick() {
    UITab* tab = m_tab.get();
    Console::check(tab != nullptr, "m_tab is null");
    if (tab) tab->setTab(m_id);
}

void UITabItem::setText(const std::string& text) {
    if (Engine::Text* label = m_text.get()) label->setText(text);
}

}  // namespace Corvex
