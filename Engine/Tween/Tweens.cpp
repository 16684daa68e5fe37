/*
 * Builds ready-made tweens for component and material properties. Each function supplies a getter
 * and a setter, mostly through make or onMaterial, and passes them to TweenManager with a target
 * that tells whether the object still exists. Rotations and paths bring their own TweenValue,
 * because their change is not a plain end minus start. The control functions at the end work out
 * the same key from the object again, so no handle has to be kept to pause or kill its tweens.
 */
#include "Engine/Tween/Tweens.h"

#include <cmath>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/TweenPathValue.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Slot 5 with generation 2 gives 0x8000000500000002. With the generation in the key, components
// that held the same slot at different generations have different keys.
std::uint64_t keyOf(const Component* c) {
    // Refs are keyed apart from plain addresses by the top bit.
    return (1ull << 63) | (static_cast<std::uint64_t>(c->refSlot()) << 32) | c->refGeneration();
}

// A tween on a missing target is a valid handle that ends at once, so callers can chain on it safely.
Tween missing(const char* what) {
    Log::error(std::string("Tween of a missing ") + what);
    // The alive check is false from the start, so the next update drops the tween before any
    // callback runs. Completing or killing it by hand runs none either.
    return TweenManager::create(nullptr, 0.0f, TweenTarget{~0ull, [] { return false; }});
}

// T follows from the end value: a float end tweens one number, a Vector3 end all three axes. The
// lambdas hold a Ref instead of the pointer and test it at each use, because the component can go
// away during the delay or in the middle of a frame.
template <class C, class T, class Get, class Set>
Tween make(C* c, T end, float duration, Get get, Set set, const char* what) {
    if (!c) return missing(what);
    Ref<C> ref(c);
    auto getter = [ref, get]() -> T {
        C* p = ref.get();
        return p ? get(*p) : T{};
    };
    auto setter = [ref, set](const T& v) {
        if (C* p = ref.get()) set(*p, v);
    };
    return TweenManager::to<T>(getter, setter, end, duration, Tweens::targetOf(c));
}

// Euler angles from the start to the end: the short way round each axis, or straight through.
class EulerValue final : public TweenValue {
public:
    EulerValue(Ref<Transform> t, Vector3 end, RotateMode mode, bool local)
        : m_t(t), m_end(end), m_mode(mode), m_local(local) {}

    void capture(bool relative) override {
        Transform* t = m_t.get();
        m_start = t ? (m_local ? t->localEulerAngles() : t->eulerAngles()) : Vector3::zero();
        Vector3 end = relative ? m_start + m_end : m_end;
        m_change = end - m_start;
        // A start of 350 and an end of 10 give a change of 20 instead of -340. Relative turns are
        // left as given, so a relative 270 does not turn into -90.
        if (m_mode == RotateMode::Fast && !relative)
            for (int i = 0; i < 3; ++i) m_change[i] = Mathf::deltaAngle(m_start[i], end[i]);
    }

    void apply(float eased, int loopStep) override {
        Transform* t = m_t.get();
        if (!t) return;
        // The sum is not wrapped: a start of 350 with a change of 20 is written as 370 at the end.
        Vector3 v = m_start + m_change * (eased + static_cast<float>(loopStep));
        if (m_local) t->setLocalEulerAngles(v);
        else t->setEulerAngles(v);
    }

private:
    Ref<Transform> m_t;
    Vector3 m_end;
    RotateMode m_mode;
    bool m_local;
    Vector3 m_start, m_change;
};

}  // namespace

// Null gives key 0 and no alive check, so such a tween is bound to nothing and cannot be found by
// target.
TweenTarget Tweens::targetOf(const Component* c) {
    if (!c) return {};
    // The const is dropped only to build the Ref; the check below just reads the component's
    // state.
    Ref<Component> ref(const_cast<Component*>(c));
    // A component whose destruction was asked for counts as gone already.
    return TweenTarget{keyOf(c), [ref] {
                           Component* p = ref.get();
                           return p && !p->isDestroying();
                       }};
}

// Writes all three axes, so in each update it overrides a moveX, moveY or moveZ created earlier on
// the same transform.
Tween Tweens::move(Transform* t, Vector3 end, float d) {
    return make(t, end, d, [](Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.setPosition(v); }, "transform");
}

// Each write reads the position afresh and replaces only x, so tweens of y and z, or other code
// moving those axes, can run alongside.
Tween Tweens::moveX(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.position().x; },
                [](Transform& x, const float& v) { Vector3 p = x.position(); p.x = v; x.setPosition(p); }, "transform");
}

Tween Tweens::moveY(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.position().y; },
                [](Transform& x, const float& v) { Vector3 p = x.position(); p.y = v; x.setPosition(p); }, "transform");
}

Tween Tweens::moveZ(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.position().z; },
                [](Transform& x, const float& v) { Vector3 p = x.position(); p.z = v; x.setPosition(p); }, "transform");
}

// The start is read from the local position and the result written back there, so the end has to
// be given in that space too.
Tween Tweens::localMove(Transform* t, Vector3 end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localPosition(); },
                [](Transform& x, const Vector3& v) { x.setLocalPosition(v); }, "transform");
}

// The same read and single-axis write as moveX, on the local position.
Tween Tweens::localMoveX(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localPosition().x; },
                [](Transform& x, const float& v) { Vector3 p = x.localPosition(); p.x = v; x.setLocalPosition(p); }, "transform");
}

Tween Tweens::localMoveY(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localPosition().y; },
                [](Transform& x, const float& v) { Vector3 p = x.localPosition(); p.y = v; x.setLocalPosition(p); }, "transform");
}

Tween Tweens::localMoveZ(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localPosition().z; },
                [](Transform& x, const float& v) { Vector3 p = x.localPosition(); p.z = v; x.setLocalPosition(p); }, "transform");
}

Tween Tweens::scale(Transform* t, Vector3 end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localScale(); },
                [](Transform& x, const Vector3& v) { x.setLocalScale(v); }, "transform");
}

// An end of 2 becomes (2, 2, 2). The start is still read per axis, so an uneven scale such as (1,
// 2, 4) evens out gradually and is uniform only at the end.
Tween Tweens::scale(Transform* t, float end, float d) { return scale(t, Vector3{end, end, end}, d); }

// Keeps the y and z found at each write, so scaleX and scaleY can run together with different
// durations or eases.
Tween Tweens::scaleX(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localScale().x; },
                [](Transform& x, const float& v) { Vector3 s = x.localScale(); s.x = v; x.setLocalScale(s); }, "transform");
}

Tween Tweens::scaleY(Transform* t, float end, float d) {
    return make(t, end, d, [](Transform& x) { return x.localScale().y; },
                [](Transform& x, const float& v) { Vector3 s = x.localScale(); s.y = v; x.setLocalScale(s); }, "transform");
}

// Goes through EulerValue and not make, because the mode has to be applied to the change on each
// axis.
Tween Tweens::localRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (!t) return missing("transform");
    return TweenManager::create(std::make_unique<EulerValue>(Ref<Transform>(t), end, mode, true), d, targetOf(t));
}

// Differs from localRotate only in the last flag, which selects world angles for both reading and
// writing.
Tween Tweens::rotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (!t) return missing("transform");
    return TweenManager::create(std::make_unique<EulerValue>(Ref<Transform>(t), end, mode, false), d, targetOf(t));
}

// The points leave out the start; TweenPathValue puts the position read when the tween starts in
// front of them. The local flag chooses the space for that reading and for the writes, so the
// points must be in the same space.
Tween Tweens::path(Transform* t, std::vector<Vector3> points, float d, PathType type, bool local) {
    if (!t) return missing("transform");
    Ref<Transform> ref(t);
    auto getter = [ref, local]() {
        Transform* p = ref.get();
        return p ? (local ? p->localPosition() : p->position()) : Vector3::zero();
    };
    auto setter = [ref, local](const Vector3& v) {
        if (Transform* p = ref.get()) local ? p->setLocalPosition(v) : p->setPosition(v);
    };
    return TweenManager::create(std::make_unique<TweenPathValue>(getter, setter, std::move(points), type), d, targetOf(t));
}

Tween Tweens::anchorPos(RectTransform* r, Vector2 end, float d) {
    return make(r, end, d, [](RectTransform& x) { return x.anchoredPosition(); },
                [](RectTransform& x, const Vector2& v) { x.setAnchoredPosition(v); }, "rect transform");
}

// Keeps the y found at each write, so it can be paired with anchorPosY to give each axis its own
// ease.
Tween Tweens::anchorPosX(RectTransform* r, float end, float d) {
    return make(r, end, d, [](RectTransform& x) { return x.anchoredPosition().x; },
                [](RectTransform& x, const float& v) { Vector2 p = x.anchoredPosition(); p.x = v; x.setAnchoredPosition(p); }, "rect transform");
}

Tween Tweens::anchorPosY(RectTransform* r, float end, float d) {
    return make(r, end, d, [](RectTransform& x) { return x.anchoredPosition().y; },
                [](RectTransform& x, const float& v) { Vector2 p = x.anchoredPosition(); p.y = v; x.setAnchoredPosition(p); }, "rect transform");
}

Tween Tweens::anchorPos3D(RectTransform* r, Vector3 end, float d) {
    return make(r, end, d, [](RectTransform& x) { return x.anchoredPosition3D(); },
                [](RectTransform& x, const Vector3& v) { x.setAnchoredPosition3D(v); }, "rect transform");
}

Tween Tweens::sizeDelta(RectTransform* r, Vector2 end, float d) {
    return make(r, end, d, [](RectTransform& x) { return x.sizeDelta(); },
                [](RectTransform& x, const Vector2& v) { x.setSizeDelta(v); }, "rect transform");
}

// The eased value is passed on as it is, so an ease that overshoots can hand setAlpha numbers
// beyond the end.
Tween Tweens::fade(CanvasGroup* g, float end, float d) {
    return make(g, end, d, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, const float& v) { x.setAlpha(v); },
                "canvas group");
}

Tween Tweens::fillAmount(Image* image, float end, float d) {
    return make(image, end, d, [](Image& x) { return x.fillAmount(); }, [](Image& x, const float& v) { x.setFillAmount(v); },
                "image");
}

// Alpha is part of the colour, so this and a fade on the same graphic both write it. Tweens
// advance in creation order, so the one made later has the last word in each update.
Tween Tweens::color(Graphic* g, Color end, float d) {
    return make(g, end, d, [](Graphic& x) { return x.color(); }, [](Graphic& x, const Color& v) { x.setColor(v); }, "graphic");
}

Tween Tweens::fade(Graphic* g, float end, float d) {
    return make(g, end, d, [](Graphic& x) { return x.alpha(); }, [](Graphic& x, const float& v) { x.setAlpha(v); }, "graphic");
}

Tween Tweens::color(SpriteRenderer* s, Color end, float d) {
    return make(s, end, d, [](SpriteRenderer& x) { return x.color(); }, [](SpriteRenderer& x, const Color& v) { x.setColor(v); },
                "sprite renderer");
}

Tween Tweens::fade(SpriteRenderer* s, float end, float d) {
    return make(s, end, d, [](SpriteRenderer& x) { return x.alpha(); }, [](SpriteRenderer& x, const float& v) { x.setAlpha(v); },
                "sprite renderer");
}

Tween Tweens::orthoSize(Camera* camera, float end, float d) {
    return make(camera, end, d, [](Camera& x) { return x.orthographicSize(); },
                [](Camera& x, const float& v) { x.setOrthographicSize(v); }, "camera");
}

// Reaching 0 only sets the volume; stopping the source afterwards is up to the caller, for example
// in onComplete.
Tween Tweens::volume(AudioSource* source, float end, float d) {
    return make(source, end, d, [](AudioSource& x) { return x.volume(); }, [](AudioSource& x, const float& v) { x.setVolume(v); },
                "audio source");
}

// The material is held weakly, so a tween does not keep it in memory. Once its last owner lets go,
// the next update ends the tween.
TweenTarget Tweens::targetOf(const std::shared_ptr<Material>& material) {
    if (!material) return {};
    std::weak_ptr<Material> weak = material;
    TweenTarget t = TweenTarget::ofAddress(material.get());
    t.alive = [weak] { return !weak.expired(); };
    return t;
}

namespace {
// The counterpart of make for shared materials. lock gives a strong reference for the length of
// one get or set, so the material cannot be destroyed in between.
template <class T, class Get, class Set>
Tween onMaterial(const std::shared_ptr<Material>& m, T end, float d, Get get, Set set) {
    if (!m) return missing("material");
    std::weak_ptr<Material> weak = m;
    auto getter = [weak, get]() -> T {
        auto p = weak.lock();
        return p ? get(*p) : T{};
    };
    auto setter = [weak, set](const T& v) {
        if (auto p = weak.lock()) set(*p, v);
    };
    return TweenManager::to<T>(getter, setter, end, d, Tweens::targetOf(m));
}
}  // namespace

// The property name is copied into both lambdas, since the caller's string may be gone by the time
// the tween starts.
Tween Tweens::materialColor(const std::shared_ptr<Material>& m, const std::string& property, Color end, float d) {
    return onMaterial<Color>(m, end, d, [property](Material& x) { return x.getColor(property); },
                             [property](Material& x, const Color& v) { x.setColor(property, v); });
}

// Reads the colour again at each write and replaces only the alpha, so a change made to the other
// channels meanwhile is kept.
Tween Tweens::materialFade(const std::shared_ptr<Material>& m, const std::string& property, float end, float d) {
    return onMaterial<float>(m, end, d, [property](Material& x) { return x.getColor(property).a; },
                             [property](Material& x, const float& v) { x.setColor(property, x.getColor(property).withAlpha(v)); });
}

Tween Tweens::materialFloat(const std::shared_ptr<Material>& m, const std::string& property, float end, float d) {
    return onMaterial<float>(m, end, d, [property](Material& x) { return x.getFloat(property); },
                             [property](Material& x, const float& v) { x.setFloat(property, v); });
}

// Uses the same address key as targetOf, so it ends all tweens of the material, whichever property
// they work on.
int Tweens::kill(const std::shared_ptr<Material>& m, bool complete) {
    return m ? TweenManager::kill(TweenTarget::ofAddress(m.get()).key, complete) : 0;
}

// The setter is tested inside the wrapper because the wrapper itself is never empty, so the test
// in TweenValueOf would always pass. Without an owner the tween runs until it ends or is killed by
// handle, id or killAll.
Tween Tweens::value(const Component* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float d) {
    return TweenManager::to<float>(std::move(getter), [setter](const float& v) { if (setter) setter(v); }, end, d, targetOf(owner));
}

// Works like value; without a getter the start is a default Color.
Tween Tweens::colorValue(const Component* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                         float d) {
    return TweenManager::to<Color>(std::move(getter), [setter](const Color& v) { if (setter) setter(v); }, end, d, targetOf(owner));
}

// A tween with no value and no length, so it completes in the same update in which its delay runs
// out: with a delay of 0.5 and frames of 0.2 s, that is the third. If the owner is gone by then,
// the callback does not run; killing it with complete set runs the callback at once.
Tween Tweens::delayedCall(float delay, TweenCallback callback, const Component* owner) {
    return TweenManager::create(nullptr, 0.0f, targetOf(owner)).setDelay(delay).onComplete(std::move(callback));
}

// keyOf reads the component, so in this and the next functions null is answered with 0 or false
// before it is called.
int Tweens::kill(const Component* t, bool complete) { return t ? TweenManager::kill(keyOf(t), complete) : 0; }
bool Tweens::isTweening(const Component* t) { return t && TweenManager::isTweening(keyOf(t)); }
int Tweens::pause(const Component* t) { return t ? TweenManager::pause(keyOf(t)) : 0; }
int Tweens::play(const Component* t) { return t ? TweenManager::play(keyOf(t)) : 0; }
int Tweens::complete(const Component* t) { return t ? TweenManager::complete(keyOf(t)) : 0; }

}  // namespace Engine
