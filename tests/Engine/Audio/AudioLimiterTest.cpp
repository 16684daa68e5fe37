// The speakers' mix never clips: twenty seconds of loud music with effects firing over it, as a frame loop
// mixes them, stay under full scale and stay loud; a quiet sound alone passes as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioLimiter.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioPlayback.h"

using namespace Engine;

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerTick = kRate / 60;  // one game frame of sound

// Stereo: a chord of three tones, each ear a little apart, peaking near full scale.
std::shared_ptr<AudioClip> loudMusic() {
    const int n = kRate * 2;
    std::vector<float> data(static_cast<size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double chord = std::sin(2 * std::numbers::pi * 220.0 * t) + std::sin(2 * std::numbers::pi * 277.2 * t) +
                             std::sin(2 * std::numbers::pi * 329.6 * t);
        data[static_cast<size_t>(i) * 2] = static_cast<float>(0.26 * chord);
        data[static_cast<size_t>(i) * 2 + 1] = static_cast<float>(0.24 * chord);
    }
    auto clip = std::make_shared<AudioClip>("music", n, kRate, 2);
    clip->setData(std::move(data));
    return clip;
}

// Mono: a decaying tone of `seconds`, starting at `peak`.
std::shared_ptr<AudioClip> effect(double hz, double seconds, float peak) {
    const int n = static_cast<int>(kRate * seconds);
    std::vector<float> data(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        data[static_cast<size_t>(i)] = static_cast<float>(peak * std::exp(-3.0 * t / seconds) * std::sin(2 * std::numbers::pi * hz * t));
    }
    auto clip = std::make_shared<AudioClip>("effect", n, kRate);
    clip->setData(std::move(data));
    return clip;
}

struct Loudness {
    long clipped = 0;  // samples at or past full scale
    float peak = 0.0f;
    double sumSquares = 0.0;
    long samples = 0;
    void add(const float* s, int n) {
        for (int i = 0; i < n; ++i) {
            const float a = std::fabs(s[i]);
            if (a >= 1.0f) ++clipped;
            peak = std::max(peak, a);
            sumSquares += static_cast<double>(s[i]) * s[i];
        }
        samples += n;
    }
    double rms() const { return samples ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0.0; }
};

}  // namespace

TEST(AudioLimiter, LoudMusicWithEffectsNeverClipsOverTwentySeconds) {
    AudioPlayback music, sfxA, sfxB;
    music.setClip(loudMusic());
    music.setLoop(true);
    music.play();
    const std::shared_ptr<AudioClip> effects[] = {effect(880.0, 0.4, 0.7f), effect(523.0, 0.7, 0.6f),
                                                   effect(1320.0, 0.25, 0.7f), effect(660.0, 1.0, 0.5f)};

    AudioLimiter limiter;
    Loudness raw, limited;
    std::vector<float> sum(static_cast<size_t>(kFramesPerTick) * 2);
    std::vector<float> out(static_cast<size_t>(kFramesPerTick) * 2);
    for (int tick = 0; tick < 60 * 20; ++tick) {
        // Effects over the music, several at once: a catch, a splash, a coin, a button.
        if (tick % 29 == 0) sfxA.playOneShot(effects[(tick / 29) % 4]);
        if (tick % 37 == 5) sfxB.playOneShot(effects[(tick / 37 + 1) % 4], 1.0f);
        if (tick % 53 == 9) sfxA.playOneShot(effects[2], 0.8f);
        std::fill(sum.begin(), sum.end(), 0.0f);
        AudioMixer::sumAll(sum.data(), kFramesPerTick, kRate);
        raw.add(sum.data(), static_cast<int>(sum.size()));
        std::fill(out.begin(), out.end(), 0.0f);
        AudioMixer::mixAll(out, kFramesPerTick, kRate, limiter);
        limited.add(out.data(), static_cast<int>(out.size()));
        AudioPlayback::advanceAll(1.0f / 60.0f);
    }
    // The plain sum clips thousands of times; the limited mix not once, and keeps under the ceiling.
    EXPECT_GT(raw.clipped, 2000);
    EXPECT_EQ(limited.clipped, 0);
    EXPECT_LE(limited.peak, AudioLimiter::kCeiling);
    // It is bent, not turned down: most of the loudness is still there.
    EXPECT_GT(limited.rms(), 0.7 * raw.rms());
    EXPECT_GT(limited.peak, 0.9f);
}

TEST(AudioLimiter, AQuietClipPassesUnchangedAndTheGainComesBackAfterAPeak) {
    AudioPlayback quiet;
    auto tone = effect(440.0, 1.0, 0.5f);
    quiet.setClip(tone);
    quiet.play();
    AudioLimiter limiter;
    std::vector<float> alone(static_cast<size_t>(kFramesPerTick) * 2), through(alone.size());
    float worst = 0.0f, loudest = 0.0f;
    for (int tick = 0; tick < 60; ++tick) {
        std::fill(alone.begin(), alone.end(), 0.0f);
        AudioMixer::mix(quiet, alone.data(), kFramesPerTick, kRate);
        std::fill(through.begin(), through.end(), 0.0f);
        AudioMixer::mixAll(through, kFramesPerTick, kRate, limiter);
        for (size_t i = 0; i < alone.size(); ++i) {
            worst = std::max(worst, std::fabs(through[i] - alone[i]));
            loudest = std::max(loudest, std::fabs(alone[i]));
        }
        AudioPlayback::advanceAll(1.0f / 60.0f);
    }
    EXPECT_GT(loudest, 0.45f);  // the clip really sounded
    EXPECT_LT(worst, 1e-6f);
    EXPECT_EQ(limiter.gain(), 1.0f);

    // A peak pulls the gain down at once; quiet afterwards brings it back within a second.
    std::vector<float> burst = {1.5f, -1.5f, 0.2f, 0.2f};
    limiter.process(burst.data(), 2, kRate);
    EXPECT_LT(std::fabs(burst[0]), AudioLimiter::kCeiling);
    EXPECT_FLOAT_EQ(burst[1], -burst[0]);  // both ears take the same gain
    EXPECT_LT(limiter.gain(), 0.7f);
    std::vector<float> hush(static_cast<size_t>(kRate) * 2, 0.1f);
    limiter.process(hush.data(), kRate, kRate);
    EXPECT_GT(limiter.gain(), 0.999f);
    EXPECT_NEAR(hush.back(), 0.1f, 1e-3f);
}

TEST(AudioLimiter, TheKneeIsSmoothAndASampleThatIsNotANumberIsSilence) {
    // Unchanged up to the threshold, rising all the way, under the ceiling however loud.
    EXPECT_EQ(AudioLimiter::shape(0.3f), 0.3f);
    EXPECT_EQ(AudioLimiter::shape(AudioLimiter::kThreshold), AudioLimiter::kThreshold);
    float last = 0.0f;
    for (float level = 0.0f; level < 20.0f; level += 0.01f) {
        const float v = AudioLimiter::shape(level);
        EXPECT_GE(v, last) << level;
        EXPECT_LT(v, 1.0f) << level;
        last = v;
    }
    EXPECT_NEAR(AudioLimiter::shape(AudioLimiter::kThreshold + 1e-3f), AudioLimiter::kThreshold + 1e-3f, 1e-5f);
    EXPECT_LE(AudioLimiter::shape(1e30f), AudioLimiter::kCeiling);

    AudioLimiter limiter;
    std::vector<float> bad = {std::numeric_limits<float>::quiet_NaN(), 0.25f, std::numeric_limits<float>::infinity(),
                              0.25f};
    limiter.process(bad.data(), 2, kRate);
    EXPECT_EQ(bad[0], 0.0f);
    EXPECT_EQ(bad[2], 0.0f);
    EXPECT_EQ(bad[1], 0.25f);
    EXPECT_EQ(bad[3], 0.25f);
    EXPECT_EQ(limiter.gain(), 1.0f);
}
