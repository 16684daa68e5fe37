/*
 * Takes pooled effects out, steps the engine frame by frame and watches the pool's count of taken
 * objects fall back to zero when an effect returns itself. The fixture registers the scene and the
 * templates first and creates the pools from them afterwards, and tests then pop components by the
 * last part of the template path. The time scale is the main lever: at zero a common effect stops
 * ageing, while the coin carries on. The radar label case differs, as it steps no frames and
 * checks only texts and colours.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Text.h"
#include "Scripts/Effect/CommonEffect.h"
#include "Scripts/Effect/GoldCollectEffect.h"
#include "Scripts/Effect/UIFishInfoEffect.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Content/Templates/Effect/EffectTemplates.h"
#include "tests/Scripts/Fishing/FishingFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

// One frame of 0.1 s makes the default life of 1.5 s exactly 15 frames, which the frame counts
// below build on.
constexpr float kDt = 0.1f;

class CommonEffectTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        FishingTest::loadEffectTemplates();
        // The factory captures the fixture and reads `duration` when a copy is built, not when it
        // is registered.
        Engine::Templates::registerTemplate("Effect/TestEffect", [this] {
            Engine::Object* root = Engine::Object::create("TestEffect");
            auto* e = root->addComponent<CommonEffect>();
            e->m_effect = Engine::Ref<Engine::Object>(Engine::Object::create("Visual", root));
            e->m_duration = duration;
            return root;
        });
        pools = GamePoolManager::instance();
        pools->createPool("Effect/TestEffect", 1, -1, false, false);
        for (const std::string& path : effectTemplatePaths()) pools->createPool(path, 1, -1, false, false);
    }
    void TearDown() override {
        // The registered factory holds a pointer to this fixture, so it has to go before the
        // fixture does. Otherwise a later instantiation would read a destroyed object.
        Engine::Templates::unregisterTemplate("Effect/TestEffect");
        EngineFixture::TearDown();
    }
    // Number of objects taken from the pool and not yet returned. The pool must already exist, as
    // its pointer is used unchecked.
    int out(const char* name) { return pools->getPool(name)->popCount(); }
    // Frames stepped until the effect is back, at most `max`.
    int framesUntilBack(int max) {
        // Counts from 1 and tests after each step, so the result is the number of frames really
        // stepped. An effect still out after `max` frames gives -1, which no expected count can
        // match.
        for (int i = 1; i <= max; ++i) {
            Engine::Driver::step(kDt);
            if (out("TestEffect") == 0) return i;
        }
        return -1;
    }

    float duration = 1.5f;
    GamePoolManager* pools = nullptr;
};

TEST_F(CommonEffectTest, ReturnsToItsPoolOnceItsDurationOfGameTimeHasPassed) {
    // One frame is run before the pop so that the effect is taken in a frame whose delta is 0.1 s.
    // That share is credited to its age, and the count of 14 depends on it.
    Engine::Driver::step(kDt);
    auto* e = pools->pop<CommonEffect>("TestEffect");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(out("TestEffect"), 1);
    // Taken in a frame of 0.1 s, that frame counts: 14 more frames make 1.5 s.
    EXPECT_EQ(framesUntilBack(30), 14);
    // The pointer is still good after the return because the pool keeps the object and only
    // switches it off.
    EXPECT_FALSE(e->object()->activeSelf());
}

TEST_F(CommonEffectTest, DoesNotAgeWhileGameTimeIsStoppedAndEveryPopIsAFullNewLife) {
    Engine::Driver::step(kDt);
    pools->pop<CommonEffect>("TestEffect");
    Engine::Time::setTimeScale(0.0f);
    // 50 frames are 5 s of real time, over three times the effect's life, and none of it may
    // count. After the scale is restored, the same 14 frames remain as if there had been no stop.
    for (int i = 0; i < 50; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(out("TestEffect"), 1);
    Engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(framesUntilBack(30), 14);
    // A second pop needs the full 14 frames again. Had the old age been kept, the effect would go
    // back almost at once.
    pools->pop<CommonEffect>("TestEffect");
    EXPECT_EQ(framesUntilBack(30), 14);
}

TEST_F(CommonEffectTest, ANegativeDurationLivesUntilDisposed) {
    duration = -1.0f;
    Engine::Templates::registerTemplate("Effect/Endless", [] {
        Engine::Object* root = Engine::Object::create("Endless");
        auto* e = root->addComponent<CommonEffect>();
        e->m_effect = Engine::Ref<Engine::Object>(Engine::Object::create("Visual", root));
        e->m_duration = -1.0f;
        return root;
    });
    pools->createPool("Effect/Endless", 1, -1, false, false);
    auto* e = pools->pop<CommonEffect>("Endless");
    // 200 frames make 20 s of game time without a return, so only the Dispose() call below ends
    // this effect. It puts it back at once, with no frame in between.
    for (int i = 0; i < 200; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(out("Endless"), 1);
    e->Dispose();
    EXPECT_EQ(out("Endless"), 0);
    Engine::Templates::unregisterTemplate("Effect/Endless");
}

TEST_F(CommonEffectTest, TheWaterSplashTemplateReturnsItselfAndIsPlacedWhereAsked) {
    auto* splash = pools->pop<CommonEffect>("WaterSplashEffect");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->effect(), nullptr);
    splash->initialize({3, -1, 0}, {0, 0, 30}, {2, 2, 2});
    EXPECT_EQ(splash->transform()->position(), Engine::Vector3(3, -1, 0));
    // A negative duration would mean an effect that never returns by itself, so this guards the
    // template's data before the 2 s wait below.
    EXPECT_GE(splash->duration(), 0.0f);
    for (int i = 0; i < 20; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(out("WaterSplashEffect"), 0);
}

TEST_F(CommonEffectTest, TheCoinRisesOnUnscaledTimeAndHandsItselfBack) {
    auto* coin = pools->pop<GoldCollectEffect>("GoldCollectEffect");
    ASSERT_NE(coin, nullptr);
    coin->play();
    // Game time is stopped right after play(), so any progress from here on has to come from
    // unscaled time.
    Engine::Time::setTimeScale(0.0f);
    // The flight is bracketed: still out after 16 frames (1.6 s), back in the pool by frame 19
    // (1.9 s).
    for (int i = 0; i < 16; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(out("GoldCollectEffect"), 1);
    for (int i = 0; i < 3; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(out("GoldCollectEffect"), 0);
}

TEST_F(CommonEffectTest, RadarLabelShowsPowerOrQuestionMarksAndGradeByReach) {
    auto* label = pools->pop<UIFishInfoEffect>("UIFishInfoEffect");
    ASSERT_NE(label, nullptr);
    // The first two fields are fed to the label; the other three are the text and the two colours
    // expected of it.
    struct Case {
        float power;
        eSizeType size;
        const char* text;
        bool powerRed;
        bool gradeRed;
    };
    // Rod power 100, no buff, search level 50; the target's bait is size 2.
    for (Case c : {Case{120, eSizeType::Big, "120", true, false}, Case{150, eSizeType::Huge, "???", true, true},
                   Case{80, eSizeType::Large, "80", false, false}}) {
        // Against rod power 100, a fish of 80 shows a plain number, one of 120 a red number, and
        // one of 150 is hidden behind question marks. The grade is judged apart from power: Big
        // stays plain although its number is red, and only Huge turns red.
        label->setData({c.power, c.size, eSizeType::Large}, 100.0f, 50);
        EXPECT_EQ(label->m_text.get()->text(), c.text) << c.power;
        // Red is recognised by its missing green part, so the exact shade does not matter here.
        EXPECT_EQ(label->m_text.get()->color().g == 0.0f, c.powerRed) << c.power;
        EXPECT_EQ(label->m_textGrade.get()->text(), std::to_string(static_cast<int>(c.size)));
        EXPECT_EQ(label->m_textGrade.get()->color().g == 0.0f, c.gradeRed) << c.power;
    }
}

}  // namespace
