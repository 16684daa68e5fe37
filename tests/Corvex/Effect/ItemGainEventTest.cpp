/*
 * Checks the event that sends icons from a start object to a destination, reports arrivals and
 * removes itself at the end. The test subclasses replace the icon factory and the random side
 * angle, so the tests can count icons, withhold them or work out an exact curve point. The fixture
 * supplies the shared Data and counts callbacks, and the tests advance time by hand with the
 * driver. Delays follow game time while flights follow unscaled time, which the pause test tells
 * apart.
 */
#include <gtest/gtest.h>

#include "Corvex/UI/Effect/ItemGainEvent.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;
using Engine::Vector3;

namespace {

// Stands in for a pooled icon. Its Dispose destroys the object instead of keeping it for reuse and
// counts the calls, so a test can compare disposals with arrivals.
class TestIcon : public BasePool {
public:
    static inline int s_disposed = 0;

protected:
    void Dispose(bool disposing) override {
        ++s_disposed;
        Engine::Object::destroy(object());
        BasePool::Dispose(disposing);
    }
};

class IconGainEvent : public ItemGainEvent {
public:
    static inline bool s_icons = true;
    // Held as Refs because icons are destroyed on arrival and raw pointers would dangle.
    static inline std::vector<Engine::Ref<Engine::Object>> s_made;

    BasePool* createItemObject(int, const std::string&, Engine::Transform* parent) override {
        // A null result lets a test run the event with no icon to fly.
        if (!s_icons) return nullptr;
        Engine::Object* o = Engine::Object::create("Icon");
        if (parent) o->transform()->setParent(parent, false);
        s_made.emplace_back(o);
        return o->addComponent<TestIcon>();
    }
};

class FixedSideEvent : public ItemGainEvent {
public:
    // A fixed angle takes the chance out of the side on which the curve bends.
    float getCenterPositionAngle() override { return 90.0f; }
};

class ItemGainEventTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These statics outlive a test, so counts and icons from an earlier one have to be cleared
        // here.
        TestIcon::s_disposed = 0;
        IconGainEvent::s_icons = true;
        IconGainEvent::s_made.clear();
        m_start = Engine::Object::create("Start");
        m_dest = Engine::Object::create("Dest");
        m_data.startObject = m_start;
        m_data.destObject = m_dest;
        m_data.moveSpeed = 10.0f;
        m_data.eventCount = 3;
        m_data.destroyCallback = [this] {
            ++m_destroyed;
            // Keeps the number of arrivals reported by the time the event was destroyed, which
            // shows the order of the two callbacks. The initial -1 means that the destroy callback
            // has not run.
            m_doneAtDestroy = m_done;
        };
    }

    Engine::Object* m_start = nullptr;
    Engine::Object* m_dest = nullptr;
    ItemGainEvent::Data m_data;
    int m_done = 0;
    int m_destroyed = 0;
    int m_doneAtDestroy = -1;
};

}  // namespace

TEST_F(ItemGainEventTest, IconsFlyArriveBumpAndTheEventRemovesItself) {
    m_dest->transform()->setPosition({5, 0, 0});
    auto* event = ItemGainEvent::create<IconGainEvent>(m_data, [this] { ++m_done; });
    Engine::Ref<Engine::Object> eventObject(event->object());
    EXPECT_EQ(eventObject->name(), "ItemGainEvent");
    float peak = 1.0f;
    // Ends as soon as the event has removed itself; 120 frames, or 2.4 s, is the limit if it never
    // does.
    for (int i = 0; i < 120 && eventObject; ++i) {
        Engine::Driver::step(0.02f);
        peak = std::max(peak, m_dest->transform()->localScale().x);
    }
    EXPECT_FALSE(eventObject);
    EXPECT_EQ(m_done, 3);
    EXPECT_EQ(m_destroyed, 1);
    EXPECT_EQ(m_doneAtDestroy, 3);
    EXPECT_EQ(TestIcon::s_disposed, 3);
    // The bump peaks at 1.2 times the normal scale. The scale is sampled once per 0.02 s frame, so
    // the highest value seen may fall beside the true peak.
    EXPECT_NEAR(peak, 1.2f, 0.11f);
    EXPECT_FLOAT_EQ(m_dest->transform()->localScale().x, 1.0f);
}

TEST_F(ItemGainEventTest, SamePlaceArrivesWithoutMoving) {
    // Start and destination both sit at the origin, so the flight has zero length and must still
    // report and dispose all three icons.
    auto* event = ItemGainEvent::create<IconGainEvent>(m_data, [this] { ++m_done; });
    Engine::Ref<Engine::Object> eventObject(event->object());
    Engine::Driver::run(100, 0.02f);
    EXPECT_FALSE(eventObject);
    EXPECT_EQ(m_done, 3);
    EXPECT_EQ(TestIcon::s_disposed, 3);
}

TEST_F(ItemGainEventTest, MissingIconsStillCountWithoutABump) {
    IconGainEvent::s_icons = false;
    m_dest->transform()->setPosition({5, 0, 0});
    auto* event = ItemGainEvent::create<IconGainEvent>(m_data, [this] { ++m_done; });
    Engine::Ref<Engine::Object> eventObject(event->object());
    float peak = 1.0f;
    int frames = 0;
    while (eventObject && frames < 100) {
        Engine::Driver::step(0.02f);
        peak = std::max(peak, m_dest->transform()->localScale().x);
        ++frames;
    }
    EXPECT_EQ(m_done, 3);
    EXPECT_EQ(m_destroyed, 1);
    // With no icon landing, the destination never leaves its normal scale, though all three
    // arrivals are counted.
    EXPECT_EQ(peak, 1.0f);
    // 13 frames of 0.02 s are 0.26 s. No flight time is added when there is no icon.
    EXPECT_LE(frames, 13) << "done after the longest delay";
}

TEST_F(ItemGainEventTest, NoIconsFinishesDuringInitialize) {
    m_data.eventCount = 0;
    ItemGainEvent::create<ItemGainEvent>(m_data, [this] { ++m_done; });
    // No driver step has run, so the destroy callback came from inside create; no arrival was
    // reported on the way.
    EXPECT_EQ(m_destroyed, 1);
    EXPECT_EQ(m_done, 0);
}

TEST_F(ItemGainEventTest, PausedGameHoldsDelaysWhileFlightsGoOn) {
    m_dest->transform()->setPosition({100, 0, 0});
    m_data.eventCount = 1;
    ItemGainEvent::create<IconGainEvent>(m_data, [this] { ++m_done; });
    Engine::Driver::run(15, 0.02f);  // past the longest delay: the flight has started
    ASSERT_EQ(IconGainEvent::s_made.size(), 1u);
    // Stops game time but not the frame time that the driver passes in.
    Engine::Time::setTimeScale(0);
    const float before = IconGainEvent::s_made[0]->transform()->position().x;
    Engine::Driver::run(10, 0.02f);
    EXPECT_GT(IconGainEvent::s_made[0]->transform()->position().x, before) << "flights use unscaled time";

    // A second event's start delay waits for game time.
    m_data.eventCount = 1;
    ItemGainEvent::create<IconGainEvent>(m_data, [] {});
    Engine::Driver::run(20, 0.02f);
    // Still the first event's icon alone: after 20 frames at time scale 0 the second event has not
    // made one.
    EXPECT_EQ(IconGainEvent::s_made.size(), 1u);
    Engine::Time::setTimeScale(1);
}

TEST_F(ItemGainEventTest, ControlPointSitsBackFromTheDestinationAndToOneSide) {
    m_dest->transform()->setPosition({10, 0, 0});
    m_data.eventCount = 0;
    auto* event = ItemGainEvent::create<FixedSideEvent>(m_data, nullptr);
    // Ranges with equal ends leave a single value to pick. Halfway from x = 0 to x = 10 gives x =
    // 5, and an offset of 2 turned by 90 degrees gives y = -2.
    event->m_centerTRange = {0.5f, 0.5f};
    event->m_centerScaleRange = {2, 2};
    const Vector3 c = event->calcCenterPosition();
    EXPECT_NEAR(c.x, 5.0f, 1e-4f);
    EXPECT_NEAR(c.y, -2.0f, 1e-4f);
    EXPECT_NEAR(c.z, 0.0f, 1e-4f);
    const Vector3 axis = event->getRotationDir();
    // Checks for unit length, whatever direction the axis takes.
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-4f);
}
