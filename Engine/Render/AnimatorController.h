#pragma once
// What an animator template carries: its states, each one clip with a length, loop flag, speed and events
// that call a named method on the animator's object.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;  // seconds into the clip
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimationClipData {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct AnimatorStateData {
    std::string name;
    AnimationClipData clip;
    float speed = 1.0f;
    std::string next;  // a state that follows when a non-looping clip ends; empty: hold the last pose
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorStateData> states;
    std::string defaultState;  // empty: the first state

    const AnimatorStateData* findState(std::string_view stateName) const;
    // The first clip of that exact name among the states.
    const AnimationClipData* findClip(std::string_view clipName) const;
    const AnimatorStateData* entryState() const;
};

// The current state as the game reads it.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // whole part: completed loops (a non-looping state goes past 1 and stays)
    float length = 0.0f;          // seconds of the clip
    float speed = 1.0f;
    bool loop = false;
    bool isName(std::string_view n) const { return name == n; }
};

}  // namespace Engine
