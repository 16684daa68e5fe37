/*
 * Checks that one reset call clears the process-wide state a game can leave behind: service slots,
 * listeners, overlays, pinned device answers and counters. A table pairs an action that leaves
 * something with a probe that tells whether it is still there. The loop runs the action, requires
 * the probe to say yes, resets, and then expects the probe to say no. Because the reset also runs
 * between rows, each row starts without what the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Content/Scenes/GameFlowBindings.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Audio/AudioSettings.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Services/DebugOverlay.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/SavedGames.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Services/IAppTrackerFlow.h"
#include "Scripts/Services/IGameWindowFlow.h"
#include "Scripts/Services/ILoadingFlow.h"
#include "Scripts/Tutorial/TutorialBindings.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "tests/support/ServiceStandIns.h"
#include "tests/support/TestSupport.h"

namespace {

// A second game in one process starts from what a first one leaves behind in process-wide places: each
// case leaves something there as a game would, sees that it holds, and sees the game's reset take it out.
class GameProcessStateTest : public ::testing::Test {
protected:
    // The reset comes first, so leftovers of an earlier test in the same process cannot make a
    // probe answer yes.
    void SetUp() override {
        resetGameProcessState();
        Engine::Paths::setDataDir(TestSupport::makeTempDir("process-state"));
    }
    void TearDown() override { resetGameProcessState(); }
};

// The probe is called twice, before and after the reset, so it must not depend on being the first
// call.
struct Case {
    const char* name;
    std::function<void()> leave;  // what the first game leaves behind
    std::function<bool()> left;   // whether it is still there
};

TEST_F(GameProcessStateTest, WhatAFirstGameLeavesIsGoneForTheSecond) {
    // The HUD's idle query is only asked while a single game is current.
    StandIns::Log calls;
    StandIns::Flow flow(calls);
    ScopedService<IGameFlow> flowInstalled(&flow);

    // Captured by reference in callbacks that stay registered after their row's action returns, so
    // the counters are declared outside the table and only ever compared with an earlier reading.
    int heardAudio = 0;
    int overlayDrawn = 0;
    int drawerRan = 0;
    // Read before any row pins other answers; the probe for the device compares against these.
    const std::string realCountry = Engine::DeviceInfo::localeCountryCode();
    const std::string realDevice = Engine::DeviceInfo::deviceUniqueIdentifier();

    const Case cases[] = {
        {"the content's bindings (single game parts, loading flow, consent flow, loading screen's back-key hold)",
         [] { installGameFlowBindings(); },
         [] {
             // One filled slot is enough for a yes, so after the reset all four have to be empty.
             return ServiceSlot<SingleGameParts>::current() != nullptr ||
                    ServiceSlot<ILoadingFlow>::current() != nullptr ||
                    ServiceSlot<IAppTrackerFlow>::current() != nullptr ||
                    ServiceSlot<IBackKeyHold>::current() != nullptr;
         }},
        {"the tutorial's back-key hold", [] { installTutorialBackKeyHold(); },
         [] { return ServiceSlot<IBackKeyHold>::current() != nullptr; }},
        {"the HUD's idle query", [] { HudSupport::setPlayerIdleQuery([] { return false; }); },
         [] { return !HudSupport::isSingleGameIdle(); }},
        {"the audio settings",
         [&] {
             // A rate other than the 48000 the probe expects after a reset. The listener's return
             // value is dropped, which leaves its removal to the reset.
             Engine::AudioSettings::setOutputSampleRate(22050);
             (void)Engine::AudioSettings::addConfigurationChangedListener([&](bool) { ++heardAudio; });
         },
         [&] {
             // A listener can only be noticed by raising the event: while it is registered the
             // count moves, for example from 0 to 1, and after the reset it stays at 1.
             const int before = heardAudio;
             Engine::AudioSettings::raiseConfigurationChanged(true);
             return Engine::AudioSettings::outputSampleRate() != 48000 || heardAudio != before;
         }},
        {"the renderer's overlays",
         [&] { (void)Engine::SoftwareRenderer::addOverlay([&](Engine::FrameBuffer&) { ++overlayDrawn; }); },
         [&] {
             // Renders a frame and sees whether the overlay ran, as a registered overlay is
             // visible only through its effect.
             const int before = overlayDrawn;
             Engine::SoftwareRenderer::renderFrame();
             return overlayDrawn != before;
         }},
        {"the debug overlay's drawers",
         [&] {
             (void)Engine::DebugOverlay::addDrawer([&] {
                 ++drawerRan;
                 Engine::DebugOverlay::label(Engine::Rect(0, 0, 10, 10), "left over", {});
             });
             // Draws once now, so that a finished pass with a label is left behind as well as the
             // drawer.
             Engine::DebugOverlay::drawPass();
         },
         [&] {
             // Looks at the stored pass before drawing another, since the new pass would hide
             // whether the old one had survived. Only then is the drawer itself tested.
             if (!Engine::DebugOverlay::lastPass().empty()) return true;
             const int before = drawerRan;
             Engine::DebugOverlay::drawPass();
             return drawerRan != before;
         }},
        {"the device answers a test pinned",
         [] {
             Engine::DeviceInfo::overrideLocale(std::string("tr_TR.UTF-8"));
             Engine::DeviceInfo::overrideDeviceIdentifier(std::string("pinned-device"));
         },
         [&] {
             return Engine::DeviceInfo::localeCountryCode() != realCountry ||
                    Engine::DeviceInfo::deviceUniqueIdentifier() != realDevice;
         }},
        {"the saved games' switches and counters",
         [] {
             Engine::SavedGames::instance().failStep(Engine::SavedGames::eStep::Open, Engine::eSavedGameStatus::TimeoutError);
             Engine::SavedGames::instance().open("Slot_1", Engine::eSavedGameSource::ReadNetworkOnly,
                                                 Engine::eSavedGameConflict::UseLongestPlaytime,
                                                 [](Engine::eSavedGameStatus, const Engine::SavedGameMetadata&) {});
             // Lets the queued service callbacks run here, so that none is still waiting when the
             // reset comes.
             Engine::ServiceDispatcher::drain();
         },
         [] { return Engine::SavedGames::instance().openCount() > 0; }},
    };
    // The pinned locale has the country TR. On a device that is really set to TR the pinned and
    // real countries would be equal, and the locale part of that row would prove nothing.
    ASSERT_NE(realCountry, "TR") << "the test needs a locale of another country";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        // Without this check a row whose action had no effect would pass unnoticed. Being an
        // ASSERT, it ends the whole test, so the rows after it are not run.
        ASSERT_TRUE(c.left()) << "the first game's state did not take";
        resetGameProcessState();
        EXPECT_FALSE(c.left());
    }
}

}  // namespace
