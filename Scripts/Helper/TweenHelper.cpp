/*
 * Starts UI tweens on fill, alpha, position and colour along one path: check the target, kill its
 * running tweens, write the start value, create the tween and let finish configure it. The Object
 * overloads find the component and pass on to the component overloads. No state is kept here; the
 * returned tween is the caller's handle.
 */
#include "Scripts/Helper/TweenHelper.h"

#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {
// Applies the settings shared by all the helpers right after the tween is created. Empty callbacks
// are not registered, so the tween never calls an empty std::function, which would throw.
Engine::Tween finish(Engine::Tween tween, float delay, bool isUnscaledTime, Engine::Ease ease,
                     TweenHelper::Callback startCallback, TweenHelper::Callback endCallback) {
    tween.setEase(ease).setDelay(delay).setUnscaledTime(isUnscaledTime);
    if (startCallback) tween.onStart(std::move(startCallback));
    if (endCallback) tween.onComplete(std::move(endCallback));
    return tween;
}
}  // namespace

Engine::Tween TweenHelper::fillAmount(Engine::Image* image, float start, float end, float duration, float delay,
                                      bool isUnscaledTime, Engine::Ease ease, Callback startCallback,
                                      Callback endCallback) {
    Corvex::Console::check(image != nullptr, "fillAmount, image is null");
    // The check above reports the null but does not end the method, so this return is what
    // protects the calls below.
    if (!image) return {};
    // Must come before the start value: an older tween still running on the image would overwrite
    // it on its next update. The older tween does not complete, so its endCallback does not run
    // and cleanup placed there is skipped.
    Engine::Tweens::kill(image);
    // Written now rather than when the tween starts, so the image shows the start value during the
    // delay. With start 0, end 1, duration 2 and delay 0.5 it stays at 0 for half a second and
    // reaches 1 after 2.5.
    image->setFillAmount(start);
    return finish(Engine::Tweens::fillAmount(image, end, duration), delay, isUnscaledTime, ease,
                  std::move(startCallback), std::move(endCallback));
}

Engine::Tween TweenHelper::fadeCanvasGroup(Engine::CanvasGroup* canvasGroup, float start, float end, float duration,
                                           float delay, bool isUnscaledTime, Engine::Ease ease, Callback startCallback,
                                           Callback endCallback) {
    Corvex::Console::check(canvasGroup != nullptr, "fadeCanvasGroup, canvasGroup is null");
    if (!canvasGroup) return {};
    Engine::Tweens::kill(canvasGroup);
    // Alpha is the one property changed here; a fade to 0 does not deactivate the object, so a
    // caller wanting that can do it in endCallback.
    canvasGroup->setAlpha(start);
    return finish(Engine::Tweens::fade(canvasGroup, end, duration), delay, isUnscaledTime, ease,
                  std::move(startCallback), std::move(endCallback));
}

Engine::Tween TweenHelper::fadeCanvasGroup(Engine::Object* object, float start, float end, float duration, float delay,
                                           bool isUnscaledTime, Engine::Ease ease, Callback startCallback,
                                           Callback endCallback) {
    Corvex::Console::check(object != nullptr, "fadeCanvasGroup, object is null");
    if (!object) return {};
    // An existing group is reused, so the kill in the other overload reaches earlier fades of the
    // same object. A group added here stays on the object after the fade.
    Engine::CanvasGroup* group = object->getComponent<Engine::CanvasGroup>();
    if (!group) group = object->addComponent<Engine::CanvasGroup>();
    return fadeCanvasGroup(group, start, end, duration, delay, isUnscaledTime, ease, std::move(startCallback),
                           std::move(endCallback));
}

Engine::Tween TweenHelper::moveRectTransform(Engine::RectTransform* rect, Engine::Vector2 start, Engine::Vector2 end,
                                             float duration, bool isUnscaledTime, Engine::Ease ease,
                                             Callback startCallback, Callback endCallback) {
    Corvex::Console::check(rect != nullptr, "moveRectTransform, rect is null");
    if (!rect) return {};
    Engine::Tweens::kill(rect);
    rect->setAnchoredPosition(start);
    // There is no delay parameter for moves, so finish gets 0.
    return finish(Engine::Tweens::anchorPos(rect, end, duration), 0.0f, isUnscaledTime, ease, std::move(startCallback),
                  std::move(endCallback));
}

Engine::Tween TweenHelper::moveRectTransform(Engine::Object* object, Engine::Vector2 start, Engine::Vector2 end,
                                             float duration, bool isUnscaledTime, Engine::Ease ease,
                                             Callback startCallback, Callback endCallback) {
    Corvex::Console::check(object != nullptr, "moveRectTransform, object is null");
    if (!object) return {};
    // An object without a RectTransform passes null on, which the other overload reports with its
    // own message before returning an empty tween.
    return moveRectTransform(object->getComponent<Engine::RectTransform>(), start, end, duration, isUnscaledTime, ease,
                             std::move(startCallback), std::move(endCallback));
}

Engine::Tween TweenHelper::fadeTextColor(Engine::Text* text, Engine::Color start, Engine::Color end, float duration,
                                         bool isUnscaledTime, Engine::Ease ease, Callback startCallback,
                                         Callback endCallback) {
    Corvex::Console::check(text != nullptr, "fadeTextColor, text is null");
    if (!text) return {};
    Engine::Tweens::kill(text);
    // The colour includes alpha, so a plain fade-out uses the same RGB at both ends with alpha
    // going from 1 to 0.
    text->setColor(start);
    return finish(Engine::Tweens::color(text, end, duration), 0.0f, isUnscaledTime, ease, std::move(startCallback),
                  std::move(endCallback));
}
