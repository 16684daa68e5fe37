// The popup chains as the single player's idle state plays them, in the fishing controller's own scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "Corvex/Sequence/SequenceManager.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/Fishing/ControllerFixture.h"

namespace {

class IdlePopupHookTest : public ControllerTest::ControllerFixture {};

// The idle state asks for the event-map chain in every frame; the chain is registered once, and its toast
// opens once, while the idle chain (played on entering idle) waits behind the toast.
TEST_F(IdlePopupHookTest, AnEndedEventMapRegistersItsChainOnceOverManyIdleFrames) {
    build(eGameType::SingleEventMap);
    ASSERT_TRUE(inState(State::Idle));
    auto* sequences = Corvex::SequenceManager::instance();
    size_t most = 0;
    for (int i = 0; i < 90; ++i) {  // under the toast's 2 s
        step();
        most = std::max(most, sequences->sequenceCount());
    }
    EXPECT_EQ(most, 2u);
    EXPECT_TRUE(sequences->contains(GameManager::instance()->eventMapPopupSequence().weak_from_this().lock()));
    EXPECT_TRUE(sequences->contains(GameManager::instance()->playerIdlePopupSequence().weak_from_this().lock()));
    auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->m_desc.get(), nullptr);
    EXPECT_EQ(toast->m_desc->text(), StringHelper::get(2218));
}

TEST_F(IdlePopupHookTest, WithoutTheMainTutorialTheIdleChainIsNotPlayed) {
    User::instance().userTutorial().initialize();  // a new player: nothing completed
    build(eGameType::Single);
    steps(30);
    EXPECT_FALSE(Corvex::SequenceManager::instance()->contains(
        GameManager::instance()->playerIdlePopupSequence().weak_from_this().lock()));
}

}  // namespace
