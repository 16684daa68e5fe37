/*
 * Builds a catalogue tab bar by hand and checks that choosing a tab shows that tab's own count
 * over its maximum and recolours the buttons. The user's counts are set first, then the bar and
 * its two items are wired while inactive, switched on and initialized, and only then are tabs
 * chosen.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/UITab/UICatalogTab.h"
#include "Scripts/UI/UITab/UICatalogTabItem.h"
#include "Scripts/User/UserCatalog.h"
#include "tests/support/UserModuleFixture.h"

namespace {

class CatalogTabTest : public UserModuleFixture {};

TEST_F(CatalogTabTest, SelectingATabShowsItsCountAndColoursItsButton) {
    // Four different numbers, so that a count taken from the wrong tab or swapped with its maximum
    // shows in the text.
    user().userCatalog().setDecoCount(3);
    user().userCatalog().setMaxDecoCount(12);
    user().userCatalog().setFishCount(40);
    user().userCatalog().setMaxFishCount(150);

    Engine::Object* bar = Engine::Object::create("CatalogTabs");
    // Inactive until all fields are set, so that activation finds the items and images in place.
    bar->setActive(false);
    std::vector<UICatalogTabItem*> items;
    for (eCatalogTab kind : {eCatalogTab::Fish, eCatalogTab::Deco}) {
        Engine::Object* o = Engine::Object::create("Tab", bar);
        auto* item = o->addComponent<UICatalogTabItem>();
        item->m_id = static_cast<int>(kind);
        item->m_catalogTab = kind;
        item->m_objScrollView = Engine::Object::create("Page", o);
        item->m_imgButton = o->addComponent<Engine::Image>();
        item->m_imgIcon = Engine::Object::create("Icon", o)->addComponent<Engine::Image>();
        items.push_back(item);
    }
    auto* tab = bar->addComponent<UICatalogTab>();
    tab->m_imgIcon = Engine::Object::create("BarIcon", bar)->addComponent<Engine::Image>();
    tab->m_textCount = Engine::Object::create("Count", bar)->addComponent<Engine::Text>();
    tab->m_selectButtonColor = Engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    tab->m_unselectButtonColor = Engine::Color(0.4f, 0.4f, 0.4f, 1.0f);
    bar->setActive(true);
    tab->initialize();

    tab->setTab(static_cast<int>(eCatalogTab::Deco));
    EXPECT_EQ(tab->m_textCount.get()->text(), "3/12");
    // Items follow the creation order above: 0 is Fish, 1 is Deco.
    EXPECT_EQ(items[1]->m_imgButton.get()->color(), tab->m_selectButtonColor);
    EXPECT_EQ(items[0]->m_imgButton.get()->color(), tab->m_unselectButtonColor);
    tab->setTab(static_cast<int>(eCatalogTab::Fish));
    EXPECT_EQ(tab->m_textCount.get()->text(), "40/150");
}

}  // namespace
