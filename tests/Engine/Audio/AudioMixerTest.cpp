#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioLimiter.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioPlayback.h"

using namespace Engine;

namespace {

// A mono clip whose sample i is i / 100 (so what is mixed tells where it was read from).
std::shared_ptr<AudioClip> ramp(int samples, int rate) {
    auto clip = std::make_shared<AudioClip>("ramp", samples, rate);
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / 100.0f;
    clip->setData(data);
    return clip;
}

std::vector<float> mixOf(const AudioPlayback& p, int frames, int rate) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    AudioMixer::mix(p, out, frames, rate);
    return out;
}

}  // namespace

TEST(AudioMixer, AClipSoundsFromItsPositionAtItsVolumeInBothEars) {
    AudioPlayback p;
    p.setClip(ramp(50, 1000));
    p.setVolume(0.5f);
    p.play();
    p.setTimeSamples(10);
    std::vector<float> out = mixOf(p, 4, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.10f * 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.10f * 0.5f);
    EXPECT_FLOAT_EQ(out[6], 0.13f * 0.5f);
    // The mix reads and leaves the position to the audio clock.
    EXPECT_EQ(p.timeSamples(), 10);
}

TEST(AudioMixer, LoopsWrapAndOtherClipsStopAtTheirEnd) {
    AudioPlayback p;
    p.setClip(ramp(8, 1000));
    p.setTimeSamples(6);
    p.play();
    p.setTimeSamples(6);
    std::vector<float> once = mixOf(p, 4, 1000);
    EXPECT_FLOAT_EQ(once[2], 0.07f);
    EXPECT_FLOAT_EQ(once[4], 0.0f);  // past the end: silence
    p.setLoop(true);
    std::vector<float> looped = mixOf(p, 4, 1000);
    EXPECT_FLOAT_EQ(looped[4], 0.0f);  // sample 0 again
    EXPECT_FLOAT_EQ(looped[6], 0.01f);
}

TEST(AudioMixer, MutedPausedAndSilentClipsAddNothing) {
    AudioPlayback muted, paused, silent;
    muted.setClip(ramp(100, 1000));
    muted.setMute(true);
    muted.play();
    paused.setClip(ramp(100, 1000));
    paused.play();
    paused.setTimeSamples(20);
    paused.pause();
    silent.setClip(std::make_shared<AudioClip>("header only", 100, 1000));
    silent.play();
    for (const AudioPlayback* p : {&muted, &paused, &silent}) {
        std::vector<float> out = mixOf(*p, 16, 1000);
        for (float v : out) EXPECT_EQ(v, 0.0f);
    }
    paused.unPause();
    EXPECT_FLOAT_EQ(mixOf(paused, 1, 1000)[0], 0.2f);
}

TEST(AudioMixer, OneShotsSoundBesideTheClipAndTheSumIsLimitedBelowFullScale) {
    AudioPlayback p;
    auto loud = std::make_shared<AudioClip>("loud", 10, 1000);
    loud->setData(std::vector<float>(10, 0.9f));
    p.setClip(loud);
    p.play();
    p.playOneShot(loud, 0.5f);
    std::vector<float> one = mixOf(p, 2, 1000);
    EXPECT_FLOAT_EQ(one[0], 0.9f + 0.45f);
    std::vector<float> all(4, 0.0f);
    AudioLimiter limiter;
    AudioMixer::mixAll(all, 2, 1000, limiter);
    // 1.35 is bent under the ceiling, and stays louder than the threshold it passed.
    EXPECT_LT(all[0], AudioLimiter::kCeiling);
    EXPECT_GT(all[0], AudioLimiter::kThreshold);
    EXPECT_FLOAT_EQ(all[0], AudioLimiter::shape(1.35f));
    EXPECT_FLOAT_EQ(all[1], all[0]);
    // The output's rate differs from the clip's: twice the rate reads each sample twice.
    std::vector<float> slow = mixOf(p, 4, 2000);
    EXPECT_FLOAT_EQ(slow[2], slow[0]);
}
