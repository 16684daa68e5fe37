/*
 * Drives the animation state by hand with fixed time steps and checks which notices its listeners
 * receive, in what order and at what time. One small skeleton supplies the clips, and a journal
 * attached before the first setAnimation records the notices as text. Nothing advances between
 * update calls, so each expected time follows from the steps added up. Bone placement is tested on
 * the same skeleton data, without an animation state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/SkeletonAnimationState.h"

using namespace Engine;

namespace {

SkeletonEventKey ev(const char* name, float time) {
    SkeletonEventKey k;
    k.name = name;
    k.time = time;
    return k;
}

// Each animation is a name, a length in seconds and its events. The two casting events are listed
// out of time order on purpose, so a test can show that they fire by time and not by position in
// the list.
std::shared_ptr<SkeletonData> crewSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "crew";
    data->animations = {{"idle", 2.0f, {}},
                        {"casting", 1.0f, {ev("casting", 0.6f), ev("swish", 0.2f)}},
                        {"reeling", 0.5f, {ev("tick", 0.0f)}}};
    data->bones = {{"root", "", {0, 0}, 0}, {"arm", "root", {1, 0}, 90}, {"rodTip", "arm", {2, 0}, 0}};
    return data;
}

// What the listeners heard, as "kind:name" texts in order, with the track time of each.
struct Journal {
    // The listeners capture this, so a Journal must stay at its address for as long as the state
    // can still send notices; do not copy or move it.
    explicit Journal(SkeletonAnimationState& s) {
        s.addStartListener([this](const auto& e) { log("start:" + e->animationName, e->trackTime); });
        s.addCompleteListener([this](const auto& e) { log("complete:" + e->animationName, e->trackTime); });
        s.addEndListener([this](const auto& e) { log("end:" + e->animationName, e->trackTime); });
        s.addEventListener([this](const auto& e, const SkeletonEventKey& k) { log("event:" + k.name, e->trackTime); });
    }
    void log(std::string text, float time) {
        lines.push_back(std::move(text));
        times.push_back(time);
    }
    int count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
    std::vector<std::string> lines;
    std::vector<float> times;
};

}  // namespace

TEST(SkeletonAnimationState, FiresEventAtItsTimeAndCompletionAfterTheClip) {
    SkeletonAnimationState state(crewSkeleton());
    Journal j(state);
    state.setAnimation(0, "casting", false);
    float elapsed = 0.0f;
    float castingAt = -1.0f, completeAt = -1.0f;
    // Forty steps make 2 seconds, twice the clip's length, so an event or completion that wrongly
    // repeated would show up in the counts.
    for (int frame = 0; frame < 40; ++frame) {
        state.update(0.05f);
        elapsed += 0.05f;
        if (castingAt < 0 && j.count("event:casting") == 1) castingAt = elapsed;
        if (completeAt < 0 && j.count("complete:casting") == 1) completeAt = elapsed;
    }
    // A notice can only be seen at the end of the step that passes its time, so it may be up to
    // one step of 0.05 late, plus rounding. The next check forbids it from coming early.
    EXPECT_NEAR(castingAt, 0.6f, 0.051f);
    EXPECT_GE(castingAt, 0.6f - 1e-4f);
    EXPECT_NEAR(completeAt, 1.0f, 0.051f);
    EXPECT_EQ(j.count("event:casting"), 1);
    EXPECT_EQ(j.count("complete:casting"), 1);
    // Events come in time order within the clip.
    auto swish = std::find(j.lines.begin(), j.lines.end(), "event:swish");
    auto cast = std::find(j.lines.begin(), j.lines.end(), "event:casting");
    EXPECT_LT(swish, cast);
    EXPECT_EQ(state.current(0)->animationName, "casting");
}

TEST(SkeletonAnimationState, LoopsCompleteEveryCycleAndRepeatTheirEvents) {
    SkeletonAnimationState state(crewSkeleton());
    Journal j(state);
    state.setAnimation(0, "reeling", true);
    // The step of 0.125 is exact in binary, so no rounding error builds up at the cycle borders.
    // The remaining half cycle leaves the clip at 1.25 - 1.0 = 0.25.
    for (int i = 0; i < 10; ++i) state.update(0.125f);  // 1.25 s = 2.5 cycles
    EXPECT_EQ(j.count("complete:reeling"), 2);
    EXPECT_EQ(j.count("event:tick"), 3);  // at 0, 0.5 and 1.0
    EXPECT_NEAR(state.current(0)->animationTime(), 0.25f, 1e-4f);
}

TEST(SkeletonAnimationState, QueuedAnimationFollowsTheEndOrTheDelayAndTimeScaleApplies) {
    SkeletonAnimationState state(crewSkeleton());
    Journal j(state);
    state.setAnimation(0, "casting", false);
    state.addAnimation(0, "idle", true, 0.0f);
    state.update(0.9f);
    EXPECT_EQ(state.current(0)->animationName, "casting");
    // The total of 1.1 seconds passes casting's end at 1.0. The 0.1 left over is carried into idle
    // instead of being lost, and a delay of 0 means idle waits for that end.
    state.update(0.2f);
    EXPECT_EQ(state.current(0)->animationName, "idle");
    EXPECT_NEAR(state.current(0)->trackTime, 0.1f, 1e-4f);
    EXPECT_EQ(j.count("end:casting"), 1);

    // A positive delay hands over part-way; the state's time scale speeds everything.
    state.setAnimation(0, "idle", true);
    // The delay counts in scaled time: 0.3 at scale 2 is 0.6 seconds, so reeling takes over at 0.5
    // and already stands at 0.1, although idle is far from its end at 2.0.
    state.addAnimation(0, "reeling", false, 0.5f);
    state.setTimeScale(2.0f);
    state.update(0.3f);  // 0.6 s of idle
    EXPECT_EQ(state.current(0)->animationName, "reeling");
    EXPECT_NEAR(state.current(0)->trackTime, 0.1f, 1e-4f);

    LogCapture cap;
    // An unknown name returns null and logs an error, and it must leave the running animation in
    // place.
    EXPECT_EQ(state.setAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(cap.contains(LogType::Error, "dance"));
    EXPECT_EQ(state.current(0)->animationName, "reeling");
}

TEST(SkeletonAnimationState, ListenerMaySetTheNextAnimationFromAnEvent) {
    SkeletonAnimationState state(crewSkeleton());
    int casts = 0;
    state.addEventListener([&](const auto&, const SkeletonEventKey& k) {
        if (k.name != "casting") return;
        ++casts;
        // This replaces the current track entry while update is still delivering that entry's
        // event, so the state has to cope with being changed from inside its own callback. The
        // event must not fire again afterwards.
        state.setAnimation(0, "reeling", true);
    });
    state.setAnimation(0, "casting", false);
    for (int i = 0; i < 20; ++i) state.update(0.1f);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(state.current(0)->animationName, "reeling");
}

TEST(SkeletonData, BonePositionsFollowTheirParents) {
    auto data = crewSkeleton();
    std::optional<Vector2> tip = data->boneSkeletonPosition("rodTip");
    ASSERT_TRUE(tip);
    // The arm sits at (1, 0) and is turned by 90 degrees, so the tip's local offset (2, 0) becomes
    // (0, 2) and the tip ends up at (1, 2).
    EXPECT_NEAR(tip->x, 1.0f, 1e-5f);
    EXPECT_NEAR(tip->y, 2.0f, 1e-5f);
    EXPECT_FALSE(data->boneSkeletonPosition("tail"));
    // These two bones name each other as parent. The lookup must give up with no value rather than
    // follow the loop forever.
    data->bones.push_back({"a", "b", {1, 0}, 0});
    data->bones.push_back({"b", "a", {1, 0}, 0});
    EXPECT_FALSE(data->boneSkeletonPosition("a"));
}

TEST(SkeletonAnimationState, TinyLoopingClipsInLongStepsCountSafely) {
    struct Case {
        float length;
        float step;
    };
    // The cycles per step are about 1e15, 5e9 and 1e9. The first two do not fit a 32-bit int, and
    // the third fits but would mean a billion callbacks, so both the counting and the number of
    // notices need a limit.
    const Case cases[] = {{1e-12f, 1000.0f}, {1e-9f, 5.0f}, {1e-3f, 1e6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        auto data = std::make_shared<SkeletonData>();
        data->animations = {{"flutter", c.length, {}}};
        SkeletonAnimationState state(data);
        Journal j(state);
        state.setAnimation(0, "flutter", true);
        state.update(c.step);
        state.update(c.step);
        int completes = j.count("complete:flutter");
        EXPECT_GE(completes, 2);
        EXPECT_LE(completes, 2 * 10000) << "completion notices per step are bounded";
        EXPECT_EQ(state.current(0)->animationName, "flutter");
    }
}
