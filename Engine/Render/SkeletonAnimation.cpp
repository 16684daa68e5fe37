/*
 * Plays a skeleton's animation state and draws the skeleton as a single quad over its bounds, with
 * a picture or a label. Data goes into m_state, update advances it, and bones and bounds are read
 * from that data and sent through toWorld, where mirroring and the object's transform are applied.
 * BoneFollower uses the same path to place its own object on a named bone. The tables at the end
 * connect template field names to the setters.
 */
#include "Engine/Render/SkeletonAnimation.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderContext.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

void SkeletonAnimation::start() {
    // The template has set the data by now.
    if (!m_state.data()) Log::warning("SkeletonAnimation on " + object()->name() + " has no skeleton data");
    // An animation already set on track 0 wins over the starting one.
    if (!m_startingAnimation.empty() && !m_state.current(0)) m_state.setAnimation(0, m_startingAnimation, m_startingLoop);
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) { m_state.setData(std::move(data)); }

// Only stored here; start reads it, so a later call has no effect on what plays.
void SkeletonAnimation::setStartingAnimation(std::string name, bool loop) {
    m_startingAnimation = std::move(name);
    m_startingLoop = loop;
}

void SkeletonAnimation::update() {
    float dt = m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    m_state.update(dt * m_timeScale);
}

std::string SkeletonAnimation::animationName() const {
    SkeletonAnimationState::Entry e = m_state.current(0);
    // The entry is empty when track 0 plays nothing, and the name is then empty too.
    return e ? e->animationName : std::string();
}

bool SkeletonAnimation::hasBone(std::string_view name) const {
    return m_state.data() && m_state.data()->findBone(name) != nullptr;
}

std::optional<Vector2> SkeletonAnimation::boneSkeletonPosition(std::string_view name) const {
    if (!m_state.data()) return std::nullopt;
    // The position is looked up in the data alone, not in the animation now playing.
    return m_state.data()->boneSkeletonPosition(name);
}

Vector3 SkeletonAnimation::toWorld(Vector2 p) const {
    // Mirrored in skeleton space, before the transform, so the flip is about the object's own
    // origin.
    if (m_flipX) p.x = -p.x;
    Transform* t = transform();
    return t ? t->transformPoint({p.x, p.y, 0.0f}) : Vector3{p.x, p.y, 0.0f};
}

std::optional<Vector3> SkeletonAnimation::boneWorldPosition(std::string_view name) const {
    std::optional<Vector2> p = boneSkeletonPosition(name);
    if (!p) return std::nullopt;
    return toWorld(*p);
}

Rect SkeletonAnimation::skeletonBounds() const {
    Rect r = m_state.data() ? m_state.data()->bounds : Rect();
    // Negating swaps the two sides: x from -1 to 3 becomes -3 to 1, which keeps min below max.
    if (m_flipX) r = Rect::minMaxRect(-r.xMax(), r.yMin(), -r.xMin(), r.yMax());
    return r;
}

Bounds SkeletonAnimation::bounds() const {
    // Takes the unflipped rectangle because toWorld mirrors each corner; starting from
    // skeletonBounds would flip twice. All four corners are needed, since a turned object can have
    // its extremes at any of them.
    Rect r = m_state.data() ? m_state.data()->bounds : Rect();
    Bounds b(toWorld(r.min()), Vector3::zero());
    b.encapsulate(toWorld({r.xMax(), r.yMin()}));
    b.encapsulate(toWorld({r.xMin(), r.yMax()}));
    b.encapsulate(toWorld(r.max()));
    return b;
}

void SkeletonAnimation::draw(const RenderContext& ctx) {
    if (!m_state.data()) return;
    Rect r = m_state.data()->bounds;
    // With flipX the origin lands on the mirrored side and u points the other way, so the picture
    // is mirrored as well.
    Vector2 origin = ctx.toScreen(toWorld(r.min()));
    Vector2 u = ctx.toScreen(toWorld({r.xMax(), r.yMin()})) - origin;
    Vector2 v = ctx.toScreen(toWorld({r.xMin(), r.yMax()})) - origin;
    // No meshes here: the skeleton shows as its picture over its bounds (keeping the colour's alpha, which fades
    // it), or as its bounds in its colour, named by its data.
    if (!m_spriteName.empty()) {
        // A sprite that is not found, or has no texture, falls through to the labelled box.
        if (std::shared_ptr<Sprite> sprite = SpriteAtlasLoader::find(m_spriteName); sprite && sprite->texture()) {
            // Only this part of the texture is drawn, since a sprite may be one piece of a larger
            // atlas.
            const Rect source = sprite->textureRect();
            ctx.target.drawSpriteQuad(origin, u, v, sprite->texture().get(), Color{1, 1, 1, m_color.a}, {}, &source);
            return;
        }
    }
    // The object's name stands in when the data has none, and a playing animation is added after a
    // space, as in "hero walk".
    std::string label = m_state.data()->name.empty() ? object()->name() : m_state.data()->name;
    std::string anim = animationName();
    if (!anim.empty()) label += " " + anim;
    ctx.target.drawSpriteQuad(origin, u, v, nullptr, m_color, label);
}

void BoneFollower::lateUpdate() { follow(); }

void BoneFollower::follow() {
    SkeletonAnimation* s = m_skeleton.get();
    // Without a skeleton, or with an unknown bone, the object stays where it is.
    if (!s) return;
    std::optional<Vector3> p = s->boneWorldPosition(m_boneName);
    if (p && transform()) transform()->setPosition(*p);
}

}  // namespace Engine

#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {

// The skeleton arrives as lines of text, which SkeletonData::readLines turns into data before it
// is set.
const TemplateFields<SkeletonAnimation> kSkeletonAnimationFields =
    TemplateFields<SkeletonAnimation>("SkeletonAnimation")
        .setter<std::vector<std::string>>(
            "skeleton", [](SkeletonAnimation& s, std::vector<std::string> lines) { s.setSkeletonData(SkeletonData::readLines(lines)); })
        .field("color", &SkeletonAnimation::setSkeletonColor)
        .setter<std::string>("sprite", [](SkeletonAnimation& s, std::string name) { s.setSpriteName(std::move(name)); })
        .field("flipX", &SkeletonAnimation::setFlipX)
        .field("sortingOrder", &SkeletonAnimation::setSortingOrder);

// Both fields are needed before follow can move anything.
const TemplateFields<BoneFollower> kBoneFollowerFields = TemplateFields<BoneFollower>("BoneFollower")
                                                             .field("skeleton", &BoneFollower::setSkeleton)
                                                             .field("boneName", &BoneFollower::setBoneName);

}  // namespace
}  // namespace Engine
