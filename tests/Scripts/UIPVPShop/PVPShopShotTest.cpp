// The PVP shop on each tab (the icon list at its top and its end) drawn through the software renderer into PNGs (TIDECREST_SHOT_DIR, else the
// temporary folder), to be looked at: owned, event-only and for-sale rows with the pieces as the profile
// picture draws them, the player's PVP bar and the points held.
#include <gtest/gtest.h>

#include "tests/Scripts/UIPVPShop/PVPShopFixture.h"

namespace {

class PVPShopShotTest : public PVPShopTest::PVPShopFixture {};

TEST_F(PVPShopShotTest, BothTabs) {
    user().userProfile().userName = "Captain Mira";
    user().userProfile().acquireIcon(4);
    user().userProfile().acquireFrame(3);
    user().userCurrency().setPVPPoint(1250);
    UIPVPShopWindow* w = open(ePVPShopTab::Icon);
    ASSERT_NE(w, nullptr);
    frames(8);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(ePVPShopTab::Icon));
    shot("pvp_shop_icon");
    // The end of the list: the icon for sale still, and the event icons.
    ASSERT_NE(w->userIconLayoutGroup()->m_scrollRect.get(), nullptr);
    w->userIconLayoutGroup()->m_scrollRect->setVerticalNormalizedPosition(0.0f);
    frames(4);
    shot("pvp_shop_icon_end");
    w->setTab(ePVPShopTab::Frame);
    frames(8);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(ePVPShopTab::Frame));
    shot("pvp_shop_frame");
}

}  // namespace
