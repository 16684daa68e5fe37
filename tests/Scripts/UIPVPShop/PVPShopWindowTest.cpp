// The PVP shop through its template and the window manager: opened on either tab with one row per table row,
// each row owned, event-only or for sale by its acquired type; a purchase with enough PVP points pays them,
// owns the piece, writes both records at once and is counted; too few points change nothing; a piece that is
// not for sale is never sold; a row of an unknown id stays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Helper/StringHelper.h"
#include "tests/Scripts/UIPVPShop/PVPShopFixture.h"

namespace {

using PVPShopTest::eState;

class PVPShopWindowTest : public PVPShopTest::PVPShopFixture {
protected:
    // Null both when no shop is open and when the shop has no icon list, so callers assert the
    // result before reading it. The row belongs to the window: after the shop is closed and opened
    // again it has to be looked up anew, as the price test does.
    UIShopUserIconLayoutGroupItem* iconRowOf(int id) const {
        UIPVPShopWindow* w = shop();
        return w && w->userIconLayoutGroup() ? w->userIconLayoutGroup()->row(id) : nullptr;
    }
    UIShopUserFrameLayoutGroupItem* frameRowOf(int id) const {
        UIPVPShopWindow* w = shop();
        return w && w->userFrameLayoutGroup() ? w->userFrameLayoutGroup()->row(id) : nullptr;
    }
    // Buys through the button itself, so a row whose buy button is missing or hidden fails here
    // instead of being bought. The asserts need a void function and leave only this helper: after
    // a failure the calling test still runs on.
    static void pressBuy(UIShopUserProfileLayoutGroupItem* row) {
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->m_objBuyButton && row->m_objBuyButton->activeInHierarchy());
        auto* button = row->m_objBuyButton->getComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        button->press();
    }
    // Reads the ids in list order through a pointer to the row's id getter, which lets one helper
    // serve both lists. An item of another type is left out, so a list holding a foreign item
    // comes out shorter than the table and the comparison fails.
    template <class Row>
    static std::vector<int> ids(const std::vector<UILayoutGroupItem*>& items, int (Row::*idOf)() const) {
        std::vector<int> out;
        for (UILayoutGroupItem* item : items)
            if (auto* row = dynamic_cast<Row*>(item)) out.push_back((row->*idOf)());
        return out;
    }
    // A missing table gives an empty vector, not a failure. Callers therefore assert that the
    // result is not empty; otherwise an empty list on screen would match an empty table and prove
    // nothing.
    template <class Table>
    static std::vector<int> tableIds(eTable key) {
        std::vector<int> out;
        if (const auto* table = UserModuleSupport::table<Table>(key))
            for (const auto& row : *table) out.push_back(row.id);
        return out;
    }
};

TEST_F(PVPShopWindowTest, OpensOnTheAskedTabWithOneRowPerTableRowInTableOrder) {
    const std::vector<int> iconIds = tableIds<UserIconTable>(eTable::UserIcon);
    const std::vector<int> frameIds = tableIds<UserFrameTable>(eTable::UserFrame);
    ASSERT_FALSE(iconIds.empty());
    ASSERT_FALSE(frameIds.empty());
    struct Case {
        ePVPShopTab tab;
        const char* shownPage;
        const char* hiddenPage;
    };
    // The second pass opens the shop after the first one was closed, so it also shows that the
    // asked tab wins over the one shown before and that the lists are not filled twice.
    for (const Case& c : {Case{ePVPShopTab::Frame, "Panel/Pages/Frame", "Panel/Pages/Icon"},
                          Case{ePVPShopTab::Icon, "Panel/Pages/Icon", "Panel/Pages/Frame"}}) {
        SCOPED_TRACE(c.shownPage);
        UIPVPShopWindow* w = open(c.tab);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->tab(), nullptr);
        EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(c.tab));
        EXPECT_TRUE(find(w, c.shownPage)->activeSelf());
        EXPECT_FALSE(find(w, c.hiddenPage)->activeSelf());
        // Both lists are built whatever the tab, once each (not doubled by an earlier opening).
        EXPECT_EQ(ids(w->userIconLayoutGroup()->items(), &UIShopUserIconLayoutGroupItem::userIconId), iconIds);
        EXPECT_EQ(ids(w->userFrameLayoutGroup()->items(), &UIShopUserFrameLayoutGroupItem::userFrameId), frameIds);
        w->onCloseImmediate();
        frames(4);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::PVPShopWindow));
    }

    // A touch on a tab shows its page.
    UIPVPShopWindow* w = open(ePVPShopTab::Icon);
    ASSERT_NE(w, nullptr);
    // A touch at the button's place, unlike the direct setTab call of the screenshot test, so the
    // tab button has to be reachable and wired to its page.
    tap(find(w, "Panel/Tabs/Frame"));
    frames(6);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(ePVPShopTab::Frame));
    EXPECT_TRUE(find(w, "Panel/Pages/Frame")->activeSelf());
    EXPECT_FALSE(find(w, "Panel/Pages/Icon")->activeSelf());
    // And the close button closes it.
    tap(find(w, "Panel/Header/Close"));
    frames(10);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::PVPShopWindow));
}

TEST_F(PVPShopWindowTest, AnUnknownTabOrAPlainRecordOpensTheIconsWithAnErrorLineForTheUnknownTab) {
    {
        // The capture has to stand before the window opens, because the line about the tab is
        // logged during opening. Its block ends before the plain record is tried.
        Engine::LogCapture log;
        UIPVPShopWindow* w = open(static_cast<ePVPShopTab>(7));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(ePVPShopTab::Icon));
        EXPECT_TRUE(log.contains(Engine::LogType::Error, "no tab 7"));
        EXPECT_TRUE(find(w, "Panel/Pages/Icon")->activeSelf());
        EXPECT_FALSE(find(w, "Panel/Pages/Frame")->activeSelf());
        w->onCloseImmediate();
        frames(4);
    }
    // The base record has no tab field, so the window has to fall back to the icons by itself.
    UIGameWindowCreateData plain;
    manager->openPVPShopWindow(plain);
    frames(8);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->tab()->selectTabItemId(), static_cast<int>(ePVPShopTab::Icon));
}

TEST_F(PVPShopWindowTest, ARowShowsItsPieceAsTheProfilePictureDoesWithNameTextAndPrice) {
    UIPVPShopWindow* w = open(ePVPShopTab::Icon);
    ASSERT_NE(w, nullptr);
    // Holds the row through the base class, so the title, text and price checks are written once
    // for icons and frames; only the piece and its holder differ by kind.
    struct Case {
        UIShopUserProfileLayoutGroupItem* row;
        Engine::Object* widget;
        Engine::Object* holder;
        int resId, nameId, descId, point;
    };
    UIShopUserIconLayoutGroupItem* icon = iconRowOf(4);
    UIShopUserFrameLayoutGroupItem* frame = frameRowOf(3);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(icon->userIcon(), nullptr);
    ASSERT_NE(frame->userFrame(), nullptr);
    const UserIconRow* iconTable = iconRow(4);
    const UserFrameRow* frameTable = frameRow(3);
    ASSERT_NE(iconTable, nullptr);
    ASSERT_NE(frameTable, nullptr);
    for (const Case& c : {Case{icon, icon->userIcon()->object(), icon->m_iconHolder.get(), iconTable->resId,
                               iconTable->nameId, iconTable->descId, iconTable->point},
                          Case{frame, frame->userFrame()->object(), frame->m_frameHolder.get(), frameTable->resId,
                               frameTable->nameId, frameTable->descId, frameTable->point}}) {
        SCOPED_TRACE(c.resId);
        // The copy of the row's resource template, placed in the holder.
        const std::string path = ResourceManager::resourcePath(c.resId);
        ASSERT_FALSE(path.empty());
        // The object carries the last part of its template's path: "A/B/Piece" would give "Piece".
        // With no slash, find_last_of returns npos, npos + 1 wraps to 0 and the whole path is
        // compared.
        EXPECT_EQ(c.widget->name(), path.substr(path.find_last_of('/') + 1));
        ASSERT_NE(c.widget->transform()->parent(), nullptr);
        EXPECT_EQ(c.widget->transform()->parent()->object(), c.holder);
        EXPECT_EQ(textOf(c.row->m_textTitle), StringHelper::get(c.nameId));
        EXPECT_EQ(textOf(c.row->m_textDesc), StringHelper::get(c.descId));
        EXPECT_EQ(textOf(c.row->m_textPrice), std::to_string(c.point));
    }
    // The price with thousands separators.
    patchPoint(4, 12500);
    // The shop is closed and opened again so that the row is built from the changed table. The
    // rows fetched above belong to the closed window and are not touched after this.
    w->onCloseImmediate();
    frames(4);
    open(ePVPShopTab::Icon);
    UIShopUserIconLayoutGroupItem* again = iconRowOf(4);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(textOf(again->m_textPrice), "12,500");
}

TEST_F(PVPShopWindowTest, RowsAreOwnedEventOnlyOrForSaleByTheirAcquiredType) {
    // Done before opening, so the row is built with the icon already owned. Icons 7 and 8 are both
    // event icons; this call is what makes one read Event and the other Acquired.
    user().userProfile().acquireIcon(8);  // an event icon won
    open(ePVPShopTab::Icon);
    struct Case {
        const char* what;
        UIShopUserProfileLayoutGroupItem* row;
        eState expected;
    };
    // The frame rows can be read while the icon tab is open because both lists are filled whatever
    // the tab.
    for (const Case& c : {Case{"free icon 1", iconRowOf(1), eState::Acquired},
                          Case{"icon 4 for sale", iconRowOf(4), eState::Buy},
                          Case{"event icon 7", iconRowOf(7), eState::Event},
                          Case{"event icon 8 won", iconRowOf(8), eState::Acquired},
                          Case{"free frame 1", frameRowOf(1), eState::Acquired},
                          Case{"frame 3 for sale", frameRowOf(3), eState::Buy},
                          Case{"event frame 6", frameRowOf(6), eState::Event}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.row, nullptr);
        // Compares the state names rather than the values, so a failure prints a word. The
        // std::string on one side makes it a comparison of text.
        EXPECT_EQ(name(state(c.row)), std::string(name(c.expected)));
    }
}

TEST_F(PVPShopWindowTest, EnoughPointsBuyThePieceWhichIsSavedAtOnceToastedAndCounted) {
    struct Case {
        const char* what;
        bool isIcon;
        int id;
        int spare;  // points left after paying
    };
    // The frame is bought with nothing to spare, which checks the edge: points equal to the price
    // are enough. The icon leaves 20, which shows that the price is taken and the total not simply
    // emptied.
    for (const Case& c : {Case{"icon 4", true, 4, 20}, Case{"frame 3", false, 3, 0}}) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, because the whole list of purchase events is compared below and
        // must hold this one purchase alone. Clearing before the opening also shows that opening
        // the shop counts as no purchase.
        m_services.clear();
        UIPVPShopWindow* w = open(c.isIcon ? ePVPShopTab::Icon : ePVPShopTab::Frame);
        ASSERT_NE(w, nullptr);
        // The two branches have different pointer types with no conversion between them; casting
        // one to the base class gives the conditional a common type.
        UIShopUserProfileLayoutGroupItem* row = c.isIcon ? static_cast<UIShopUserProfileLayoutGroupItem*>(iconRowOf(c.id))
                                                         : frameRowOf(c.id);
        const int price = c.isIcon ? iconRow(c.id)->point : frameRow(c.id)->point;
        const int nameId = c.isIcon ? iconRow(c.id)->nameId : frameRow(c.id)->nameId;
        ASSERT_GT(price, 0);
        // Set once the window is open, so the purchase has to read the points at the press and not
        // a total kept from the opening.
        user().userCurrency().setPVPPoint(price + c.spare);
        pressBuy(row);
        frames(2);

        EXPECT_EQ(user().userCurrency().pvpPoint(), c.spare);
        EXPECT_TRUE(c.isIcon ? user().userProfile().isAcquiredIcon(c.id) : user().userProfile().isAcquiredFrame(c.id));
        // Written at once, before any later save of the modules.
        EXPECT_EQ(storedPoints(), c.spare);
        EXPECT_TRUE(c.isIcon ? storedIcon(c.id) : storedFrame(c.id));
        EXPECT_EQ(toastText(), StringHelper::get(2113, {StringHelper::get(nameId)}));
        const std::string parameter = std::string(c.isIcon ? "Pvp_Profile_Icon_Buy_" : "Pvp_Profile_Edge_Buy_") +
                                      std::to_string(c.id);
        // Comparing the whole list checks the number of events as well as their content: icon 4
        // must give one event with "Pvp_Profile_Icon_Buy_4", and a second one would fail.
        EXPECT_EQ(pvpItemEvents(), (std::vector<TestSupport::ServiceRecorder::AnalyticsEvent>{{"Pvp_Item", parameter, "Count"}}));
        // The same row object as before the press, so it has to change to owned in place, without
        // the shop being opened again.
        EXPECT_EQ(name(state(row)), std::string(name(eState::Acquired)));
        // Closed by hand so that the next case reads its own toast and not this one.
        closeToast();
        w->onCloseImmediate();
        frames(4);
    }
    // Opened again, the bought rows show as owned.
    open(ePVPShopTab::Icon);
    EXPECT_EQ(state(iconRowOf(4)), eState::Acquired);
    EXPECT_EQ(state(frameRowOf(3)), eState::Acquired);
}

TEST_F(PVPShopWindowTest, TooFewPointsSayItAndChangeNothing) {
    const int price = iconRow(5)->point;
    ASSERT_GT(price, 0);
    // One point short, the other side of the edge from the frame bought above with exactly its
    // price.
    user().userCurrency().setPVPPoint(price - 1);
    open(ePVPShopTab::Icon);
    // Cleared after the opening here, so the check for no purchase event covers the press alone.
    m_services.clear();
    UIShopUserIconLayoutGroupItem* row = iconRowOf(5);
    pressBuy(row);
    frames(2);
    EXPECT_EQ(toastText(), StringHelper::get(20055));
    EXPECT_EQ(user().userCurrency().pvpPoint(), price - 1);
    EXPECT_EQ(storedPoints(), price - 1);
    EXPECT_FALSE(user().userProfile().isAcquiredIcon(5));
    EXPECT_FALSE(storedIcon(5));
    EXPECT_TRUE(pvpItemEvents().empty());
    EXPECT_EQ(state(row), eState::Buy);
}

TEST_F(PVPShopWindowTest, APieceNotForSaleOrOwnedAlreadyIsNeverSold) {
    user().userCurrency().setPVPPoint(5000);
    open(ePVPShopTab::Icon);
    // A purchase that went through: a second call on the row charges nothing more.
    UIShopUserIconLayoutGroupItem* bought = iconRowOf(4);
    pressBuy(bought);
    const int afterOne = user().userCurrency().pvpPoint();
    EXPECT_EQ(afterOne, 5000 - iconRow(4)->point);
    // The loop below expects no toast after each refused call, so the one from the real purchase
    // has to go first. Its event is cleared next for the same reason.
    closeToast();
    m_services.clear();
    // Starts after the purchase that succeeded, so the four lines counted at the end come from the
    // loop, one for each refused row.
    Engine::LogCapture log;
    struct Case {
        const char* what;
        UIShopUserProfileLayoutGroupItem* row;
    };
    for (const Case& c : {Case{"owned icon 4", bought}, Case{"event icon 7", iconRowOf(7)},
                          Case{"free icon 1", iconRowOf(1)}, Case{"event frame 6", frameRowOf(6)}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.row, nullptr);
        // Calls the handler directly: pressBuy insists on a visible buy button, while this checks
        // that the handler itself refuses. The points are compared with the total after the one
        // purchase, 5000 less the price of icon 4.
        c.row->onClick();
        frames(2);
        EXPECT_EQ(user().userCurrency().pvpPoint(), afterOne);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::ToastWindow));
    }
    EXPECT_FALSE(user().userProfile().isAcquiredIcon(7));
    EXPECT_FALSE(user().userProfile().isAcquiredFrame(6));
    EXPECT_TRUE(pvpItemEvents().empty());
    EXPECT_EQ(log.count("is not for sale"), 4);
}

TEST_F(PVPShopWindowTest, ARowOfAnUnknownIdStaysEmptyWithAnErrorLineAndSellsNothing) {
    auto tmpl = Engine::Resources::loadTemplate("UI/LayoutGroup/UIShopUserIconLayoutGroupItem");
    ASSERT_TRUE(tmpl.has_value());
    // The row is made alone on the canvas, without a shop, because the shop builds rows only for
    // ids in its table and would never make one for 999.
    auto* row = Engine::instantiateAs<UIShopUserIconLayoutGroupItem>(*tmpl, canvas);
    ASSERT_NE(row, nullptr);
    // Plenty of points, so a missing sale cannot be put down to too few of them.
    user().userCurrency().setPVPPoint(5000);
    Engine::LogCapture log;
    UIShopUserIconLayoutGroupItemCreateData data;
    data.userIconId = 999;
    row->initialize(&data);
    row->onClick();
    frames(2);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "UserIcon id 999 has no row"));
    EXPECT_EQ(row->userIcon(), nullptr);
    EXPECT_EQ(textOf(row->m_textTitle), "");
    EXPECT_EQ(user().userCurrency().pvpPoint(), 5000);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ToastWindow));
    // No window owns this row, so the test disposes of it itself.
    row->Dispose();
}

}  // namespace
