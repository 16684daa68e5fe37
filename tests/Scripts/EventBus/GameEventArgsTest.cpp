// The game's event arguments on the bus: Config fills key and payload, Dispose clears a reused object.
#include <gtest/gtest.h>

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/EventBus/BotPVPGameEventArgs.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"

namespace {

using Corvex::Events::BaseEventArgs;
using Corvex::Events::EventHandler;
using Corvex::Events::EventKey;
using Corvex::Events::EventManager;
using Corvex::Events::EventManagerEx;

// Listeners are kept in the static EventManager and outlive a single test, so they are cleared on
// both sides: before, against leftovers of others, and after, so that none of these lambdas is
// called later.
class GameEventArgsTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::RemoveAllListener(); }
    void TearDown() override { EventManager::RemoveAllListener(); }
};

TEST_F(GameEventArgsTest, GainStarKeepsPositionsOnTheCanvasPlane) {
    UISurvivalGainStarEventArgs args;
    bool called = false;
    // The z values 3 and 6 are given on purpose: Config has to flatten both points to z = 0 while
    // x and y pass through unchanged.
    args.Config({1, 2, 3}, {4, 5, 6}, 2, [&] { called = true; });
    EXPECT_TRUE(args.eventType == EventKey(eSurvivalEvent::GainStar));
    EXPECT_FLOAT_EQ(args.startPos.z, 0.0f);
    EXPECT_FLOAT_EQ(args.startPos.y, 2.0f);
    EXPECT_FLOAT_EQ(args.endPos.x, 4.0f);
    EXPECT_FLOAT_EQ(args.endPos.z, 0.0f);
    EXPECT_EQ(args.eventCount, 2);
    args.destroyCallback();
    EXPECT_TRUE(called);
}

TEST_F(GameEventArgsTest, FixedKeysAndKeysFromTheArgument) {
    CameraChangeStateEventArgs camera;
    camera.Config(CameraState::Intro, {}, {});
    EXPECT_TRUE(camera.eventType == EventKey(eCameraEvent::ChangeState));
    // The same object is configured again with another state. The key must not follow it, because
    // listeners subscribe to the change itself and read the state from the payload.
    camera.Config(CameraState::None, {}, {});
    EXPECT_TRUE(camera.eventType == EventKey(eCameraEvent::ChangeState));

    UIButtonInputEventArgs input;
    // Here the key does come from the argument, and the same value is also kept in `type`, so a
    // handler can tell the events apart without taking the key to pieces.
    input.Config(eUIButtonInputEvent::Move, ePointer::PointerHeld, 0.5f);
    EXPECT_TRUE(input.eventType == EventKey(eUIButtonInputEvent::Move));
    EXPECT_EQ(input.type, eUIButtonInputEvent::Move);

    BotPVPGameCatchFishEventArgs bot;
    bot.Config(eBotPVPGameEvent::CatchFish, 12, 300);
    EXPECT_EQ(bot.type, eBotPVPGameEvent::CatchFish);
    EXPECT_EQ(bot.score, 300);

    // The same numbers under two enumerations are two keys.
    EXPECT_FALSE(EventKey(eSurvivalEvent::EndRound) == EventKey(eCameraEvent::SetBlur));
}

TEST_F(GameEventArgsTest, SenderOnlyWhereConfigTakesIt) {
    UICastingPowerEventArgs power;
    power.Config(eCastingPowerEvent::Fill, {}, 0.75f);
    EXPECT_FLOAT_EQ(power.power, 0.75f);
    EXPECT_TRUE(power.eventType == EventKey(eCastingPowerEvent::Fill));

    UIEmoticonEventArgs emoticon;
    emoticon.Config(eUIEmoticonEvent::Show, ePlayer::Opponent, 5);
    // The second call works on the same object and passes no id, so the 5 of the first call is
    // still there while the player changes to Own.
    emoticon.Config(eUIEmoticonEvent::Hide, ePlayer::Own);
    EXPECT_EQ(emoticon.emoticonId, 5);  // the short form leaves it
    EXPECT_EQ(emoticon.playerType, ePlayer::Own);
}

TEST_F(GameEventArgsTest, RaisedThroughTheBusAndClearedOnReuse) {
    std::vector<int64_t> seen;
    // Subscribes to the Ticket key alone. The argument class is shared with other keys, so the
    // key, not the type, decides what arrives here.
    auto ticket = EventManager::subscribe<UITextLerpEventArgs>(eTextLerpEvent::Ticket, [&](const UITextLerpEventArgs& lerp) {
        seen.push_back(lerp.to);
        EXPECT_EQ(lerp.arguments.size(), 1u);
    });
    EventManagerEx::Invoke(EventManager::Allocate<UITextLerpEventArgs>()->Config(eTextLerpEvent::Ticket, 1, 9, true, {std::any(3)}));
    // Same class under the Gold key and with an empty argument list. If it reached the handler,
    // `seen` would gain a 2 and the size check would fail too.
    EventManagerEx::Invoke(EventManager::Allocate<UITextLerpEventArgs>()->Config(eTextLerpEvent::Gold, 1, 2, false, {}));
    // Read straight after the calls with no update in between, so Invoke has to deliver
    // immediately.
    EXPECT_EQ(seen, (std::vector<int64_t>{9}));

    UIGainItemCreateEventArgs gain;
    gain.Config({1, 1, 1}, {2, 2, 2}, 3, 4, [] {});
    // Called by hand on a local object to see the reset by itself. The callback has to be dropped
    // along with the numbers, or a reused object could still run code of its earlier user.
    gain.Dispose();
    EXPECT_FALSE(static_cast<bool>(gain.doneMoveCallback));
    EXPECT_EQ(gain.itemType, 0);
    EXPECT_TRUE(gain.eventType == EventKey(eUIGainItemEvent::Create));  // the key stays
}

}  // namespace
