#pragma once
// What a skeleton template carries: its animations (length and named events), its bones and its bounds.
// Positions are in skeleton space (the skeleton object's local units, y up).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

struct SkeletonEventKey {
    std::string name;
    float time = 0.0f;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonAnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEventKey> events;  // any order; fired in time order
};

struct SkeletonBoneData {
    std::string name;
    std::string parent;     // empty for the root
    Vector2 position;       // from the parent bone, in the parent's axes
    float rotation = 0.0f;  // degrees, counter-clockwise
};

class SkeletonData {
public:
    std::string name;
    std::vector<SkeletonAnimationClip> animations;
    std::vector<SkeletonBoneData> bones;
    Rect bounds{-0.5f, -0.5f, 1.0f, 1.0f};

    const SkeletonAnimationClip* findAnimation(std::string_view animationName) const;
    const SkeletonBoneData* findBone(std::string_view boneName) const;
    // The bone's position in skeleton space, parents applied; none for an unknown bone or a parent loop.
    std::optional<Vector2> boneSkeletonPosition(std::string_view boneName) const;

    // Skeleton data written in a template, one entry a line:
    //   "name Costume_0001", "bounds x y width height", "bone name parent x y rotation" (parent "-" for the
    //   root), "animation name seconds", "event animation name seconds". A line that does not read is logged
    //   and left out.
    static std::shared_ptr<const SkeletonData> readLines(const std::vector<std::string>& lines);
};

}  // namespace Engine
