#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Audio/AudioSettings.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/Sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

constexpr int kBite = 11007;
constexpr int kCoin = 11006;
constexpr int kMusicA = 10000;
constexpr int kMusicB = 10001;

class SoundManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        Engine::Resources::clearCache();
        {
            Engine::AwakeBatch batch;
            m_sound = SoundManager::instance();
            // Both holders are assigned before initialize() and inside the batch's scope; the pool
            // test later finds the effect speakers parented to m_seHolder.
            m_sound->m_bgmHolder = Engine::Ref<Engine::Object>(Engine::Object::create("Bgm", m_sound->object()));
            m_sound->m_seHolder = Engine::Ref<Engine::Object>(Engine::Object::create("SE", m_sound->object()));
            m_sound->initialize();
        }
        // Every sound is a clip of ten seconds at 1000 samples a second.
        Engine::Resources::registerLoader<Engine::AudioClip>([](const std::string& path) {
            return std::make_shared<Engine::AudioClip>(path, 10000, 1000);
        });
    }
    void TearDown() override {
        // The loader is removed before the cache is emptied, so that neither it nor the clips it
        // made carry over into the next test.
        Engine::Resources::registerLoader<Engine::AudioClip>(nullptr);
        Engine::Resources::clearCache();
        EngineFixture::TearDown();
    }
    // Queued service callbacks are drained before each engine step, so a callback waiting at the
    // start of a frame takes effect within that frame. At the default delta, ten frames make one
    // second.
    void frames(int n, float delta = 0.1f) {
        for (int i = 0; i < n; ++i) {
            Engine::ServiceDispatcher::drain();
            Engine::Driver::step(delta);
        }
    }
    void effect(int id) { m_sound->play(true, id, SoundType::SE, 0.0f, 0.0f, false, 3); }
    // Speakers sounding the id.
    int sounding(int id) const {
        // The id alone is not enough: a speaker that was stopped or has lost its clip may still
        // bear it. Volume is left out on purpose of the count, so a muted speaker still counts as
        // sounding, which the effect switch test relies on.
        int count = 0;
        for (const auto& ref : m_sound->seSpeakers())
            if (auto* s = ref.get(); s && s->m_resId == id && s->sound()->isPlaying() && s->sound()->clip()) ++count;
        return count;
    }
    Engine::AudioSource* music() const { return m_sound->bgmSpeakers()[0].get()->sound(); }

    SoundManager* m_sound = nullptr;
};

TEST_F(SoundManagerTest, PoolsAreMadeOnceWithTheirNames) {
    ASSERT_EQ(m_sound->bgmSpeakers().size(), 1u);
    ASSERT_EQ(m_sound->seSpeakers().size(), 20u);
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->object()->name(), "Bgm_Speaker");
    EXPECT_EQ(m_sound->seSpeakers()[19].get()->object()->parent(), m_sound->m_seHolder.get());
    EXPECT_EQ(GameServices::sound(), m_sound);
}

TEST_F(SoundManagerTest, FourCopiesOfAnEffectSoundAndTheFifthReplacesTheOldest) {
    // One frame between starts gives each copy a different playing position, 100 samples apart, so
    // the first of the four leads the last by about 300 samples and can be told as the oldest.
    for (int i = 0; i < 4; ++i) {
        effect(kBite);
        frames(1);
    }
    EXPECT_EQ(sounding(kBite), 4);
    effect(kCoin);  // another id takes a free speaker behind them
    frames(1);
    const Speaker* oldest = m_sound->seSpeakers()[0].get();
    const int oldestSamples = oldest->sound()->timeSamples();
    EXPECT_GT(oldestSamples, m_sound->seSpeakers()[3].get()->sound()->timeSamples());
    // With a limit of 3, four copies may sound together. This fifth request starts at once, while
    // the oldest copy is faded out over 0 s.
    effect(kBite);
    frames(1);  // the fade of 0 s ends at the next tween update
    EXPECT_EQ(sounding(kBite), 4);
    EXPECT_FALSE(oldest->sound()->clip());
    // Speakers 0 to 3 held the first four copies and speaker 4 the other id. The new copy lands in
    // 5 instead of reusing 0, which gives up its clip only when the fade ends.
    EXPECT_EQ(m_sound->seSpeakers()[5].get()->m_resId, kBite);
    EXPECT_EQ(sounding(kCoin), 1);

    // A limit of 1 keeps two copies.
    m_sound->stop(SoundType::SE, 0.0f);
    // Lets the stop finish, so that no earlier copy is counted against the lower limit below.
    frames(1);
    for (int i = 0; i < 3; ++i) {
        m_sound->play(true, kCoin, SoundType::SE, 0.0f, 0.0f, false, 1);
        frames(1);
    }
    // The first two starts stay within the limit of 1, and the third replaces the first, which
    // leaves two.
    EXPECT_EQ(sounding(kCoin), 2);
}

TEST_F(SoundManagerTest, IdZeroAndAFullPoolPlayNothing) {
    effect(0);
    // The ids 11000 to 11019 all differ, so the copy limit never comes into play and twenty
    // requests need twenty speakers.
    for (int i = 0; i < 20; ++i) m_sound->play(true, 11000 + i, SoundType::SE, 0.0f, 0.0f, true, 3);
    frames(1);
    m_sound->play(true, 11024, SoundType::SE, 0.0f, 0.0f, false, 3);
    // 11024 is outside the range used above, so its absence shows that no playing sound was thrown
    // out to make room for it.
    for (const auto& ref : m_sound->seSpeakers()) EXPECT_NE(ref.get()->m_resId, 11024);
}

TEST_F(SoundManagerTest, MusicFadesOutInRealTimeThenTheNextStartsAtTheSwitchsVolume) {
    m_sound->play(true, kMusicA, SoundType::Bgm, 2.0f, 0.0f, true, 3);
    frames(1);
    EXPECT_TRUE(music()->isPlaying());
    // The 2 s fade applies to music that is already playing. Nothing was playing before this
    // request, so the track is at full volume after a single frame.
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
    Engine::Time::setTimeScale(0.0f);  // paused game: the fade still runs
    m_sound->play(true, kMusicB, SoundType::Bgm, 2.0f, 0.0f, true, 3);
    // Ten frames are one second, half of the fade: the volume must lie strictly between 0 and 1,
    // and the speaker must still carry the old id.
    frames(10);
    EXPECT_GT(music()->volume(), 0.0f);
    EXPECT_LT(music()->volume(), 1.0f);
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->m_resId, kMusicA);
    // That makes 2.1 s in all, just past the fade. The speaker takes the new id only once the old
    // track has gone silent.
    frames(11);
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->m_resId, kMusicB);
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f);

    // With the music switch off the next one starts silent; a paused speaker takes it at once.
    m_sound->setActiveBgm(false);
    // No frame is stepped in between, so the switch must act on the playing speaker directly.
    EXPECT_FLOAT_EQ(music()->volume(), 0.0f);
    m_sound->pause(SoundType::Bgm);
    m_sound->play(true, kMusicA, SoundType::Bgm, 2.0f, 0.0f, true, 3);
    // The request again asks for a 2 s fade, but no frame follows it, so the new id can only be
    // here if a paused speaker skips the fade.
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->m_resId, kMusicA);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), 0.0f);
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(SoundManagerTest, TheEffectSwitchMutesWithoutStopping) {
    GameServices::setActiveSE(false);
    effect(kBite);
    frames(1);
    // Muting works through the volume alone. The copy keeps playing, which is why switching
    // effects back on restores it without another play().
    EXPECT_EQ(sounding(kBite), 1);
    EXPECT_FLOAT_EQ(m_sound->seSpeakers()[0].get()->sound()->volume(), 0.0f);
    GameServices::setActiveSE(true);
    EXPECT_FLOAT_EQ(m_sound->seSpeakers()[0].get()->sound()->volume(), 1.0f);
}

TEST_F(SoundManagerTest, EverythingPausesWhileAnAdShows) {
    Engine::AdNetwork::instance().reset();
    // The reachability is forced so that the outcome does not depend on the network of the machine
    // running the test.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    auto* ads = GameAdsManager::instance();
    ads->initialize(false);
    frames(3);
    m_sound->play(true, kMusicA, SoundType::Bgm, 0.0f, 0.0f, true, 3);
    effect(kBite);
    frames(1);
    std::vector<bool> answers;
    ads->showAds(eAdsSystem::AquariumFeed, [&](bool ok) {
        answers.push_back(ok);
        // The answer comes after the sound is back.
        EXPECT_TRUE(music()->isPlaying());
    });
    // Read straight after showAds(), before any frame, so the pause has to happen inside that call
    // and not at a later update.
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_EQ(sounding(kBite), 0);
    frames(2);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(music()->isPlaying());
    Engine::Network::clearOverride();
    Engine::AdNetwork::instance().reset();
}

// The game flow as far as the music cares: the game type and the match room.
class MusicFlow : public IGameFlow {
public:
    // Apart from the game type and the room, the members answer null or false or do nothing.
    IFishingGame* currentFishingGame() override { return nullptr; }
    eGameType gameType() const override { return type; }
    bool canAddtionalMove() const override { return false; }
    void setCanAddtionalMove(bool) override {}
    IMainPanelUI* currentSceneUI(std::string_view) override { return nullptr; }
    IChestNotificator* currentChestNotificator() override { return nullptr; }
    Engine::Object* popPool(std::string_view) override { return nullptr; }
    void pushPool(Engine::Object*) override {}
    std::optional<PVPRoomPlayers> localPVPRoom() override { return room; }
    ISingleGame* currentSingleGame() override { return nullptr; }
    void keepSingleGamePlace() override {}
    void startFlowRoutine(Engine::Routine) override {}

    eGameType type = eGameType::None;
    std::optional<PVPRoomPlayers> room;
};

class SoundDeviceTest : public SoundManagerTest {
protected:
    void SetUp() override {
        // The store has to be open before the player model is initialized, and TearDown() closes
        // it last, in the reverse order.
        m_store = std::make_unique<StoreFixture>();
        m_store->open();
        SoundManagerTest::SetUp();
        User::instance().initialize();
    }
    void TearDown() override {
        SoundManagerTest::TearDown();
        m_store.reset();
    }
    // A fresh store for the player model this test reads.
    struct StoreFixture : TestSupport::SaveStoreFixture {
        void open() { SetUp(); }
        ~StoreFixture() override { TearDown(); }
        // gtest leaves TestBody() pure virtual, so an empty one is needed to create this fixture
        // as an ordinary object held by another test.
        void TestBody() override {}
    };
    int playingMusic() const { return m_sound->bgmSpeakers()[0].get()->m_resId; }
    void changeDevice() {
        Engine::AudioSettings::raiseConfigurationChanged(true);
        frames(25);  // the fade of 2 s
    }

    std::unique_ptr<StoreFixture> m_store;
    MusicFlow m_flow;
    // Declared after m_flow because it takes its address. Members are destroyed in reverse order,
    // so the flow outlives its registration.
    ScopedService<IGameFlow> m_installedFlow{&m_flow};
};

TEST_F(SoundDeviceTest, ADeviceChangeReplaysTheMusicOfTheCurrentGameOnly) {
    m_sound->play(true, 10002, SoundType::Bgm, 0.0f, 0.0f, true, 3);
    frames(1);
    struct Case {
        eGameType type;
        int eventMap;
        std::optional<PVPRoomPlayers> room;
        int music;
    };
    // The order matters, because the music carries over from case to case. The first three expect
    // the track started above to be left alone, so they must come before the cases that change it.
    const Case cases[] = {{eGameType::None, 0, std::nullopt, 10002},
                          {eGameType::PVP, 0, std::nullopt, 10002},                             // no room
                          {eGameType::SingleEventMap, 0, std::nullopt, 10002},                  // no event map
                          {eGameType::PVP, 0, PVPRoomPlayers{"a", "b", 1}, 10006},
                          {eGameType::SingleEventMap, 2, std::nullopt, 10005},
                          {eGameType::Single, 0, std::nullopt, 10000}};
    for (const auto& c : cases) {
        m_flow.type = c.type;
        m_flow.room = c.room;
        User::instance().userEventMap().curEventMapId = c.eventMap;
        changeDevice();
        EXPECT_EQ(playingMusic(), c.music) << static_cast<int>(c.type);
    }
    // A change that keeps the device does nothing.
    m_sound->play(true, 10002, SoundType::Bgm, 0.0f, 0.0f, true, 3);
    frames(1);
    // The flow is still set to Single from the last case, which would bring back 10000 if this
    // event were acted on. Staying at 10002 shows that it is ignored.
    Engine::AudioSettings::raiseConfigurationChanged(false);
    frames(25);
    EXPECT_EQ(playingMusic(), 10002);
}

TEST_F(SoundManagerTest, APlaylistPlaysItsIdsInTurnUntilAnotherMusicStopsIt) {
    m_sound->playBgmList({kMusicA, kMusicB});
    frames(1);
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->m_resId, kMusicA);
    // With the frame above this makes 10.2 s, just longer than one clip, so the list has moved on
    // exactly once.
    frames(101);  // ten seconds: the clip has ended
    EXPECT_EQ(m_sound->bgmSpeakers()[0].get()->m_resId, kMusicB);
    EXPECT_TRUE(m_sound->isPlayingBgmList());
    m_sound->play(true, 10002, SoundType::Bgm, 0.0f, 0.0f, true, 3);
    frames(1);
    EXPECT_FALSE(m_sound->isPlayingBgmList());
}

}  // namespace
