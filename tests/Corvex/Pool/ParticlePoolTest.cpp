/*
 * Runs a pooled particle effect through its whole life: a template builds a Splash with two
 * particle systems, the pool hands it out, and stepping the engine lets each play mode take its
 * course. A returning effect goes through its own pushPool to the EffectManager singleton, and the
 * pool's counters show the result. Time is fed in fixed steps, so the frame counts in the tests
 * decide which side of the effect's play time a check falls on.
 */
#include <gtest/gtest.h>

#include "Corvex/Pattern/ObjectPoolManager.h"
#include "Corvex/Pattern/ParticlePool.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Resources/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Object;

class EffectManager;

// The game's pooled effects hand themselves back to the manager.
class Splash : public Corvex::ParticlePool {
protected:
    void pushPool() override;
};

class EffectManager : public Corvex::ObjectPoolManager<EffectManager, Corvex::ObjectPool> {};

// Defined after EffectManager because the call to instance() needs that class complete. The base
// version runs first, then the object is handed over.
void Splash::pushPool() {
    ParticlePool::pushPool();
    EffectManager::instance()->push(this);
}

class ParticlePoolTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Sea", [] {});
        Engine::Scenes::loadScene("Sea");
        Engine::Templates::registerTemplate("Effect/Splash", [] {
            Object* root = Object::create("Splash");
            auto* splash = root->addComponent<Splash>();
            // Two different durations make the play time a real choice: of 0.5 and 1.0 the effect
            // must report the longer, 1.0.
            for (float duration : {0.5f, 1.0f}) {
                Object* child = Object::create("Drops", root);
                auto* ps = child->addComponent<Engine::ParticleSystem>();
                ps->setDuration(duration);
                splash->m_particleSystems.emplace_back(ps);
            }
            return root;
        });
        pool = EffectManager::instance()->createPool("Effect/Splash", 1, -1, false, false);
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate("Effect/Splash");
        EngineFixture::TearDown();
    }
    // False means at least one system is off, not that both are. The AutoStop test therefore
    // checks the two systems one by one.
    static bool systemsActive(Splash* s) {
        for (auto& ps : s->m_particleSystems)
            if (!ps->object()->activeSelf()) return false;
        return true;
    }

    Corvex::ObjectPool* pool = nullptr;
};

TEST_F(ParticlePoolTest, SystemsStartOffAndPlayAtThePosition) {
    auto* s = pool->pop<Splash>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getPlayTime(), 1.0f);
    EXPECT_FALSE(s->m_particleSystems[0]->object()->activeSelf());
    s->play({4, 5, 6}, Corvex::ParticlePool::ePlay::None);
    EXPECT_EQ(s->transform()->position(), (Engine::Vector3{4, 5, 6}));
    EXPECT_TRUE(systemsActive(s));
    Engine::Driver::run(120);
    EXPECT_TRUE(systemsActive(s));
}

TEST_F(ParticlePoolTest, AutoStopSwitchesOffAfterTheLongestDurationOfGameTime) {
    auto* s = pool->pop<Splash>();
    s->play({0, 0, 0}, Corvex::ParticlePool::ePlay::AutoStop);
    // 50 steps of 0.01 give 0.5 s, the first system's own duration, yet both must still be on
    // because the longest one rules.
    Engine::Driver::run(50, 0.01f);
    EXPECT_TRUE(systemsActive(s));
    // 60 more steps bring the total to 1.1 s, past the 1.0 s play time.
    Engine::Driver::run(60, 0.01f);
    EXPECT_FALSE(s->m_particleSystems[0]->object()->activeSelf());
    EXPECT_FALSE(s->m_particleSystems[1]->object()->activeSelf());
    EXPECT_TRUE(s->object()->activeSelf());  // still taken
    EXPECT_EQ(pool->popCount(), 1);
}

TEST_F(ParticlePoolTest, AutoDestroyGoesBackToThePool) {
    auto* s = pool->pop<Splash>();
    s->play({0, 0, 0}, Corvex::ParticlePool::ePlay::AutoDestroy);
    // 1.1 s again, but this mode also gives the object back, so the taken count falls to 0 and the
    // free count rises to 1.
    Engine::Driver::run(110, 0.01f);
    EXPECT_EQ(pool->popCount(), 0);
    EXPECT_EQ(pool->freeCount(), 1);
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_FALSE(systemsActive(s));
}

}  // namespace
