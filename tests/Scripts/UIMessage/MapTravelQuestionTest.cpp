// Travelling to another map asks first, in the warning question: no stays, yes starts the map's loading; a
// travel paid with an ad goes only once the ad was watched.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Content/Scenes/SceneKit.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/UI/Window/UIImageMessageWindow/UIImageMessageWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"
#include "tests/support/LoadingFlowStandIn.h"

namespace {

constexpr int kMap = 2;

class MapTravelQuestionTest : public MessageWindowFixture {
protected:
    void SetUp() override {
        MessageWindowFixture::SetUp();
        // The loading screens' canvas, as the game's scenes make it.
        SceneKit::ensureLoadingManager();
    }
    static bool loading() {
        return GameUILoadingManager::initialized() &&
               GameUILoadingManager::instance()->contains(std::string(eLoading::LoadingScene));
    }
};

TEST_F(MapTravelQuestionTest, NoStaysAndYesStartsTheMapsLoading) {
    const std::string question = StringHelper::get(2183, {Engine::FormatArg(StringHelper::get(120002))});
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        LoadingHelper::loadSceneLoadMap(eMapType::Normal, kMap, false, false);
        auto* window = opened<UIImageMessageWindow>(eWindow::ImageMessageWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_desc->text(), question);
        EXPECT_TRUE(shown(window->m_btnYes));
        EXPECT_TRUE(shown(window->m_btnNo));
        EXPECT_FALSE(loading());
        tap(yes ? window->m_btnYes.get() : window->m_btnNo.get());
        seconds(0.5);
        EXPECT_FALSE(windows->isOpenedByPath(eWindow::ImageMessageWindow));
        EXPECT_EQ(loading(), yes);
    }
}


TEST_F(MapTravelQuestionTest, ATravelPaidWithAnAdGoesOnlyOnceTheAdWasWatched) {
    struct Case {
        const char* name;
        bool flowInstalled;
        bool adWatched;
        bool goes;
    };
    // The last case starts the loading screen, which stays up: it goes last.
    const Case cases[] = {{"no flow installed: no ad, no travel", false, false, false},
                          {"the ad was not watched", true, false, false},
                          {"the ad was watched", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LoadingFlowStandIn> flow;
        if (c.flowInstalled) {
            flow.emplace();
            flow->adWatched = c.adWatched;
        }
        LoadingHelper::loadSceneLoadMap(eMapType::Normal, kMap, false, true);
        auto* window = opened<UIImageMessageWindow>(eWindow::ImageMessageWindow);
        ASSERT_NE(window, nullptr);
        tap(window->m_btnYes.get());
        seconds(0.5);
        EXPECT_EQ(loading(), c.goes);
        if (flow) {
            EXPECT_EQ(flow->adsShown, (std::vector<eAdsSystem>{eAdsSystem::MoreEventMap}));
            EXPECT_EQ(flow->summonRemovals, 0);  // no summon was running
        }
    }
}

}  // namespace
