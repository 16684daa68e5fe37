/*
 * Builds skeleton data from text lines and answers lookups by name on it. Lookups scan the lists
 * in order and return the first match, as a pointer into the list that holds only while the list
 * is unchanged. A bone's position is worked out at each request from its chain of parents.
 */
#include "Engine/Render/SkeletonData.h"

#include <cmath>
#include <sstream>

#include "Engine/Core/Log.h"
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
        // A chain longer than the number of bones must have visited one twice.
        if (chain.size() > bones.size()) return std::nullopt;  // a loop in the template
        chain.push_back(bone);
        // A parent name that is not found ends the walk, so such a bone is placed like a root.
        bone = bone->parent.empty() ? nullptr : findBone(bone->parent);
    }
    if (chain.empty()) return std::nullopt;
    Vector2 pos;
    float angle = 0.0f;
    // A bone's rotation is added after its own position, so it turns only its children. With a
    // root at (1, 0) rotated by 90 degrees, a child at (2, 0) is turned to (0, 2) and ends at (1,
    // 2).
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        float r = angle * Mathf::Deg2Rad;
        Vector2 p = (*it)->position;
        pos += Vector2{p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
        angle += (*it)->rotation;
    }
    return pos;
}

std::shared_ptr<const SkeletonData> SkeletonData::readLines(const std::vector<std::string>& lines) {
    auto data = std::make_shared<SkeletonData>();
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        // Stays false for a blank line or an unknown first word, which are logged too.
        bool ok = false;
        if (kind == "name") {
            ok = static_cast<bool>(in >> data->name);
        } else if (kind == "bounds") {
            // Read into a local first, so a line that breaks off halfway leaves the earlier bounds
            // alone.
            Rect r;
            ok = static_cast<bool>(in >> r.x >> r.y >> r.width >> r.height);
            if (ok) data->bounds = r;
        } else if (kind == "bone") {
            SkeletonBoneData b;
            ok = static_cast<bool>(in >> b.name >> b.parent >> b.position.x >> b.position.y >> b.rotation);
            if (b.parent == "-") b.parent.clear();
            if (ok) data->bones.push_back(b);
        } else if (kind == "animation") {
            SkeletonAnimationClip clip;
            ok = static_cast<bool>(in >> clip.name >> clip.duration) && clip.duration >= 0.0f;
            if (ok) data->animations.push_back(clip);
        } else if (kind == "event") {
            std::string clip;
            SkeletonEventKey key;
            ok = static_cast<bool>(in >> clip >> key.name >> key.time);
            // The animation must stand on an earlier line than its events; otherwise there is no
            // owner and the event is left out.
            SkeletonAnimationClip* owner = nullptr;
            for (auto& a : data->animations)
                if (a.name == clip) owner = &a;
            ok = ok && owner;
            if (ok) owner->events.push_back(key);
        }
        if (!ok) Log::error("Skeleton: skeleton line \"" + line + "\" is not read");
    }
    return data;
}

}  // namespace Engine
