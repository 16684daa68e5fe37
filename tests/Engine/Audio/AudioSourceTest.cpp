/*
 * Drives audio sources as components through whole engine frames, where the frame loop moves the
 * position instead of a direct advance() call, and checks what deactivating the object does to
 * sound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

using AudioSourceFrames = TestSupport::EngineFixture;

TEST_F(AudioSourceFrames, SamplePositionFollowsTheFrameClockEvenWithGameTimeStopped) {
    auto* source = Object::create("Bgm_Speaker")->addComponent<AudioSource>();
    source->setClip(std::make_shared<AudioClip>("Sea", 44100, 44100));
    source->setLoop(true);
    source->play();
    // 1.5 s is 66150 samples; less one loop of 44100 that leaves 22050.
    Driver::run(30, 0.05f);  // 1.5 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->timeSamples(), 22050, 50);
    Time::setTimeScale(0.0f);
    Driver::run(10, 0.05f);
    EXPECT_NEAR(source->timeSamples(), 0, 50);  // wrapped at 2 s

    source->setLoop(false);
    // 1.25 s is longer than the one-second clip, so without looping it must reach its end.
    Driver::run(25, 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFrames, InactiveSourcesDoNotStartAndSwitchingOffSilences) {
    Object* o = Object::create("SE_Speaker");
    auto* source = o->addComponent<AudioSource>();
    source->setClip(std::make_shared<AudioClip>("Click", 1000, 1000));
    source->play();
    EXPECT_TRUE(source->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture cap;
    // On an inactive object play() is refused with a warning.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(cap.contains(LogType::Warning, "inactive"));
}
