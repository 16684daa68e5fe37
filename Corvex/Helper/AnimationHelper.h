#pragma once
// Animation clips of an animator by name.
#include <string_view>

namespace Engine {
class Animator;
struct AnimationClipData;
}  // namespace Engine

namespace Corvex {

class AnimationHelper {
public:
    // The first clip of the animator's controller with exactly that name; none otherwise.
    static const Engine::AnimationClipData* findClip(const Engine::Animator* animator, std::string_view clipName);
    // Seconds; 0 when there is no such clip.
    static float getLength(const Engine::Animator* animator, std::string_view clipName);
};

}  // namespace Corvex
