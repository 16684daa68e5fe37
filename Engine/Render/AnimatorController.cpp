/*
 * Finds states and clips by exact name with linear scans. The pointers returned point into the
 * states vector, so they hold only while the controller lives and that vector is unchanged.
 */
#include "Engine/Render/AnimatorController.h"

namespace Engine {

const AnimatorStateData* AnimatorController::findState(std::string_view stateName) const {
    for (const AnimatorStateData& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

const AnimationClipData* AnimatorController::findClip(std::string_view clipName) const {
    for (const AnimatorStateData& s : states) {
        if (s.clip.name == clipName) return &s.clip;
    }
    return nullptr;
}

// A default name that matches no state falls back to the first one.
const AnimatorStateData* AnimatorController::entryState() const {
    if (!defaultState.empty()) {
        if (const AnimatorStateData* s = findState(defaultState)) return s;
    }
    return states.empty() ? nullptr : &states.front();
}

}  // namespace Engine
