#include "Engine/Render/SkeletonData.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

const SkeletonAnimationClip* SkeletonData::findAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationClip& c : animations) {
        if (c.name == animationName) return &c;
    }
    return nullptr;
}

const SkeletonBoneData* SkeletonData::findBone(std::string_view boneName) const {
    for (const SkeletonBoneData& b : bones) {
        if (b.name == boneName) return &b;
    }
    return nullptr;
}

std::optional<Vector2> SkeletonData::boneSkeletonPosition(std::string_view boneName) const {
    // Walk up to the root, then apply each parent's placement from the root down. Asked many times a frame
    // (fish heads, line ends): the chain list is kept (main thread only, nothing is called out).
    thread_local std::vector<const SkeletonBoneData*> chain;
    chain.clear();
    const SkeletonBoneData* bone = findBone(boneName);
    while (bone) {
        if (chain.size() > bones.size()) return std::nullopt;  // a loop in the template
        chain.push_back(bone);
        bone = bone->parent.empty() ? nullptr : findBone(bone->parent);
    }
    if (chain.empty()) return std::nullopt;
    Vector2 pos;
    float angle = 0.0f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        float r = angle * Mathf::Deg2Rad;
        Vector2 p = (*it)->position;
        pos += Vector2{p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
        angle += (*it)->rotation;
    }
    return pos;
}

}  // namespace Engine
