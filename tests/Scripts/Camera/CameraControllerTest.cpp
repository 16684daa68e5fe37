/*
 * Sends state-change and blur events to a camera controller and checks the camera's size and
 * position, the blur effect and the time scale that result. SetUp loads a scene, builds the camera
 * object, sets the controller's references by hand and initializes it last. Tests then call
 * request(), which goes through the event manager, or the controller's own setters, and use run()
 * to let time pass in fixed steps. The event manager and the time scale are shared state, so
 * listeners are removed both before and after a test.
 */
#include <gtest/gtest.h>

#include <any>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvex::Events::EventManager;
using State = CameraController::eCamera;
// Frame length in seconds. run() turns a duration into a count of these frames, so the times in
// the tests are multiples of it: 0.15f is 15 frames.
constexpr float kDt = 0.01f;

class CameraControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventManager::RemoveAllListener();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        Engine::Object* o = Engine::Object::create("MainCamera");
        camera = o->addComponent<Engine::Camera>();
        camera->setOrthographic(true);
        blur = o->addComponent<Engine::BoxBlur>();
        blur->setEnabled(false);
        // The camera starts 10 units in front of the scene plane; the follow tests rely on this z
        // staying at -10 while x and y change.
        o->transform()->setPosition({0, 0, -10});
        controller = o->addComponent<CameraController>();
        controller->m_mainCamera = Engine::Ref<Engine::Camera>(camera);
        controller->m_mainCameraBoxBlur = Engine::Ref<Engine::BoxBlur>(blur);
        // Comes after both references are set. The first test reads the outcome directly: size 6.5
        // and state -1, meaning no state has been requested yet.
        controller->initialize();
        target = Engine::Object::create("Hook")->transform();
    }
    void TearDown() override {
        EventManager::RemoveAllListener();
        EngineFixture::TearDown();
    }
    void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame. Without it a quotient such as
        // 29.999998 for 0.3 s would be cut down to 29 frames.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Engine::Driver::step(kDt);
            controller->frameLateUpdate();
        }
    }
    // args holds extra values for a state, such as the flight time of a cast. std::any keeps the
    // exact type, so that time is passed as 1.0f; a plain 1.0 would be stored as a double.
    void request(State s, Engine::Transform* t, std::vector<std::any> args = {}) {
        Corvex::Events::EventManagerEx::Invoke(EventManager::Allocate<CameraChangeStateEventArgs>()->Config(
            s, Engine::Ref<Engine::Transform>(t), args));
    }

    Engine::Camera* camera = nullptr;
    Engine::BoxBlur* blur = nullptr;
    CameraController* controller = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(CameraControllerTest, SizeOverACastWindsUpZoomsOutHoldsAndSettlesOnTheReelingSize) {
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.5f);
    EXPECT_EQ(controller->state(), -1);
    request(State::CastingReady, target);
    run(0.3f);
    EXPECT_NEAR(camera->orthographicSize(), 4.5f, 1e-3f);
    // A flight of 1 s: widest at 0.3 s, held until 0.7 s, at the reeling size at 1.4 s.
    request(State::Casting, target, {1.0f});
    // Half of the 0.3 s zoom-out has passed, so the size must lie strictly between its start of
    // 4.5 and its widest value of 9.5.
    run(0.15f);
    const float mid = camera->orthographicSize();
    EXPECT_GT(mid, 4.5f);
    EXPECT_LT(mid, 9.5f);
    // 0.15 + 0.16 = 0.31 s since the cast, one frame past the moment of the widest size.
    run(0.16f);
    EXPECT_NEAR(camera->orthographicSize(), 9.5f, 1e-3f);
    // Now at 0.69 s, one frame before the hold ends at 0.7 s, so the size must not have begun to
    // shrink.
    run(0.38f);
    EXPECT_NEAR(camera->orthographicSize(), 9.5f, 1e-3f);
    // Now at 1.41 s, one frame after the zoom to the reeling size of 4.2 is due to end.
    run(0.72f);
    EXPECT_NEAR(camera->orthographicSize(), 4.2f, 1e-3f);
    // Reeling ends: back to the default size while following again.
    request(State::ReelingEnd, target);
    // The size is 4.2 here, not the default, so the state turns to Idle at once, before the zoom
    // back has run.
    EXPECT_EQ(controller->state(), static_cast<int>(State::Idle));
    run(0.71f);
    EXPECT_NEAR(camera->orthographicSize(), 6.5f, 1e-3f);
}

TEST_F(CameraControllerTest, ACastWithoutItsFlightTimeMakesNoZoom) {
    request(State::Casting, target, {});
    run(1.0f);
    // The exact comparison shows that the size was not touched, although the state still changes
    // to Casting.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.5f);
    EXPECT_EQ(controller->state(), static_cast<int>(State::Casting));
}

TEST_F(CameraControllerTest, ReelingEndAtTheDefaultSizeStaysAndStopsFollowingUntilTheNextRequest) {
    // No zoom came before, so the size is already the default 6.5 and there is nothing to zoom
    // back. In this case the state stays ReelingEnd instead of passing on to Idle.
    request(State::ReelingEnd, target);
    EXPECT_EQ(controller->state(), static_cast<int>(State::ReelingEnd));
    target->setPosition({5, 3, 0});
    run(0.5f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.0f);
    request(State::Idle, target);
    run(0.5f);
    EXPECT_GT(camera->transform()->position().x, 4.0f);
}

TEST_F(CameraControllerTest, FollowMovesInXAndYOnlyAndNotAtTimeScaleZero) {
    target->setPosition({4, -2, 7});
    request(State::Follow, target);
    run(0.2f);
    // After 0.2 s the camera is under way but has not arrived, so x lies between 1 and 4. The
    // target's z of 7 must leave the camera's z alone.
    const Engine::Vector3 p = camera->transform()->position();
    EXPECT_GT(p.x, 1.0f);
    EXPECT_LT(p.x, 4.0f);
    EXPECT_LT(p.y, -0.5f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
    // run() goes on stepping frames with a scale of 0, so a follow that used unscaled time would
    // show up as a change in x.
    Engine::Time::setTimeScale(0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, p.x);
    Engine::Time::setTimeScale(1.0f);
    run(2.0f);
    EXPECT_NEAR(camera->transform()->position().x, 4.0f, 1e-2f);
    // An empty target keeps the one followed.
    request(State::Move, nullptr);
    EXPECT_EQ(controller->target(), target);
}

TEST_F(CameraControllerTest, NoneSnapsAndAForcedPositionThenFollowOnItMakesNoMove) {
    target->setPosition({3, 1, 0});
    // Calls the controller directly, without an event. The position is checked with no run() in
    // between, so None has to move the camera within the call itself.
    controller->setStateCase(State::None, target);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 3.0f);
    // The z of 99 is not taken over: the final comparison expects -10. With the target then placed
    // on the camera's x and y, following has no distance left to cover.
    controller->setForceCameraPosition({8, 2, 99});
    target->setPosition({8, 2, -10});
    controller->setStateCase(State::Follow, target);
    run(0.5f);
    EXPECT_EQ(camera->transform()->position(), Engine::Vector3(8, 2, -10));
}

TEST_F(CameraControllerTest, BlurSwitchesTheEffectAndStopsTimeOnlyWhenAsked) {
    Corvex::Events::EventManagerEx::Invoke(EventManager::Allocate<CameraSetBlurEventArgs>()->Config(true, false));
    EXPECT_TRUE(controller->isBlurred());
    EXPECT_TRUE(blur->enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // Starting from 0.5 proves that switching the blur off with the time flag set writes 1 to the
    // scale, rather than leaving the value it finds.
    Engine::Time::setTimeScale(0.5f);
    Corvex::Events::EventManagerEx::Invoke(EventManager::Allocate<CameraSetBlurEventArgs>()->Config(false, true));
    EXPECT_FALSE(blur->enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    controller->setActiveBlur(true, true);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
}

TEST_F(CameraControllerTest, ADestroyedControllerNoLongerListens) {
    Engine::Object::destroyImmediate(controller);
    EXPECT_EQ(EventManager::listenerCount(eCameraEvent::ChangeState), 0u);
    request(State::Follow, target);  // nobody hears it; nothing breaks
}

}  // namespace
