/*
 * Shows one fish from the Fish table as a card with texts, a cell and a row of habitat icons.
 * initialize fills everything on each opening: it empties the icon list, then adds field maps,
 * event maps and the hatchery in that order through addHabitat. habitatSprites reads the icons
 * back from the same list, and Dispose empties it again. Refs the template leaves unset are
 * skipped when the window is filled.
 */
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindow.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/LayoutGroup/UIMapMiniLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"

namespace {
const Engine::TemplateFields<UIFishInfoWindow> kTemplateFields =
    Engine::TemplateFields<UIFishInfoWindow>("UIFishInfoWindow")
        .base<UIGameWindow>()
        .field("m_fishLayoutGroupItem", &UIFishInfoWindow::m_fishLayoutGroupItem)
        .field("m_mapMiniLayoutGroup", &UIFishInfoWindow::m_mapMiniLayoutGroup)
        .field("m_textName", &UIFishInfoWindow::m_textName)
        .field("m_textDesc", &UIFishInfoWindow::m_textDesc)
        .field("m_textPrice", &UIFishInfoWindow::m_textPrice);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

// Reports template links that are empty when the window wakes; later code still tests each one
// before using it.
void UIFishInfoWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_fishLayoutGroupItem.empty(), "UIFishInfoWindow m_fishLayoutGroupItem is null");
    Console::check(!m_mapMiniLayoutGroup.empty(), "UIFishInfoWindow m_mapMiniLayoutGroup is null");
    Console::check(!m_textName.empty(), "UIFishInfoWindow m_textName is null");
    Console::check(!m_textDesc.empty(), "UIFishInfoWindow m_textDesc is null");
    Console::check(!m_textPrice.empty(), "UIFishInfoWindow m_textPrice is null");
}

void UIFishInfoWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIFishInfoWindowCreateData*>(&createData);
    m_fishId = data ? data->fishId : 0;
    const bool forceActiveIcon = data && data->forceActiveIcon;
    const FishRow* fish = HudSupport::row<FishTable>(eTable::Fish, m_fishId);
    // A missing row is logged, not fatal: the price is formatted from 0, the texts become empty,
    // which also clears what an earlier fish left, and no habitat is added.
    if (!fish) Corvex::Console::error("UIFishInfoWindow: no Fish row {0}", m_fishId);
    setText(m_textPrice, ExtensionHelper::intComma(fish ? fish->price : 0));
    setText(m_textName, fish ? StringHelper::get(fish->nameId) : std::string());
    setText(m_textDesc, fish ? StringHelper::get(fish->descId) : std::string());

    if (UILayoutGroup* list = m_mapMiniLayoutGroup.get()) {
        // A recycled window starts its habitats again.
        list->removeAll();
        UILayoutGroupCreateData listData;
        list->initialize(&listData);
    }
    if (fish) {
        for (int mapId : fish->getHabitatMapIdsEnumerator()) {
            // Ids of 0 or below are passed over without an error; only a positive id with no Map
            // row is logged.
            if (mapId <= 0) continue;
            const MapRow* map = HudSupport::row<MapTable>(eTable::Map, mapId);
            if (map) addHabitat(map->iconMiniName);
            else Corvex::Console::error("UIFishInfoWindow: no Map row {0}", mapId);
        }
        // Event maps that share an icon show it once.
        std::vector<std::string> eventIcons;
        for (int eventMapId : fish->getHabitatEventMapIdsEnumerator()) {
            if (eventMapId <= 0) continue;
            const EventMapRow* map = HudSupport::row<EventMapTable>(eTable::EventMap, eventMapId);
            if (!map) {
                Corvex::Console::error("UIFishInfoWindow: no EventMap row {0}", eventMapId);
                continue;
            }
            // The comparison is by iconName while the list receives iconMiniName: event maps with
            // icon names A, B, A add two icons, those of the first and second.
            if (std::find(eventIcons.begin(), eventIcons.end(), map->iconName) != eventIcons.end()) continue;
            eventIcons.push_back(map->iconName);
            addHabitat(map->iconMiniName);
        }
        if (fish->habitatHatchery) addHabitat(std::string(eSprite::IconHabitatHatchery));
    }

    // Runs for a missing fish too, so the cell is handed the new id instead of keeping the
    // previous one.
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = m_fishId;
        cellData.forceActiveIcon = forceActiveIcon;
        cell->initialize(&cellData);
    }
}

void UIFishInfoWindow::addHabitat(const std::string& spriteName) {
    UILayoutGroup* list = m_mapMiniLayoutGroup.get();
    // Without a list the habitats are dropped quietly, and the rest of the card is still filled.
    if (!list) return;
    UIMapMiniLayoutGroupItemCreateData data;
    data.spriteName = spriteName;
    UILayoutGroupPool::add<UIMapMiniLayoutGroupItem>(*list, data);
}

// Built from the items now in the list, so it reflects what was really added after skips and
// merging; items of another type are left out, and no list gives an empty result.
std::vector<std::string> UIFishInfoWindow::habitatSprites() const {
    std::vector<std::string> out;
    if (UILayoutGroup* list = m_mapMiniLayoutGroup.get())
        for (UILayoutGroupItem* item : list->items())
            if (auto* icon = dynamic_cast<UIMapMiniLayoutGroupItem*>(item)) out.push_back(icon->spriteName());
    return out;
}

void UIFishInfoWindow::Dispose(bool disposing) {
    // The icons go back to their pool before the window goes.
    if (disposing)
        if (UILayoutGroup* list = m_mapMiniLayoutGroup.get()) list->removeAll();
    UIGameWindow::Dispose(disposing);
}
