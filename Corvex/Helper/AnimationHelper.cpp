/*
 * Looks clips up through the animator itself; a null animator gives no clip, and getLength turns a
 * missing clip into a length of zero.
 */
#include "Corvex/Helper/AnimationHelper.h"

#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"

namespace Corvex {

const Engine::AnimationClipData* AnimationHelper::findClip(const Engine::Animator* animator, std::string_view clipName) {
    return animator ? animator->findClip(clipName) : nullptr;
}

float AnimationHelper::getLength(const Engine::Animator* animator, std::string_view clipName) {
    const auto* clip = findClip(animator, clipName);
    return clip ? clip->length : 0.0f;
}

}  // namespace Corvex
