/*
 * Runs the audio output on SDL's dummy driver and on a driver name that does not exist, then reads
 * small handmade WAV files back as float samples. The driver is picked through an environment
 * variable, so each device test sets it before open().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The variable belongs to the whole process, so it is removed after each test, even one that a
// failed ASSERT ended early.
class AudioOutputTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        TestSupport::EngineFixture::TearDown();
    }
};

}  // namespace

TEST_F(AudioOutputTest, WithADeviceEachFrameQueuesItsMixAndPauseHoldsTheDevice) {
    // SDL's dummy driver: a device that needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput out;
    ASSERT_TRUE(out.open());
    AudioPlayback p;
    // One second of sound at the device's own rate, looped below so that the source cannot run out
    // while frames are queued.
    auto clip = std::make_shared<AudioClip>("tone", out.rate(), out.rate());
    clip->setData(std::vector<float>(static_cast<size_t>(out.rate()), 0.25f));
    p.setClip(clip);
    p.setLoop(true);
    p.play();
    out.queueMix(0.1f);
    // A tenth of a second of this frame plus the lead that keeps the device fed.
    EXPECT_GT(out.queuedSeconds(), 0.09);
    EXPECT_LT(out.queuedSeconds(), 0.2);
    Application::setPaused(true);
    out.queueMix(0.0f);
    // Read after the empty mix, so the comparison below covers only the frame that Driver::step
    // runs while paused.
    double held = out.queuedSeconds();
    Driver::step(1.0f / 60.0f);  // the frame hook queues this frame's mix too
    EXPECT_GE(out.queuedSeconds(), held);
    Application::setPaused(false);
    out.close();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.queuedSeconds(), 0.0);
}

TEST_F(AudioOutputTest, WithoutADeviceSoundStaysVirtual) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput out;
    EXPECT_FALSE(out.open());
    EXPECT_FALSE(out.isOpen());
    out.queueMix(0.5f);  // nothing to do, nothing breaks
    AudioPlayback p;
    p.setClip(std::make_shared<AudioClip>("c", 100, 100));
    p.play();
    // The position moves without a device: 0.5 s at 100 samples a second is sample 50.
    p.advance(0.5f);
    EXPECT_EQ(p.timeSamples(), 50);
}

TEST(AudioClipSamples, WavFilesGiveTheirSamplesAndAShortDataChunkTheSamplesItHolds) {
    std::string dir = TestSupport::makeTempDir("wav");
    // Builds a 44-byte header and two 16-bit mono samples. `declared` only changes the sizes the
    // header claims, never the four bytes that follow.
    auto wav = [](int16_t a, int16_t b, uint32_t declared) {
        std::string f = "RIFF";
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>(v >> (8 * i))); };
        auto u16 = [&](uint16_t v) { f.push_back(static_cast<char>(v)); f.push_back(static_cast<char>(v >> 8)); };
        u32(36 + declared);
        f += "WAVEfmt ";
        u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
        f += "data";
        u32(declared);
        u16(static_cast<uint16_t>(a));
        u16(static_cast<uint16_t>(b));
        return f;
    };
    std::ofstream(dir + "/ok.wav", std::ios::binary) << wav(16384, -32768, 4);
    std::ofstream(dir + "/short.wav", std::ios::binary) << wav(1, 2, 400);
    auto ok = AudioClip::fromWavFile(dir + "/ok.wav");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->data().size(), 2u);
    // 16-bit values are scaled by 32768: 16384 gives 0.5 and -32768 gives -1.
    EXPECT_FLOAT_EQ(ok->data()[0], 0.5f);
    EXPECT_FLOAT_EQ(ok->data()[1], -1.0f);
    auto shortClip = AudioClip::fromWavFile(dir + "/short.wav");
    // It claims 200 samples and holds 2: the clip is what is there.
    ASSERT_TRUE(shortClip);
    ASSERT_TRUE(shortClip->hasData());
    EXPECT_EQ(shortClip->samples(), 2);
}
