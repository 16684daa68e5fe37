// The gold, picture and item toasts from their template files: what they show, and that they close by
// themselves after their delay and then run their callback.
#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGoldToastWindow/UIGoldToastWindow.h"
#include "Scripts/UI/Window/UIImageToastWindow/UIImageToastWindow.h"
#include "Scripts/UI/Window/UIItemToastWindow/UIItemToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Each toast is opened through the window manager and judged by the texts and sprites in the
// window's own fields. The tests of the contents do not wait for the delay: they take the toast
// off the navigation between cases, because a second toast of the same kind is dropped while the
// first stands, and the old text would be read again. The last test lets time run and uses
// recorded callbacks to tell which of two toasts was the one that closed.
class ToastWindowTest : public MessageWindowFixture {};

TEST_F(ToastWindowTest, GoldIsGroupedByThousands) {
    // Amounts below a thousand get no comma, as 999 shows, and the minus sign stands before the
    // first group, so -1500 reads -1,500. Nine thousand million does not fit in 32 bits, so the
    // amount has to stay a 64-bit value all the way to the text.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1200, "1,200"}, {1234567, "1,234,567"}, {9000000000LL, "9,000,000,000"}, {-1500, "-1,500"}};
    for (const auto& [gold, expected] : cases) {
        SCOPED_TRACE(gold);
        windows->openGoldToastWindow("Gold acquired!", gold, nullptr, 1.0f);
        auto* toast = windows->getWindowByPath<UIGoldToastWindow>(eWindow::GoldToastWindow);
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(toast->m_textGold.get(), nullptr);
        EXPECT_EQ(toast->m_textGold->text(), expected);
        EXPECT_EQ(toast->m_desc->text(), "Gold acquired!");
        windows->removeAllNavigation();
        frames(1);
    }
}

TEST_F(ToastWindowTest, TheItemCountIsPlainAndThePictureIsTheNamedSprite) {
    // Unlike gold, a count gets no commas, so 1200 reads x1200, and a single item still shows its
    // x1.
    const std::pair<int, const char*> cases[] = {{1, "x1"}, {5, "x5"}, {1200, "x1200"}, {1000000, "x1000000"}};
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        windows->openItemToastWindow("Bait acquired!", "icon_gold_02", count, nullptr, 1.0f);
        auto* toast = windows->getWindowByPath<UIItemToastWindow>(eWindow::ItemToastWindow);
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(toast->m_textCount.get(), nullptr);
        EXPECT_EQ(toast->m_textCount->text(), expected);
        ASSERT_NE(toast->m_imgIcon.get(), nullptr);
        EXPECT_EQ(toast->m_imgIcon->spriteName(), "icon_gold_02");
        windows->removeAllNavigation();
        frames(1);
    }
}

TEST_F(ToastWindowTest, ThePictureToastShowsTheNamedSpriteOrNothing) {
    windows->openImageToastWindow("A new boat!", "boat_0002", nullptr, 1.0f);
    auto* toast = windows->getWindowByPath<UIImageToastWindow>(eWindow::ImageToastWindow);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->m_imgIcon.get(), nullptr);
    EXPECT_EQ(toast->m_imgIcon->spriteName(), "boat_0002");
    EXPECT_EQ(toast->m_desc->text(), "A new boat!");
    windows->removeAllNavigation();
    frames(1);

    windows->openImageToastWindow("A new boat!", "no_such_sprite_anywhere", nullptr, 1.0f);
    // The window is looked up again, since the pointer from above belongs to the toast that was
    // just removed.
    toast = windows->getWindowByPath<UIImageToastWindow>(eWindow::ImageToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->m_imgIcon->hasSprite());
    EXPECT_FALSE(toast->m_imgIcon->enabled());
}

TEST_F(ToastWindowTest, EachToastClosesAfterItsDelayAndASecondOfTheSameKindIsDropped) {
    // The callback is an argument of open, so that one entry can be opened twice with callbacks
    // that can be told apart.
    struct Case {
        const char* path;
        std::function<void(GameUIManager&, std::function<void()>)> open;
    };
    const Case cases[] = {
        {eWindow::GoldToastWindow, [](GameUIManager& m, auto cb) { m.openGoldToastWindow("Gold", 10, cb, 1.0f); }},
        {eWindow::ImageToastWindow, [](GameUIManager& m, auto cb) { m.openImageToastWindow("Boat", "boat_0002", cb, 1.0f); }},
        {eWindow::ItemToastWindow, [](GameUIManager& m, auto cb) { m.openItemToastWindow("Bait", "icon_gold_02", 3, cb, 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        calls.clear();
        c.open(*windows, record("first"));
        c.open(*windows, record("second"));
        // A count of one shows that the second toast was not opened beside the first, and also
        // that the toast of the case before is gone.
        EXPECT_EQ(windows->windowCount(), 1);
        // Fade-in 0.3 s, then one second of countdown.
        seconds(1.2);
        // The countdown ends at 0.3 + 1.0 = 1.3 s, so at 1.2 s the toast must still be open. The
        // next 0.6 s bring it to 1.8 s, which leaves half a second for closing.
        EXPECT_TRUE(windows->isOpenedByPath(c.path));
        seconds(0.6);
        EXPECT_EQ(calls, Calls{"first"});
        EXPECT_FALSE(windows->isOpenedByPath(c.path));
    }
}

}  // namespace
