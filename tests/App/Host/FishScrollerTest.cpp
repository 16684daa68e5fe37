// The catalogue and aquarium scrollers on a recycling list view in the launched game: what they list, how a
// grid row binds its cells, how caught and uncaught fish look, that only the rows in sight have views, and a
// sale from the aquarium scroller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scroll/UIAquariumFishScrollController.h"
#include "Scripts/UI/Scroll/UICatalogDecoScrollController.h"
#include "Scripts/UI/Scroll/UICatalogFishScrollController.h"
#include "Scripts/UI/Scroll/UIFishScrollCellGridView.h"
#include "Scripts/UI/Scroll/UIFishScrollCellView.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

// Ten fish, for the grid's last row.
class TenFishScroller : public UICatalogFishScrollController {
public:
    // Replaces the catalogue's own entries with ids 1 to 10, so the row count does not depend on
    // the fish table's size.
    void loadData() override {
        for (int id = 1; id <= 10; ++id) {
            UIFishScrollCellData data;
            data.tableId = id;
            data.canClick = true;
            addData(data);
        }
        // Reloading comes after the last entry, so the list view counts its rows from all ten.
        reloadData();
    }
};

// A test calls launch, then makeScroller, then initialize on the controller it got back. m_list is
// the link between them: makeScroller sets it and the row checks read it.
class FishScrollerTest : public TestSupport::LaunchFixture {
protected:
    FishScrollerTest() : LaunchFixture("fishscroller") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the atlases go before the launched game is torn
        // down.
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }
    // Writes to the folder named by the environment variable, or to the system's temporary folder
    // when it is unset. A frame is rendered first so that the picture shows the present state. A
    // failed capture is reported but does not stop the test.
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }

    void launch() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        // The user's record can be changed only once the player is loaded, and the tutorials have
        // to be marked done before Idle is reached, so the launch is stopped here at the logo
        // scene.
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userTutorial().completeAll();
        // A returning player has booked tomorrow's daily reward: no daily reserve window over the lists.
        User::instance().userDailyReserve().reserveNotify();
        ASSERT_TRUE(runUntil(atIdle, 1500));
        GameUIManager::instance()->closeAllWindows();
        frames(2);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A 560 x 400 list view on its own canvas, its content anchored to its top, with a T as its delegate.
    template <class T>
    T* makeScroller(const char* rowTemplate) {
        Engine::Object* canvas = Engine::Object::create("ScrollerCanvas");
        canvas->addComponent<Engine::Canvas>();
        Engine::Object* view = Engine::Object::create("Scroller", canvas);
        auto* rt = Engine::RectTransform::ensure(view);
        rt->setSizeDelta({560, 400});
        auto* scroll = view->addComponent<Engine::ScrollRect>();
        Engine::Object* contentObject = Engine::Object::create("Content", view);
        auto* content = Engine::RectTransform::ensure(contentObject);
        // Anchored to both top corners with its pivot at the top, the content is as wide as the
        // view (560, as its size delta is 0) and grows downwards from a height of zero.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 0});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        auto* list = view->addComponent<Engine::RecyclingListView>();
        list->setScrollRect(scroll);
        // Holds the latest list only: a second makeScroller in the same test points m_list at the
        // new one.
        m_list = list;
        T* controller = view->addComponent<T>();
        // The list and the cell template are set by hand and must both be in place before the
        // caller runs initialize.
        controller->m_scroller = Engine::Ref<Engine::RecyclingListView>(list);
        auto tmpl = Engine::Templates::find(rowTemplate);
        // An EXPECT, because gtest's ASSERT macros can be used only in functions that return void.
        EXPECT_TRUE(tmpl.has_value()) << rowTemplate;
        if (tmpl) controller->m_cellViewPrefab = *tmpl;
        // Works the layout out now, so the view has its size before initialize asks which rows are
        // in sight.
        Engine::Canvas::forceUpdateCanvases();
        return controller;
    }
    // The cells on show in the rows that have views now. Rows that are not grids are passed over,
    // and so are switched-off cells, such as the unused ones of a last row.
    std::vector<UIFishScrollCellView*> visibleCells() const {
        std::vector<UIFishScrollCellView*> out;
        for (Engine::ListRowView* row : m_list->activeViews())
            if (auto* grid = dynamic_cast<UIFishScrollCellGridView*>(row))
                for (const auto& item : grid->m_cellViewItems)
                    if (UIFishScrollCellView* cell = item->m_cellView.get(); cell && cell->object()->activeSelf()) out.push_back(cell);
        return out;
    }
    static const FishTable* fishTable() { return UserModuleSupport::table<FishTable>(eTable::Fish); }
    static const FishRow* row(int id) { return HudSupport::row<FishTable>(eTable::Fish, id); }

    Engine::RecyclingListView* m_list = nullptr;
};

TEST_F(FishScrollerTest, TenEntriesMakeThreeRowsAndTheLastShowsTwoCells) {
    launch();
    // The division rounds up: 10 entries in rows of 4 need 3 rows, while 8 fill exactly 2. No
    // entries give no rows, and zero cells a row gives 0 instead of a division by zero.
    EXPECT_EQ(UICatalogFishScrollController::gridRows(10, 4), 3);
    EXPECT_EQ(UICatalogFishScrollController::gridRows(8, 4), 2);
    EXPECT_EQ(UICatalogFishScrollController::gridRows(0, 4), 0);
    EXPECT_EQ(UICatalogFishScrollController::gridRows(5, 0), 0);
    auto* scroller = makeScroller<TenFishScroller>("UI/Scroll/UIFishScrollCellGridView");
    scroller->initialize();
    frames(2);
    ASSERT_EQ(m_list->rowCount(), 3);
    // Starts at -1, so a third row without a view fails differently from one whose cells are all
    // off.
    int last = -1;
    // Rows count from 0, so index 2 is the third. The two before it take 8 entries, which leaves
    // 10 - 8 = 2 cells on.
    for (Engine::ListRowView* view : m_list->activeViews())
        if (view->rowIndex() == 2) {
            auto* grid = dynamic_cast<UIFishScrollCellGridView*>(view);
            ASSERT_NE(grid, nullptr);
            last = 0;
            for (const auto& item : grid->m_cellViewItems) last += item->m_cellView->object()->activeSelf() ? 1 : 0;
        }
    EXPECT_EQ(last, 2);
}

TEST_F(FishScrollerTest, TheCatalogueListsActiveRowsOfItsKindBySizeAndDarkensTheUncaught) {
    launch();
    // One caught fish among uncaught ones, so that both looks appear in the rows in sight.
    User::instance().userCatalog().addFish(1);
    auto* fish = makeScroller<UICatalogFishScrollController>("UI/Scroll/UIFishScrollCellGridView");
    fish->initialize();
    fish->initialize();  // once until disposed
    frames(2);
    int activeFish = 0;
    // The expected count comes from the table's lists by size. Had the second initialize loaded
    // again, the scroller would hold twice as many.
    for (const auto& [size, rows] : fishTable()->getSortFishSizeListsEnumerator()) activeFish += static_cast<int>(rows.size());
    ASSERT_EQ(fish->datasCount(), activeFish);
    // Sizes may repeat but not fall: 1, 1, 2 passes, while 2 followed by 1 fails.
    int lastSize = 0;
    for (int i = 0; i < fish->datasCount(); ++i) {
        const FishRow* r = row(fish->dataAt(i)->tableId);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->active);
        EXPECT_EQ(r->fishType, eFishType::Fish);
        EXPECT_GE(static_cast<int>(r->eSizeType), lastSize);
        lastSize = static_cast<int>(r->eSizeType);
    }
    // Views only for the rows in sight.
    EXPECT_GT(m_list->rowCount(), m_list->activeViewCount());
    // The loop below would pass with no cells at all. These two flags make sure that each look was
    // really met.
    bool sawCaught = false, sawDark = false;
    for (UIFishScrollCellView* cell : visibleCells()) {
        const bool caught = User::instance().userCatalog().containFish(cell->data()->tableId);
        const auto* group = cell->m_canvasGroupPanel.get();
        if (caught) {
            sawCaught = true;
            EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
            EXPECT_EQ(cell->m_fishIcon->color(), Engine::Color::white());
        } else {
            sawDark = true;
            EXPECT_FLOAT_EQ(group->alpha(), UIFishScrollCellView::kUncaughtAlpha);
            // The icon is tinted black at full alpha, which leaves a silhouette. The fading comes
            // from the panel's group alone.
            EXPECT_EQ(cell->m_fishIcon->color(), Engine::Color(0, 0, 0, 1));
        }
        EXPECT_TRUE(cell->m_objFishMiniIcon->activeSelf());
        EXPECT_FALSE(cell->m_objDecoMiniIcon->activeSelf());
    }
    EXPECT_TRUE(sawCaught);
    EXPECT_TRUE(sawDark);
    shot("fish-scroller-catalogue.png");
    // Disposing empties the entries and clears the initialized mark, which is what lets a later
    // initialize load again.
    fish->Dispose();
    EXPECT_EQ(fish->datasCount(), 0);
    EXPECT_FALSE(fish->isInitialized());

    auto* deco = makeScroller<UICatalogDecoScrollController>("UI/Scroll/UIFishScrollCellGridView");
    deco->initialize();
    frames(2);
    // Without this, an empty list would pass the loop below unchecked.
    ASSERT_GT(deco->datasCount(), 0);
    for (int i = 0; i < deco->datasCount(); ++i) {
        EXPECT_EQ(row(deco->dataAt(i)->tableId)->fishType, eFishType::Deco);
        EXPECT_EQ(deco->dataAt(i)->cellType, FishScrollCellType::Deco);
    }
}

TEST_F(FishScrollerTest, TheAquariumScrollerShowsEverySlotAndSellsFromACell) {
    launch();
    UserAquarium& aquarium = User::instance().userAquarium();
    // Two fish take the first two slots, so row 0 is a filled cell and row 2 an empty one.
    aquarium.addFish(1, 1);
    aquarium.addFish(1, 2);
    auto* scroller = makeScroller<UIAquariumFishScrollController>("UI/Scroll/UIAquariumFishScrollCellView");
    scroller->initialize();
    frames(2);
    // The list has an entry for each slot, filled or not, so its length is the number of slots and
    // not the two fish.
    ASSERT_EQ(scroller->datasCount(), static_cast<int>(aquarium.getSlotEnumerator(1).size()));
    UIAquariumFishScrollCellView* first = nullptr;
    UIAquariumFishScrollCellView* empty = nullptr;
    for (Engine::ListRowView* view : m_list->activeViews()) {
        auto* cell = dynamic_cast<UIAquariumFishScrollCellView*>(view);
        ASSERT_NE(cell, nullptr);
        if (view->rowIndex() == 0) first = cell;
        if (view->rowIndex() == 2) empty = cell;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(first->followsLife());
    EXPECT_FLOAT_EQ(first->panelAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(empty->panelAlpha(), 0.35f);
    EXPECT_FALSE(empty->m_fishIcon->object()->activeSelf());
    shot("fish-scroller-aquarium.png");

    // Compared with the count before the click, since other windows may be open. An empty slot's
    // click must add none, even after 30 frames.
    const int windows = GameUIManager::instance()->windowCount();
    empty->onClick();
    frames(30);
    EXPECT_EQ(GameUIManager::instance()->windowCount(), windows);

    // Read just before the sale, so the checks below measure only what the sale changed.
    const int count = scroller->datasCount();
    const int64_t gold = User::instance().userCurrency().gold();
    // The click only opens the sell window. The fish is sold when onYes confirms it.
    first->onClick();
    frames(30);
    auto* sell = GameUIManager::instance()->getWindowByPath<UISellWindow>(eWindow::SellWindow);
    ASSERT_NE(sell, nullptr);
    sell->onYes();
    frames(40);
    // One of the two fish is left, the gold has risen by exactly the price in the fish's table
    // row, and the open list has dropped the sold entry without being initialized again.
    EXPECT_EQ(aquarium.getFishcount(1), 1);
    EXPECT_EQ(User::instance().userCurrency().gold(), gold + row(1)->price);
    EXPECT_EQ(scroller->datasCount(), count - 1);
}

}  // namespace
