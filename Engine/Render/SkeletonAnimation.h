#pragma once
// The skeletal-animation stand-in on a scene object: tracks of named animations with their events and
// completions, bones by name in the world, bounds and colour. The template that creates it gives the
// skeleton data (clip lengths, event times, bone offsets, bounds) and the animation to start with.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SkeletonAnimationState.h"

namespace Engine {

class SkeletonAnimation : public Renderer {
public:
    void start() override;
    void update() override;

    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return m_state.data(); }
    SkeletonAnimationState& state() { return m_state; }

    // The animation started before the first update when the track is still empty (empty: none).
    const std::string& startingAnimation() const { return m_startingAnimation; }
    void setStartingAnimation(std::string name, bool loop);
    bool startingLoop() const { return m_startingLoop; }

    SkeletonAnimationState::Entry setAnimation(int track, std::string_view name, bool loop) {
        return m_state.setAnimation(track, name, loop);
    }
    SkeletonAnimationState::Entry addAnimation(int track, std::string_view name, bool loop, float delay) {
        return m_state.addAnimation(track, name, loop, delay);
    }
    // The animation playing on track 0, or empty.
    std::string animationName() const;
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float s) { m_timeScale = s; }
    // Advance on unscaled time (UI skeletons).
    bool unscaledTime() const { return m_unscaled; }
    void setUnscaledTime(bool u) { m_unscaled = u; }

    Color skeletonColor() const { return m_color; }
    void setSkeletonColor(Color c) { m_color = c; }
    void setAlpha(float a) { m_color.a = a; }
    // Mirrors the skeleton (the skeleton's x scale of -1).
    bool flipX() const { return m_flipX; }
    void setFlipX(bool f) { m_flipX = f; }

    // The picture drawn over the bounds (an atlas sprite by name); without one, or while the atlas lacks it, the
    // skeleton shows as its bounds in its colour with its name.
    const std::string& spriteName() const { return m_spriteName; }
    void setSpriteName(std::string name) { m_spriteName = std::move(name); }

    bool hasBone(std::string_view name) const;
    // In skeleton space (before flip and the object's placement); none for an unknown bone.
    std::optional<Vector2> boneSkeletonPosition(std::string_view name) const;
    std::optional<Vector3> boneWorldPosition(std::string_view name) const;
    // The skeleton's bounds in its own space (x, y, width, height).
    Rect skeletonBounds() const;
    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

private:
    Vector3 toWorld(Vector2 skeletonPoint) const;

    SkeletonAnimationState m_state;
    std::string m_startingAnimation;
    bool m_startingLoop = true;
    float m_timeScale = 1.0f;
    bool m_unscaled = false;
    Color m_color = Color::white();
    bool m_flipX = false;
    std::string m_spriteName;
};

// Keeps its object on a bone of a skeleton (the rod tip on the crew's costume).
class BoneFollower : public Component {
public:
    void lateUpdate() override;

    SkeletonAnimation* skeleton() const { return m_skeleton.get(); }
    void setSkeleton(SkeletonAnimation* s) { m_skeleton = Ref<SkeletonAnimation>(s); }
    const std::string& boneName() const { return m_boneName; }
    void setBoneName(std::string name) { m_boneName = std::move(name); }
    // Puts the object on the bone now.
    void follow();

private:
    Ref<SkeletonAnimation> m_skeleton;
    std::string m_boneName;
};

}  // namespace Engine
