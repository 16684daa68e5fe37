/*
 * Drives a sound manager that has one music source and three effect sources, then reads the state
 * of those sources back. Clips come from a loader that invents them from the id in the path and
 * counts its calls, so caching and failed loads can be checked without sound files. The fixture
 * assigns the sources by hand and registers the loader only afterwards. Most checks need no
 * frames, since the manager acts on its sources within the call.
 */
#include <gtest/gtest.h>

#include "Corvex/Sound/SoundManager.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "tests/support/EngineFixture.h"

using Engine::AudioClip;
using Engine::AudioSource;

namespace {

// Supplies the two answers the manager asks of a game: id 7 maps to "Sound/7", and ids from 100 up
// loop. As music, 100 therefore loops while 5 is a one-shot.
class TestSoundManager : public Corvex::SoundManager<TestSoundManager> {
protected:
    std::string getResPath(int soundId) override { return "Sound/" + std::to_string(soundId); }
    bool isLoop(int soundId) override { return soundId >= 100; }
};

class SoundManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A clip left in the cache by an earlier test would not reach the loader again, and the
        // load count would be too low.
        Engine::Resources::clearCache();
        m_loads = 0;
        {
            // The batch holds back the awakes until its block ends, so the manager wakes with its
            // sources already assigned.
            Engine::AwakeBatch batch;
            build();
        }
        // After the sources: their first awake installs the engine's own clip loader.
        registerClips();
    }
    void build() {
        Engine::Object* root = Engine::Object::create("SoundManager");
        m_manager = root->addComponent<TestSoundManager>();
        m_bgm = Engine::Object::create("Bgm", root)->addComponent<AudioSource>();
        // A volume other than full lets the pause test tell a restored value from a default one.
        m_bgm->setVolume(0.7f);
        m_manager->m_bgm = m_bgm;
        for (int i = 0; i < 3; ++i) {
            m_effects.push_back(Engine::Object::create("Effect" + std::to_string(i), root)->addComponent<AudioSource>());
            m_manager->m_effects.emplace_back(m_effects.back());
        }
    }
    void registerClips() {
        // Ids below 1000 exist, as clips of two seconds named after their id.
        Engine::Resources::registerLoader<AudioClip>([this](const std::string& path) -> std::shared_ptr<AudioClip> {
            ++m_loads;
            // The id is the number after the slash: "Sound/5000" gives 5000, which the next line
            // answers with null as a failed load.
            const int id = std::stoi(path.substr(path.find('/') + 1));
            return id < 1000 ? std::make_shared<AudioClip>(std::to_string(id), 88200, 44100) : nullptr;
        });
    }
    void TearDown() override {
        // The loader captured this fixture, so it has to be removed before the fixture is
        // destroyed.
        Engine::Resources::registerLoader<AudioClip>(nullptr);
        Engine::Resources::clearCache();
        EngineFixture::TearDown();
    }

    TestSoundManager* m_manager = nullptr;
    AudioSource* m_bgm = nullptr;
    std::vector<AudioSource*> m_effects;
    int m_loads = 0;
};

}  // namespace

TEST_F(SoundManagerTest, MusicPlaysOnceAndTheCurrentIdDoesNotRestart) {
    m_manager->playBgm(100);
    EXPECT_EQ(m_manager->playBgmId(), 100);
    ASSERT_TRUE(m_bgm->clip());
    EXPECT_EQ(m_bgm->clip()->name(), "100");
    EXPECT_TRUE(m_bgm->isPlaying());
    Engine::Driver::run(30);
    // The position has to be above zero first; otherwise the comparison after the second
    // playBgm(100) would also hold for a restarted clip.
    const int position = m_bgm->timeSamples();
    EXPECT_GT(position, 0);
    m_manager->playBgm(100);
    EXPECT_EQ(m_bgm->timeSamples(), position) << "not restarted";

    // A music id that does not loop plays as a one-shot on the stopped source.
    m_manager->playBgm(5);
    EXPECT_EQ(m_manager->playBgmId(), 5);
    EXPECT_EQ(m_bgm->playback().oneShotCount(), 1);
    // Id 0 is no music: the call leaves the current id at 5.
    m_manager->playBgm(0);
    EXPECT_EQ(m_manager->playBgmId(), 5);
}

TEST_F(SoundManagerTest, EffectsTakeFreeSourcesAndWarnWhenAllAreBusy) {
    // Each loop takes one source in order, so ids 1, 2 and 3 fill all three.
    for (int id : {1, 2, 3}) m_manager->playLoop(id);
    EXPECT_TRUE(m_manager->isAllPlayingEffects());
    Engine::LogCapture log;
    m_manager->playOneShot(4);
    // The text is matched exactly as the manager logs it, spelling included.
    EXPECT_EQ(log.count("Effect sound is all plyaing!"), 1);
    for (auto* e : m_effects) EXPECT_EQ(e->playback().oneShotCount(), 0);

    m_manager->stopLoop(2);
    EXPECT_FALSE(m_manager->isPlayingLoop(2));
    EXPECT_FALSE(m_manager->isAllPlayingEffects());
    m_manager->playOneShot(4);
    // Id 2 had the second source, so index 1 is the only free one. It must also have lost its loop
    // flag, or the one-shot would sit on a source still marked as looping.
    EXPECT_EQ(m_effects[1]->playback().oneShotCount(), 1) << "the freed source takes the effect";
    EXPECT_FALSE(m_effects[1]->loop());
}

TEST_F(SoundManagerTest, LoopingTwiceUsesOneSourceAndEffectClipsAreCached) {
    m_manager->playLoop(7);
    m_manager->playLoop(7);
    EXPECT_TRUE(m_manager->isPlayingLoop(7));
    EXPECT_TRUE(m_effects[0]->loop());
    EXPECT_FALSE(m_effects[1]->isPlaying());
    m_manager->playOneShot(7);
    m_manager->playOneShot(7);
    // Two loop requests and two one-shots for id 7 add up to a single load.
    EXPECT_EQ(m_loads, 1) << "effect clips come from the cache";

    Engine::LogCapture log;
    m_manager->playOneShot(5000);
    EXPECT_TRUE(log.contains("Failed load audio clip Sound/5000"));
}

TEST_F(SoundManagerTest, PausingMusicKeepsTheVolumeToRestore) {
    m_manager->playBgm(100);
    m_manager->setPauseBgm(true);
    EXPECT_EQ(m_bgm->volume(), 0.0f);
    EXPECT_TRUE(m_bgm->isPlaying()) << "the music runs on silently";
    // The second pause comes when the volume is already 0. It must not store that 0 as the value
    // to restore, or the music would stay silent after resuming.
    m_manager->setPauseBgm(true);
    m_manager->setPauseBgm(false);
    EXPECT_FLOAT_EQ(m_bgm->volume(), 0.7f);
    EXPECT_FALSE(m_manager->isPauseBgm());
}

TEST_F(SoundManagerTest, PausedEffectsResumeAndNothingNewStarts) {
    m_manager->playLoop(8);
    m_manager->setPauseEffect(true);
    EXPECT_FALSE(m_effects[0]->isPlaying());
    // Requests made during the pause are dropped: loop 10 does not start, although two sources
    // were never used.
    m_manager->playOneShot(9);
    m_manager->playLoop(10);
    EXPECT_FALSE(m_manager->isPlayingLoop(10));
    m_manager->setPauseEffect(false);
    EXPECT_TRUE(m_effects[0]->isPlaying());
    EXPECT_TRUE(m_manager->isPlayingLoop(8));
}

TEST_F(SoundManagerTest, PlayingEffectNames) {
    struct Case {
        // The comma goes with the position of a source, not with the number of names: a playing
        // source that is not the last writes its name and a comma. So {11, 0, 0} gives "11," and
        // {0, 0, 13} gives "13".
        std::vector<int> loopOn;  // source index -> id, 0 = idle
        std::string names;
    };
    const std::vector<Case> cases{{{11, 0, 13}, "11,13"}, {{11, 0, 0}, "11,"}, {{0, 0, 13}, "13"}, {{0, 0, 0}, ""}};
    for (const Case& c : cases) {
        for (size_t i = 0; i < m_effects.size(); ++i) {
            // Stopping first clears what the previous case left playing, since all cases share the
            // same sources.
            m_effects[i]->stop();
            m_effects[i]->setClip(c.loopOn[i] ? m_manager->getEffectClip(c.loopOn[i]) : nullptr);
            if (c.loopOn[i]) m_effects[i]->play();
        }
        EXPECT_EQ(m_manager->getPlayingEffectNames(), c.names);
    }
}

TEST_F(SoundManagerTest, DisposeStopsEverythingAndForgets) {
    m_manager->playBgm(100);
    m_manager->playLoop(3);
    m_manager->Dispose();
    EXPECT_EQ(m_manager->playBgmId(), 0);
    EXPECT_FALSE(m_bgm->isPlaying());
    EXPECT_FALSE(m_effects[0]->isPlaying());
    EXPECT_FALSE(m_manager->isPlayingLoop(3));
    // Dispose() put the current id back to 0. Were it still 100, this call would count as a repeat
    // and start nothing.
    m_manager->playBgm(100);
    EXPECT_TRUE(m_bgm->isPlaying()) << "the same id plays again after a dispose";
}
