// Travelling to another map asks first, in the warning question: no stays, yes starts the map's loading.
#include <gtest/gtest.h>

#include "Content/Scenes/SceneKit.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/UI/Window/UIImageMessageWindow/UIImageMessageWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"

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

}  // namespace
