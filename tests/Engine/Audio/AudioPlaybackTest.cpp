/*
 * Moves playback positions by hand through advance(), with no device, and checks looping, pausing,
 * one-shots and the list of live sources. The remaining tests cover configuration listeners, WAV
 * parsing and loading clips by resource name. Live sources and the resource folder are shared by
 * the whole process, so the tests compare against or restore the value they found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Audio/AudioSettings.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Resources/Resources.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// One second of sound at 1000 samples a second keeps the numbers readable.
std::shared_ptr<AudioClip> oneSecond() { return std::make_shared<AudioClip>("wave", 1000, 1000); }

}  // namespace

TEST(AudioPlayback, LoopingSourceWrapsItsSamplePosition) {
    AudioPlayback source;
    source.setClip(oneSecond());
    source.setLoop(true);
    source.play();
    // 1400 samples into a 1000-sample loop is sample 400. The further ten seconds are ten whole
    // loops and land on the same place; the tolerance of 1 absorbs rounding of the repeated 0.2f
    // steps.
    for (int i = 0; i < 7; ++i) source.advance(0.2f);  // 1.4 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.timeSamples(), 400, 1);
    source.advance(10.0f);
    EXPECT_NEAR(source.timeSamples(), 400, 1);
}

TEST(AudioPlayback, LoopingBackwardsStaysInsideTheClip) {
    // Played backwards, a step smaller than a sample from the start wraps to the end, never one past it.
    for (float step : {1e-20f, 1e-9f, 0.25f, 1.0f}) {
        SCOPED_TRACE(step);
        AudioPlayback source;
        source.setClip(oneSecond());
        source.setLoop(true);
        source.setPitch(-1.0f);
        source.play();
        for (int i = 0; i < 5; ++i) {
            // The smallest step moves back 1e-17 of a sample, and 1000 minus that rounds to
            // exactly 1000 in floating point, one past the last index, 999. The 1.0 step is a
            // whole loop and comes back to the start.
            source.advance(step);
            EXPECT_GE(source.timeSamples(), 0);
            EXPECT_LT(source.timeSamples(), 1000);
        }
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST(AudioPlayback, NonLoopingSourceStopsAtTheEnd) {
    AudioPlayback source;
    source.setClip(oneSecond());
    source.play();
    source.advance(0.75f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 750);
    // 750 + 300 passes the end at 1000, so the source stops and rewinds to 0 instead of staying on
    // the last sample.
    source.advance(0.3f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    source.advance(1.0f);
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST(AudioPlayback, PauseHoldsThePositionAndStopRewinds) {
    AudioPlayback source;
    source.setClip(oneSecond());
    source.play();
    source.advance(0.25f);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Time spent paused does not count: the position stays at 250, and the next quarter second
    // after unPause() leads to 500.
    source.advance(0.5f);
    EXPECT_EQ(source.timeSamples(), 250);
    source.unPause();
    source.advance(0.25f);
    EXPECT_EQ(source.timeSamples(), 500);
    source.play();  // starts over
    EXPECT_EQ(source.timeSamples(), 0);
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    // Volume is clamped to 1 at the top, and mute brings the effective volume to zero whatever
    // volume is set.
    source.setVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.setMute(true);
    EXPECT_EQ(source.effectiveVolume(), 0.0f);
}

TEST(AudioPlayback, OneShotsPlayBesideTheClipUntilTheyEnd) {
    AudioPlayback source;
    // 100 samples at 1000 a second last 0.1 s: still sounding after 0.05 s, gone after 0.11 s. A
    // one-shot alone makes isPlaying() true, although no clip is set.
    source.playOneShot(std::make_shared<AudioClip>("blip", 100, 1000));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), nullptr);
    source.advance(0.05f);
    EXPECT_EQ(source.oneShotCount(), 1);
    source.advance(0.06f);
    EXPECT_FALSE(source.isPlaying());
    // Without a clip, play does nothing.
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioPlayback, AdvanceAllMovesEveryLiveSource) {
    // Counts are taken relative to this value, so sources alive elsewhere in the process do not
    // matter. The inner block ends the lives of both sources, which must take them off the list
    // that advanceAll() walks.
    int before = AudioPlayback::liveCount();
    {
        AudioPlayback a, b;
        a.setClip(oneSecond());
        b.setClip(oneSecond());
        a.play();
        b.play();
        EXPECT_EQ(AudioPlayback::liveCount(), before + 2);
        AudioPlayback::advanceAll(0.5f);
        EXPECT_EQ(a.timeSamples(), 500);
        EXPECT_EQ(b.timeSamples(), 500);
    }
    EXPECT_EQ(AudioPlayback::liveCount(), before);
}

TEST(AudioSettings, ConfigurationChangeReachesListenersWithTheDeviceFlag) {
    int calls = 0;
    bool lastFlag = false;
    int id = AudioSettings::addConfigurationChangedListener([&](bool changed) {
        ++calls;
        lastFlag = changed;
    });
    AudioSettings::raiseConfigurationChanged(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lastFlag);
    // The listener captures locals by reference, so it has to be removed before they go out of
    // scope. The second raise shows that it is no longer called.
    AudioSettings::removeConfigurationChangedListener(id);
    AudioSettings::raiseConfigurationChanged(false);
    EXPECT_EQ(calls, 1);
}

TEST(AudioClip, WavHeaderGivesLengthAndRateAndDamagedFilesAreRefused) {
    std::string dir = TestSupport::makeTempDir("audioclip");
    // `written` bytes of samples follow a header that claims `dataBytes` (a cut or damaged file when fewer).
    auto writeWav = [](const std::string& path, uint16_t channels, uint32_t rate, uint32_t dataBytes,
                       uint32_t written = UINT32_MAX) {
        std::ofstream out(path, std::ios::binary);
        // WAV numbers are little-endian, so the bytes are written lowest first, independent of the
        // host's byte order.
        auto le32 = [&](uint32_t v) { out.put(char(v & 255)).put(char(v >> 8 & 255)).put(char(v >> 16 & 255)).put(char(v >> 24)); };
        auto le16 = [&](uint16_t v) { out.put(char(v & 255)).put(char(v >> 8)); };
        out << "RIFF";
        // The sum is unsigned 32-bit and wraps: for a claim of 0xFFFFFFF0 the RIFF size becomes
        // 20, while the data chunk below still states the full claim.
        le32(36 + dataBytes);
        out << "WAVEfmt ";
        le32(16);
        le16(1);
        le16(channels);
        le32(rate);
        le32(rate * channels * 2);
        le16(static_cast<uint16_t>(channels * 2));
        le16(16);
        out << "data";
        le32(dataBytes);
        // By default `written` is the largest 32-bit value, so the minimum is the whole claimed
        // length. The stream closes when the lambda returns, so the file is complete before it is
        // measured or read.
        out << std::string(std::min(dataBytes, written), '\0');
    };
    writeWav(dir + "/sea.wav", 2, 22050, 22050 * 2 * 2);
    std::shared_ptr<AudioClip> clip = AudioClip::fromWavFile(dir + "/sea.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "sea");
    // samples() counts per channel: 88200 bytes / (2 channels * 2 bytes) = 22050, which is one
    // second at this rate.
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 1.0f, 1e-6f);

    // A 50-byte file claiming four gigabytes of samples is the six bytes it holds.
    {
        LogCapture cut;
        writeWav(dir + "/cut.wav", 1, 8000, 0xFFFFFFF0u, 6);
        ASSERT_EQ(std::filesystem::file_size(dir + "/cut.wav"), 50u);
        std::shared_ptr<AudioClip> short_ = AudioClip::fromWavFile(dir + "/cut.wav");
        ASSERT_TRUE(short_);
        // Six bytes of 16-bit mono are three samples. A cut file still yields a clip, with one
        // warning rather than an error.
        EXPECT_EQ(short_->samples(), 3);
        EXPECT_EQ(cut.count(LogType::Warning), 1);
    }

    std::ofstream(dir + "/bad.wav") << "RIFX nonsense";
    LogCapture cap;
    EXPECT_FALSE(AudioClip::fromWavFile(dir + "/bad.wav"));
    EXPECT_FALSE(AudioClip::fromWavFile(dir + "/missing.wav"));
    // A wrong signature and a missing file each return null and log one error.
    EXPECT_EQ(cap.count(LogType::Error), 2);
}

TEST(AudioClipLoader, ClipsComeFromWavFilesInTheResourceFolder) {
    std::string before = Paths::resourceDir();
    std::string dir = TestSupport::makeTempDir("sounds");
    // An output stream does not create folders, so the subfolder must exist before the file is
    // opened.
    std::filesystem::create_directories(dir + "/Sound");
    {
        std::ofstream out(dir + "/Sound/11001.wav", std::ios::binary);
        // Little-endian fields: 0x40, 0x1F is 8000 Hz and 0x80, 0x3E is 16000 bytes a second. The
        // data chunk's 8 bytes make four 16-bit samples.
        const unsigned char header[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                        16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
                                        'd', 'a', 't', 'a', 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    Paths::setResourceDir(dir);
    AudioClipLoader::install();
    // The name is relative to the resource folder and has no extension; the clip is named after
    // its last part.
    std::shared_ptr<AudioClip> clip = Resources::load<AudioClip>("Sound/11001");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "11001");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 4);
    Paths::setResourceDir(before);
}
