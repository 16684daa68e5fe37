/*
 * Puts render components on live objects and moves them through time with Driver::step and
 * Driver::run, mostly in frames of 0.02 s, so that a count of frames gives an exact game time. The
 * checks then read the component's state, the calls its listeners received, or pixels of the frame
 * drawn by SoftwareRenderer. The fixture sets a 200 x 100 screen, on which the camera and image
 * tests base their numbers. Several tests also cover refused input, which is counted through
 * LogCapture, and objects destroyed from inside their own callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CullingGroup.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class RenderComponents : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        // Twice as wide as high: a camera of orthographic size 5 sees 10 units up and 20 across,
        // which makes 10 pixels a unit.
        Screen::setSize(200, 100);
    }
    Camera* makeCamera(Vector3 pos, float size) {
        Object* o = Object::create("Main Camera");
        o->setTag("MainCamera");
        o->transform()->setPosition(pos);
        auto* c = o->addComponent<Camera>();
        c->setOrthographic(true);
        c->setOrthographicSize(size);
        return c;
    }
};

// What a crew costume template gives its skeleton.
std::shared_ptr<SkeletonData> crewData() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "crew";
    // The event lies halfway through the 0.8 s casting clip, so it is heard before the clip's
    // completion, and a step longer than 0.8 s holds both.
    SkeletonEventKey cast;
    cast.name = "casting";
    cast.time = 0.4f;
    d->animations = {{"idle", 1.0f, {}}, {"casting", 0.8f, {cast}}};
    // The second value is the parent's name, empty for the root. The offset (1.5, 2) of rodTip is
    // what the world positions in the tests are worked out from.
    d->bones = {{"root", "", {0, 0}, 0}, {"rodTip", "root", {1.5f, 2.0f}, 0}, {"head", "root", {0, 1}, 0}};
    d->bounds = Rect(-1, 0, 2, 3);
    return d;
}

}  // namespace

TEST_F(RenderComponents, LineRendererKeepsItsPointsAndRefusesBadIndices) {
    auto* line = Object::create("Line")->addComponent<LineRenderer>();
    line->setPositionCount(3);
    for (int i = 0; i < 3; ++i) line->setPosition(i, {static_cast<float>(i), 2.0f * i, 0});
    Driver::run(2);
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->getPosition(2), Vector3(2, 4, 0));
    // Growing keeps the points already set and fills the new ones with zero; shrinking drops those
    // at the end.
    line->setPositionCount(5);
    EXPECT_EQ(line->getPosition(1), Vector3(1, 2, 0));
    EXPECT_EQ(line->getPosition(4), Vector3::zero());
    line->setPositionCount(2);
    EXPECT_EQ(line->positions().size(), 2u);
    LogCapture cap;
    line->setPosition(7, {9, 9, 9});
    EXPECT_EQ(line->getPosition(-1), Vector3::zero());
    line->setPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 2);
    // One error each for index 7 of 2 points, index -1 and the count of -3. A refused call leaves
    // the points as they were, and a refused read gives zero.
    EXPECT_EQ(cap.count(LogType::Error), 3);
}

TEST_F(RenderComponents, CullingGroupOnTheMainCameraReportsChangesEachFrame) {
    Camera* cam = makeCamera({0, 0, -10}, 5);
    ASSERT_EQ(Camera::main(), cam);
    // With the camera at x = 0 the view spans x -10 to 10, so the sphere at 30 with radius 1 is
    // well outside.
    auto spheres = std::make_shared<std::vector<BoundingSphere>>(2);
    (*spheres)[0] = {{0, 0, 0}, 1};
    (*spheres)[1] = {{30, 0, 0}, 1};
    CullingGroup group;
    group.setTargetCamera(cam);
    group.setBoundingSpheres(spheres);
    group.setBoundingSphereCount(2);
    std::vector<std::string> seen;
    group.setOnStateChanged([&](const CullingGroupEvent& e) {
        seen.push_back(std::to_string(e.index) + (e.isVisible ? "+" : "-"));
    });
    Driver::run(3);
    // Only changes are reported: sphere 0 once in three frames, and sphere 1 not at all, since it
    // starts out unseen.
    EXPECT_EQ(seen, std::vector<std::string>({"0+"}));
    // The camera moves over to the second fish.
    cam->transform()->setPosition({30, 0, -10});
    Driver::run(3);
    // The view now spans x 20 to 40, so sphere 0 leaves it and sphere 1 enters, reported in index
    // order.
    EXPECT_EQ(seen, std::vector<std::string>({"0+", "0-", "1+"}));
    // With its camera gone the group stays quiet.
    Object::destroy(cam->object());
    Driver::run(2);
    // Sphere 1 was in view when the camera went, yet no "1-" follows.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RenderComponents, SkeletonFromItsTemplateFiresCastingThenCompletesInTheFrameLoop) {
    Object* crew = Object::create("Crew");
    crew->transform()->setPosition({10, 0, 0});
    auto* skel = crew->addComponent<SkeletonAnimation>();
    skel->setSkeletonData(crewData());
    std::vector<std::string> heard;
    skel->state().addEventListener([&](const auto&, const SkeletonEventKey& k) {
        // Time is rounded to hundredths before it becomes text, so the small error of adding up
        // 0.02 s steps does not matter: 0.39999 gives 40.
        heard.push_back(k.name + "@" + std::to_string(static_cast<int>(Time::time() * 100 + 0.5)));
    });
    skel->state().addCompleteListener([&](const auto& e) {
        heard.push_back("done:" + e->animationName + "@" + std::to_string(static_cast<int>(Time::time() * 100 + 0.5)));
    });
    skel->setAnimation(0, "casting", false);
    // Queued behind casting on the same track with no extra delay, so idle takes over when casting
    // completes and is the current animation at 1.2 s.
    skel->addAnimation(0, "idle", true, 0);
    Driver::run(60, 0.02f);  // 1.2 s
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "casting@40");
    EXPECT_EQ(heard[1], "done:casting@80");
    EXPECT_EQ(skel->animationName(), "idle");

    // Bones in the world follow the object and the flip.
    std::optional<Vector3> tip = skel->boneWorldPosition("rodTip");
    ASSERT_TRUE(tip);
    // The object stands at x = 10 and the bone is 1.5 to its right: 11.5. Flipped, the offset is
    // mirrored about the object: 10 - 1.5 = 8.5.
    EXPECT_EQ(*tip, Vector3(11.5f, 2, 0));
    skel->setFlipX(true);
    EXPECT_EQ(*skel->boneWorldPosition("rodTip"), Vector3(8.5f, 2, 0));
    EXPECT_FALSE(skel->boneWorldPosition("tail"));
    // The bounds are in the skeleton's own space: the object's x = 10 is not added. They lie
    // evenly around x = 0, so the flip makes no difference to them.
    EXPECT_EQ(skel->skeletonBounds(), Rect(-1, 0, 2, 3));

    // A follower sits on the rod tip after each frame.
    Object* tipObj = Object::create("RodTip");
    auto* follower = tipObj->addComponent<BoneFollower>();
    follower->setSkeleton(skel);
    follower->setBoneName("rodTip");
    Driver::step(0.02f);
    EXPECT_EQ(tipObj->transform()->position(), Vector3(8.5f, 2, 0));

    // Game time stopped: the skeleton stops too.
    Time::setTimeScale(0);
    // Read after the time scale is set to 0, so the frames that follow must add exactly nothing.
    float t = skel->state().current(0)->trackTime;
    Driver::run(10, 0.02f);
    EXPECT_EQ(skel->state().current(0)->trackTime, t);
}

TEST_F(RenderComponents, AnimatorRestartsAtANormalisedTimeAndCallsEventMethods) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationEvent page;
    page.functionName = "onPage";
    page.time = 2.5f;
    page.intParameter = 2;
    // The page event sits at 2.5 s of a 10 s clip that does not loop, so 3 s of play pass it
    // exactly once.
    controller->states = {{"Play", {"Comic", 10.0f, false, {page}}, 1.0f, ""}, {"Idle", {"Idle", 1.0f, true, {}}, 1.0f, ""}};
    auto* animator = Object::create("Cartoon")->addComponent<Animator>();
    animator->setController(controller);
    std::vector<int> pages;
    animator->setEventHandler("onPage", [&](const AnimationEvent& e) { pages.push_back(e.intParameter); });
    animator->play("Play", 0, 0.0f);
    Driver::run(150, 0.02f);  // 3 s
    EXPECT_EQ(pages, std::vector<int>({2}));
    AnimatorStateInfo info = animator->currentStateInfo(0);
    EXPECT_TRUE(info.isName("Play"));
    // Normalised time is a share of the clip, here about 0.3 of 10 s. The tolerance of 0.03 s
    // leaves room for one frame of 0.02 s.
    EXPECT_NEAR(info.normalizedTime * info.length, 3.0f, 0.03f);
    EXPECT_EQ(animator->clipLength("Comic"), 10.0f);
    // An unknown clip has length 0.
    EXPECT_EQ(animator->clipLength("Nope"), 0.0f);

    animator->play("Play", 0, 0.5f);
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.5f, 1e-5f);
    // Playing the current state without a time goes on where it is.
    animator->play("Play");
    EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.5f, 1e-5f);
    // A non-looping state runs past its end and holds.
    animator->advance(20.0f);
    EXPECT_GT(animator->currentStateInfo().normalizedTime, 1.0f);

    LogCapture cap;
    // Without its handler the event still comes due. Each of the two runs starts at 0 and passes
    // 2.5 s, but the warning about the absent receiver is logged only once.
    animator->removeEventHandler("onPage");
    animator->play("Play", 0, 0.0f);
    animator->advance(3.0f);
    animator->play("Play", 0, 0.0f);
    animator->advance(3.0f);
    EXPECT_EQ(cap.count("has no receiver"), 1);
    animator->play("Missing");
    EXPECT_TRUE(cap.contains(LogType::Warning, "Missing"));
}

TEST_F(RenderComponents, TrailKeepsRecentPointsWhileEmitting) {
    Object* hook = Object::create("Hook");
    auto* trail = hook->addComponent<TrailRenderer>();
    trail->setTime(0.5f);
    trail->setMinVertexDistance(0.1f);
    for (int i = 0; i < 50; ++i) {
        // Each move of 0.2 is longer than the least vertex distance of 0.1, so every frame adds a
        // point.
        hook->transform()->setPosition({0.2f * static_cast<float>(i), 0, 0});
        Driver::step(0.02f);
    }
    // Half a second of points at one per frame.
    EXPECT_NEAR(trail->positionCount(), 25, 1);
    // The newest point comes first.
    EXPECT_EQ(trail->positions().front(), Vector3(0.2f * 49, 0, 0));
    trail->setEmitting(false);
    // These 0.6 s outlast the 0.5 s life of the points, so the trail empties with no new ones
    // added.
    Driver::run(30, 0.02f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderComponents, ParticlesFollowTheirEmissionRateAndStopWhenAsked) {
    auto* ps = Object::create("Splash")->addComponent<ParticleSystem>();
    ps->setStartLifetime(1.0f);
    ps->setEmissionRateOverTime(30);
    Driver::run(50, 0.02f);  // 1 s at 30 a second
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    EXPECT_TRUE(ps->isEmitting());
    ps->setEmissionRateOverTime(5);
    Driver::run(50, 0.02f);
    // The earlier particles lived 1 s and are gone by now, so only those born at the new rate are
    // left: 5 a second for 1 s.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    ps->stop();
    // Stopping ends the emission but leaves the particles in the air, so the system counts as
    // alive until the last of them dies.
    EXPECT_TRUE(ps->isAlive());
    Driver::run(60, 0.02f);
    EXPECT_FALSE(ps->isAlive());
    EXPECT_EQ(ps->particleCount(), 0);

    // A one-time burst of a set duration ends by itself.
    ps->setLoop(false);
    ps->setDuration(0.5f);
    ps->play();
    // Emission ends after 0.5 s and the last particle dies at most 1 s later, so 2 s are enough.
    Driver::run(100, 0.02f);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(RenderComponents, FirstLightAndBlurOnTheCameraImage) {
    EXPECT_EQ(Light::first(), nullptr);
    auto* sun = Object::create("Sun")->addComponent<Light>();
    Object::create("Lamp")->addComponent<Light>();
    // The light created first wins, also after a second one is added.
    EXPECT_EQ(Light::first(), sun);

    Camera* cam = makeCamera({0, 0, -10}, 5);
    cam->setBackgroundColor(Color::black());
    auto* mesh = Object::create("Sky")->addComponent<MeshRenderer>();
    // Ten units wide around x = -5, the mesh spans x -10 to 0, which is pixel columns 0 to 99.
    // Column 100 is therefore the first black one.
    mesh->setLocalSize({10, 20, 1});
    mesh->transform()->setPosition({-5, 0, 0});  // left half white
    mesh->material()->setColor(Color::white());
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(SoftwareRenderer::frameBuffer().pixel(99, 50).r, 255);
    EXPECT_EQ(SoftwareRenderer::frameBuffer().pixel(100, 50).r, 0);

    auto* blur = cam->object()->addComponent<BoxBlur>();
    blur->blurMaterial = Material::create("BoxBlur");
    blur->iterations = 2;
    blur->downRes = 1;
    SoftwareRenderer::renderFrame();
    uint8_t edge = SoftwareRenderer::frameBuffer().pixel(100, 50).r;
    // The pixel beside the edge must be a real mix, neither black nor white.
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 235);
    blur->setEnabled(false);
    SoftwareRenderer::renderFrame();
    // With the effect off the edge is sharp again: nothing of the blurred image is carried into
    // the next frame.
    EXPECT_EQ(SoftwareRenderer::frameBuffer().pixel(100, 50).r, 0);
}

TEST_F(RenderComponents, CameraRectRefusesNonFiniteValuesAndHugeRectsDrawSafely) {
    Camera* cam = makeCamera({0, 0, -10}, 5);
    cam->setBackgroundColor(Color::white());
    auto* blur = cam->object()->addComponent<BoxBlur>();
    blur->blurMaterial = Material::create("BoxBlur");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    LogCapture log;
    for (Rect bad : {Rect(nan, 0, 1, 1), Rect(0, 0, inf, 1), Rect(0, -inf, 1, 1), Rect(0, 0, 1, nan)}) {
        cam->setRect(bad);
        // A refused rect leaves the whole-screen one in place, and each refusal logs one error.
        EXPECT_EQ(cam->rect(), Rect(0, 0, 1, 1));
    }
    EXPECT_EQ(log.count(LogType::Error), 4);
    // These values are finite, so the rect is accepted, but in pixels it is about 4e14 wide, far
    // beyond an int. Both the drawing and the blur have to cope with it, and the frame keeps its
    // 200 columns.
    cam->setRect(Rect(-1e12f, -1e12f, 2e12f, 2e12f));
    SoftwareRenderer::renderFrame();
    EXPECT_EQ(SoftwareRenderer::frameBuffer().width(), 200);
}

TEST_F(RenderComponents, ListenersMayDestroyTheSkeletonOrAnimatorObjectAtOnce) {
    // One long step holds the event and the completion: the first listener destroys the object.
    for (const char* killer : {"event", "complete"}) {
        SCOPED_TRACE(killer);
        Object* crew = Object::create("Crew");
        auto* skel = crew->addComponent<SkeletonAnimation>();
        skel->setSkeletonData(crewData());
        // Reads as null once the object is destroyed, which is how the test sees that the listener
        // did its work.
        Ref<Object> ref(crew);
        std::vector<std::string> heard;
        auto die = [&](const char* what) {
            heard.push_back(what);
            if (std::string(what) == killer) Object::destroyImmediate(ref.get());
        };
        skel->state().addEventListener([&](const auto&, const SkeletonEventKey&) { die("event"); });
        skel->state().addEventListener([&](const auto&, const SkeletonEventKey&) { heard.push_back("event2"); });
        skel->state().addCompleteListener([&](const auto&) { die("complete"); });
        skel->setAnimation(0, "casting", false);
        // One step passes the event at 0.4 s and the end at 0.8 s, so the object dies while this
        // call is still running.
        skel->state().update(1.0f);
        EXPECT_EQ(ref.get(), nullptr);
        ASSERT_FALSE(heard.empty());
        // If the first event listener destroys the object, event2 must stay silent although it
        // listens to the same event. In the other round both event listeners are heard before the
        // completion.
        EXPECT_EQ(heard.back(), killer) << "nothing more is heard from a destroyed skeleton";
        // One more frame, to run the loop without the destroyed object.
        Driver::step(0.02f);
    }

    auto controller = std::make_shared<AnimatorController>();
    AnimationEvent first, second;
    first.functionName = "first";
    first.time = 0.2f;
    second.functionName = "second";
    second.time = 0.4f;
    controller->states = {{"Play", {"Comic", 1.0f, false, {first, second}}, 1.0f, "Idle"},
                          {"Idle", {"Idle", 1.0f, true, {}}, 1.0f, ""}};
    Object* cartoon = Object::create("Cartoon");
    auto* animator = cartoon->addComponent<Animator>();
    animator->setController(controller);
    Ref<Object> ref(cartoon);
    std::vector<std::string> calls;
    animator->setEventHandler("first", [&](const AnimationEvent&) {
        calls.push_back("first");
        Object::destroyImmediate(ref.get());
    });
    animator->setEventHandler("second", [&](const AnimationEvent&) { calls.push_back("second"); });
    animator->play("Play", 0, 0.0f);
    animator->advance(2.0f);  // both events and the end of the clip in one step
    EXPECT_EQ(ref.get(), nullptr);
    // The second event, at 0.4 s, was due in the same step, but the object was destroyed at 0.2 s.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(RenderComponents, HugeEmissionRatesFillUpToTheLimitInOneFrame) {
    struct Case {
        float rate;
        int max;
        int expected;  // after one 0.02 s frame
    };
    // The rate times 0.02 s gives the particles due: 1000 gives 20 and 1e6 gives 20000, both below
    // their limits. The first two rates ask for more than any int can hold, so the limit decides:
    // 50 and 80.
    const Case cases[] = {{1e30f, 50, 50}, {std::numeric_limits<float>::max(), 80, 80}, {1000.0f, 500, 20},
                          {1e6f, 100000, 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        auto* ps = Object::create("Spray")->addComponent<ParticleSystem>();
        // Long enough that no particle dies within the two frames, so the counts show births
        // alone.
        ps->setStartLifetime(5.0f);
        ps->setMaxParticles(c.max);
        ps->setEmissionRateOverTime(c.rate);
        Driver::step(0.02f);
        EXPECT_EQ(ps->particleCount(), c.expected);
        Driver::step(0.02f);
        // Systems that are already full must take no more in the second frame.
        EXPECT_LE(ps->particleCount(), c.max);
        Object::destroyImmediate(ps->object());
    }
}
