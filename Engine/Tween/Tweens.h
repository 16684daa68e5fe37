#pragma once
// Tweens of values on scene objects. Each tween is keyed by the component it works on (a transform, a canvas
// group, an image...), so kill(component) stops them, and a tween whose component is destroyed stops without
// touching it or calling back. Every tween reads its start when it starts (after its delay).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/TweenTarget.h"

namespace Engine {

class AudioSource;
class Camera;
class CanvasGroup;
class Material;
class Component;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end angles
    FastBeyond360,  // straight from the start to the end angles, so 0 to 720 turns twice
};

class Tweens {
public:
    // The key and liveness of a component (empty for nullptr).
    static TweenTarget targetOf(const Component* component);

    static Tween move(Transform* t, Vector3 end, float duration);
    static Tween moveX(Transform* t, float end, float duration);
    static Tween moveY(Transform* t, float end, float duration);
    static Tween moveZ(Transform* t, float end, float duration);
    static Tween localMove(Transform* t, Vector3 end, float duration);
    static Tween localMoveX(Transform* t, float end, float duration);
    static Tween localMoveY(Transform* t, float end, float duration);
    static Tween localMoveZ(Transform* t, float end, float duration);
    static Tween scale(Transform* t, Vector3 end, float duration);
    static Tween scale(Transform* t, float end, float duration);
    static Tween scaleX(Transform* t, float end, float duration);
    static Tween scaleY(Transform* t, float end, float duration);
    static Tween localRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // Along points from the current position (world, or local with `local`).
    static Tween path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                      bool local = false);

    static Tween anchorPos(RectTransform* r, Vector2 end, float duration);
    static Tween anchorPosX(RectTransform* r, float end, float duration);
    static Tween anchorPosY(RectTransform* r, float end, float duration);
    static Tween anchorPos3D(RectTransform* r, Vector3 end, float duration);
    static Tween sizeDelta(RectTransform* r, Vector2 end, float duration);

    static Tween fade(CanvasGroup* g, float endAlpha, float duration);
    static Tween fillAmount(Image* image, float end, float duration);
    // Colour and alpha of an image, a text or any graphic.
    static Tween color(Graphic* g, Color end, float duration);
    static Tween fade(Graphic* g, float endAlpha, float duration);
    static Tween color(SpriteRenderer* s, Color end, float duration);
    static Tween fade(SpriteRenderer* s, float endAlpha, float duration);

    static Tween orthoSize(Camera* camera, float end, float duration);
    static Tween volume(AudioSource* source, float end, float duration);
    // A colour property of a material by name ("_Color"); keyed by the material, and ending when the last
    // holder of the material lets it go.
    static Tween materialColor(const std::shared_ptr<Material>& material, const std::string& property, Color end,
                               float duration);
    static Tween materialFade(const std::shared_ptr<Material>& material, const std::string& property, float endAlpha,
                              float duration);
    static Tween materialFloat(const std::shared_ptr<Material>& material, const std::string& property, float end,
                               float duration);
    static TweenTarget targetOf(const std::shared_ptr<Material>& material);
    static int kill(const std::shared_ptr<Material>& material, bool complete = false);

    // A float, a colour or any value by getter and setter, keyed by `owner` (a material's owner, a camera,
    // an audio source): its destruction stops the tween.
    static Tween value(const Component* owner, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float duration);
    static Tween colorValue(const Component* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                            Color end, float duration);

    // Calls `callback` after `delay` seconds (kept alive only while `owner` lives, when one is given).
    static Tween delayedCall(float delay, TweenCallback callback, const Component* owner = nullptr);

    // Every tween of the component ends; without `complete` values stay where they are and no completion runs.
    static int kill(const Component* target, bool complete = false);
    static bool isTweening(const Component* target);
    static int pause(const Component* target);
    static int play(const Component* target);
    static int complete(const Component* target);
};

}  // namespace Engine
