// The fish cell and the windows around a fish: what a tap does by item type, how an uncaught fish looks,
// the small lists, the info window's habitat icons and the send question.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Resources/Resources.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/LayoutGroup/UIBaitTipLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UICatalogLayoutGroup.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindow.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindow.h"
#include "Scripts/UI/Window/UISendAquariumWindow/UISendAquariumWindowCreateData.h"
#include "tests/Scripts/UIFish/FishWindowFixture.h"

namespace {

using FishTest::FishWindowFixture;
using ItemType = UIFishLayoutGroupItem::ItemType;

// Checks the fish cell alone, inside the lists that build it, and as the way into the info and
// send windows. Single cells come from the game's own template, lists from a small template
// generated here around that cell, and windows from the manager. What a cell shows follows from
// three inputs: its create data, the fish's table row, and the player's catalogue or quest state.
// Tests therefore set up the model and patch rows first, then build or refresh the cell and read
// its panels, colours and texts.
class FishCellTest : public FishWindowFixture {
protected:
    // Initialises from a local copy because initialize() takes a pointer to non-const data. The
    // copy ends with this call, so the cell must have taken what it needs by then.
    UIFishLayoutGroupItem* cell(const UIFishLayoutGroupItemCreateData& data) {
        UIFishLayoutGroupItem* c = place<UIFishLayoutGroupItem>("UI/LayoutGroup/UIFishLayoutGroupItem");
        if (!c) return nullptr;
        UIFishLayoutGroupItemCreateData copy = data;
        c->initialize(&copy);
        return c;
    }
    static UIFishLayoutGroupItemCreateData of(int id, ItemType type, bool force = false) {
        UIFishLayoutGroupItemCreateData d;
        d.tableId = id;
        d.itemType = type;
        d.forceActiveIcon = force;
        return d;
    }
    // A list placed from a made-up template around the real cell.
    template <class L>
    L* list(const char* type) {
        // `type` goes into the template as the component's name and L is the class then looked up
        // on the placed object, so the two must name the same list. The "Test/" prefix keeps the
        // path apart from the game's templates.
        const std::string path = std::string("Test/") + type;
        const std::string text = std::string(R"({ "root": { "components": [ { "type": "HorizontalLayoutGroup" }, { "type": ")") + type +
                                 R"(", "m_layoutGroup": "#HorizontalLayoutGroup", "m_itemPrefabs": [ "UI/LayoutGroup/UIFishLayoutGroupItem" ] } ],
                                 "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] } })";
        std::string withCount = text;
        // The catalogue list alone gets a reference to its count text, inserted just ahead of
        // "m_itemPrefabs" so that the JSON stays valid. The "Count" child is in the template for
        // other lists too, but nothing refers to it there.
        if (std::string(type) == "UICatalogLayoutGroup")
            withCount.replace(withCount.find("\"m_itemPrefabs\""), 0, "\"m_textCatalogCount\": \"Count#Text\", ");
        // Template errors are reported as test failures without stopping; the caller's null check
        // on the returned list does that.
        const auto report = Engine::TemplateLoader::loadTexts({{path, withCount}});
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
        return place<L>(path);
    }
    float panelAlpha(UIFishLayoutGroupItem* c) const { return c->m_canvasGroupPanel->alpha(); }
    Engine::Color iconColor(UIFishLayoutGroupItem* c) const { return c->m_fishIcon->color(); }
};

TEST_F(FishCellTest, AnUncaughtFishIsDarkOnAHalfPanelUnlessForcedOrCaught) {
    struct Case {
        ItemType type;
        bool force;
        bool caught;
        float panel;
        float icon;  // the icon's red channel: 1 lit, 0 dark
    };
    // Being forced or caught lights both panel and icon. A quest cell is the mixed case: its panel
    // stays full while the icon of an uncaught fish is still dark.
    for (const Case c : {Case{ItemType::None, false, false, 0.5f, 0.0f}, Case{ItemType::Deco, false, false, 0.5f, 0.0f},
                         Case{ItemType::None, true, false, 1.0f, 1.0f}, Case{ItemType::None, false, true, 1.0f, 1.0f},
                         Case{ItemType::Quest, false, false, 1.0f, 0.0f}}) {
        // The last two digits of the trace are force and caught: a number ending in 10 is the
        // forced case, one ending in 01 the caught case.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.force * 10 + c.caught);
        // The catalogue keeps its entries from one pass to the next. The caught case uses fish 2
        // so that fish 4 is still uncaught when the quest case runs after it.
        const int id = c.caught ? 2 : 4;
        if (c.caught) user().userCatalog().addFish(id);
        UIFishLayoutGroupItem* x = cell(of(id, c.type, c.force));
        ASSERT_NE(x, nullptr);
        EXPECT_FLOAT_EQ(panelAlpha(x), c.panel);
        EXPECT_FLOAT_EQ(iconColor(x).r, c.icon);
        // A dark icon is black but fully opaque, so the fish shows as a silhouette and does not
        // vanish.
        EXPECT_FLOAT_EQ(iconColor(x).a, 1.0f);
    }
}

TEST_F(FishCellTest, StarsMiniIconsAndPanelsFollowTheRowAndTheType) {
    const FishRow* row = fish(4);
    ASSERT_NE(row, nullptr);
    UIFishLayoutGroupItem* x = cell(of(4, ItemType::None));
    ASSERT_NE(x, nullptr);
    int stars = 0;
    for (const auto& s : x->m_imgStars) stars += shown(s) ? 1 : 0;
    // The size type's numeric value is the number of stars shown.
    EXPECT_EQ(stars, static_cast<int>(row->eSizeType));
    EXPECT_TRUE(shown(x->m_objFishMiniIcon));
    EXPECT_FALSE(shown(x->m_objDecoMiniIcon));
    EXPECT_FALSE(shown(x->m_objPricePanel));
    UIFishLayoutGroupItem* deco = cell(of(22, ItemType::Deco));
    ASSERT_NE(deco, nullptr);
    EXPECT_TRUE(shown(deco->m_objDecoMiniIcon));
    EXPECT_FALSE(shown(deco->m_objFishMiniIcon));

    // The same cell changes its type without a new initialize(), so panels from the old type must
    // be switched as well as the new ones shown.
    x->refreshByItemType(ItemType::SellFish);
    EXPECT_TRUE(shown(x->m_objPricePanel));
    EXPECT_TRUE(shown(x->m_sendTriangle));
    EXPECT_FALSE(shown(x->m_imgCheckMark));
    EXPECT_EQ(x->m_textPrice->text(), std::to_string(row->price));

    // A quest cell marks a fish its slot already holds.
    user().userQuest().resetData();
    // The quest id comes from the player's normal slot and the fish from that quest's row, so the
    // check does not rely on particular ids.
    const QuestRow* questRow = HudSupport::row<QuestTable>(eTable::Quest, user().userQuest().getQuestId(eQuestSlot::Normal));
    ASSERT_NE(questRow, nullptr);
    ASSERT_FALSE(questRow->fishIds.empty());
    const int questFish = questRow->fishIds.front();
    UIFishLayoutGroupItemCreateData q = of(questFish, ItemType::Quest, true);
    UIFishLayoutGroupItem* quest = cell(q);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(shown(quest->m_imgCheckMark));
    EXPECT_FALSE(shown(quest->m_sendTriangle));
    // The mark is visible on a quest cell in both states; its colour tells whether the fish has
    // been handed in.
    EXPECT_EQ(quest->m_imgCheckMark->color(), quest->m_deactiveMarkColor);
    user().userQuest().addFishId(questFish);
    // The cell is refreshed explicitly after the fish is added, and its colour is then read from
    // the slot's new state.
    quest->refreshByItemType(ItemType::Quest);
    EXPECT_EQ(quest->m_imgCheckMark->color(), quest->m_activeMarkColor);
}

TEST_F(FishCellTest, ATapOpensTheWindowOfItsTypeAndABaitTipCellIgnoresIt) {
    for (ItemType type : {ItemType::None, ItemType::Deco, ItemType::Quest}) {
        UIFishLayoutGroupItem* x = cell(of(5, type));
        tap(x);
        run(0.5);
        auto* info = window<UIFishInfoWindow>(eWindow::FishInfoWindow);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->fishId(), 5);
        // Closed in each pass, so that the next type's check cannot be met by the window left over
        // from this one.
        info->onClose();
        run(0.5);
    }
    UIFishLayoutGroupItem* net = cell(of(5, ItemType::Fishnet));
    tap(net);
    run(0.5);
    EXPECT_NE(window<UISendAquariumWindow>(eWindow::SendAquariumWindow), nullptr);
    // A bag cell must open the send question in place of the info window, not in addition to it.
    EXPECT_EQ(window<UIFishInfoWindow>(eWindow::FishInfoWindow), nullptr);
    window<UISendAquariumWindow>(eWindow::SendAquariumWindow)->onClose();
    run(0.5);

    // The bait-tip list: every active fish of the size, lit, none tappable.
    auto* tips = list<UIBaitTipLayoutGroup>("UIBaitTipLayoutGroup");
    ASSERT_NE(tips, nullptr);
    UIBaitTipLayoutGroupCreateData tipData;
    tipData.fishType = eFishType::Fish;
    tipData.sizeType = eSizeType::Small;
    tips->initialize(&tipData);
    const auto* rows = GameTableManager::instance().getTable<FishTable>(eTable::Fish)->getRowsBySizeType(eFishType::Fish, eSizeType::Small);
    ASSERT_NE(rows, nullptr);
    // The rows of a size include inactive fish, so the expected number counts the active ones
    // alone.
    ASSERT_EQ(tips->itemCount(), static_cast<int>(std::count_if(rows->begin(), rows->end(), [](const FishRow* r) { return r->active; })));
    auto* first = dynamic_cast<UIFishLayoutGroupItem*>(tips->items().front());
    ASSERT_NE(first, nullptr);
    // The tap below presses the button directly, so it is the cell itself that has to turn the tap
    // down when canClick() is false.
    EXPECT_FALSE(first->canClick());
    EXPECT_TRUE(first->forceActiveIcon());
    tap(first);
    run(0.5);
    EXPECT_EQ(window<UIFishInfoWindow>(eWindow::FishInfoWindow), nullptr);

    // A catalogue cell of decorations opens the info window.
    auto* catalog = list<UICatalogLayoutGroup>("UICatalogLayoutGroup");
    ASSERT_NE(catalog, nullptr);
    UICatalogLayoutGroupCreateData catalogData;
    catalogData.catalogType = UICatalogLayoutGroup::eCatalogType::Deco;
    catalog->initialize(&catalogData);
    // The expected number comes from the table's own count of active decorations, so the test
    // holds when rows are added.
    ASSERT_EQ(catalog->itemCount(), GameTableManager::instance().getTable<FishTable>(eTable::Fish)->activeRowDecoCount());
    auto* decoCell = dynamic_cast<UIFishLayoutGroupItem*>(catalog->items().front());
    ASSERT_NE(decoCell, nullptr);
    EXPECT_EQ(decoCell->itemType(), ItemType::Deco);
    tap(decoCell);
    run(0.5);
    EXPECT_NE(window<UIFishInfoWindow>(eWindow::FishInfoWindow), nullptr);
}

TEST_F(FishCellTest, AQuestListRefreshesItsCellsInPlaceAndAddsNoneForMoreFish) {
    user().userQuest().resetData();
    const QuestRow* row = HudSupport::row<QuestTable>(eTable::Quest, user().userQuest().getQuestId(eQuestSlot::Hard));
    ASSERT_NE(row, nullptr);
    auto* quest = list<UIFishLayoutGroup>("UIFishLayoutGroup");
    ASSERT_NE(quest, nullptr);
    UIFishLayoutGroupCreateData data;
    data.type = UIFishLayoutGroup::eType::Quest;
    data._eQuestSlot = eQuestSlot::Hard;
    quest->initialize(&data);
    // Taken before the row is patched below, because `row` points at the live table row and its
    // list then becomes one longer.
    const size_t count = row->fishIds.size();
    ASSERT_EQ(quest->cells().size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(quest->cells()[i]->tableId(), row->fishIds[i]);
        EXPECT_EQ(quest->cells()[i]->questSlot(), eQuestSlot::Hard);
        EXPECT_TRUE(quest->cells()[i]->forceActiveIcon());
        EXPECT_TRUE(quest->cells()[i]->canClick());
    }
    // The quest now names other fish, one more than there are cells.
    std::vector<int> other;
    // Collects ids the quest does not name until there is one more than the cells: for three cells
    // it stops at four ids.
    for (int id = 1; other.size() <= count; ++id)
        if (std::find(row->fishIds.begin(), row->fishIds.end(), id) == row->fishIds.end()) other.push_back(id);
    patch(row, &QuestRow::fishIds, other);
    quest->refresh();
    // refresh() gives the existing cells the new ids in order; the extra id at the end gets no
    // cell.
    ASSERT_EQ(quest->cells().size(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(quest->cells()[i]->tableId(), other[i]);
}

TEST_F(FishCellTest, TheInfoWindowListsFieldMapsTwiceButEventMapsOfOneIconOnce) {
    // Two field maps with the same icon, two event maps sharing an icon name, and the hatchery.
    patch(fish(6), &FishRow::habitatMapIds, std::vector<int>{1, 1, 0});
    // Event maps 2, 3 and 2 again come down to one icon, since map 3 is given map 2's icon name
    // below. The 0 is skipped here as well.
    patch(fish(6), &FishRow::habitatEventMapIds, std::vector<int>{2, 3, 0, 2});
    patch(eventMap(3), &EventMapRow::iconName, eventMap(2)->iconName);
    patch(fish(6), &FishRow::habitatHatchery, true);
    UIFishInfoWindowCreateData data;
    data.fishId = 6;
    manager->openFishInfoWindow(data);
    run(0.5);
    auto* info = window<UIFishInfoWindow>(eWindow::FishInfoWindow);
    ASSERT_NE(info, nullptr);
    const std::string mapIcon = HudSupport::row<MapTable>(eTable::Map, 1)->iconMiniName;
    // The order is fixed: field maps, then event maps, then the hatchery. The sprite shown is the
    // mini icon, although the icon name is the field that was made equal.
    EXPECT_EQ(info->habitatSprites(),
              (std::vector<std::string>{mapIcon, mapIcon, eventMap(2)->iconMiniName, "icon_map_mini_hatchery"}));
    EXPECT_EQ(info->m_textName->text(), StringHelper::get(fish(6)->nameId));
    EXPECT_EQ(info->m_textPrice->text(), ExtensionHelper::intComma(fish(6)->price));
    // Uncaught and not forced: the card's cell is dark.
    EXPECT_FLOAT_EQ(info->m_fishLayoutGroupItem->m_fishIcon->color().r, 0.0f);
}

TEST_F(FishCellTest, TheSendQuestionSendsOnceAndCloses) {
    // A rate other than zero is needed for the price check below: with no bonus set, a window that
    // wrongly added it would still show the right price.
    crewRate(0.2f);
    int sent = 0;
    UISendAquariumWindowCreateData data;
    data.tableId = 7;
    // The callback counts into a local variable by reference, and the window is gone before the
    // test ends.
    data.sendAquariumCallback = [&] { ++sent; };
    manager->openSendAquariumWindow(data);
    run(0.5);
    auto* w = window<UISendAquariumWindow>(eWindow::SendAquariumWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textPrice->text(), ExtensionHelper::intComma(fish(7)->price));  // no crew bonus here
    press(w->m_btnSendAquarium);
    // Pressed again with no frame in between, while the closing window still exists, so the window
    // itself must keep the callback from running twice.
    press(w->m_btnSendAquarium);
    EXPECT_EQ(sent, 1);
    run(0.5);
    EXPECT_EQ(window<UISendAquariumWindow>(eWindow::SendAquariumWindow), nullptr);

    // Without a callback the button does nothing and the question stays.
    UISendAquariumWindowCreateData none;
    none.tableId = 7;
    manager->openSendAquariumWindow(none);
    run(0.5);
    // Looked up afresh, because the pointer from the first question belongs to a window that has
    // closed.
    w = window<UISendAquariumWindow>(eWindow::SendAquariumWindow);
    ASSERT_NE(w, nullptr);
    press(w->m_btnSendAquarium);
    run(0.5);
    EXPECT_NE(window<UISendAquariumWindow>(eWindow::SendAquariumWindow), nullptr);
}

}  // namespace
