/*
 * Turns the component's fields into a tween on its own object and drives it through the handle in
 * m_tween. start() plays it when autoPlay is set; play() and restart() reuse a live tween and
 * otherwise build one with make(). The fields are read when the tween is made, so later changes
 * take effect with the next one.
 */
#include "Engine/Tween/TweenAnimation.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void TweenAnimation::start() {
    if (autoPlay) play();
}

// Killed without completing, so destroying the component does not jump the object to its end
// value.
void TweenAnimation::onDestroy() { m_tween.kill(); }

Tween TweenAnimation::make() {
    Transform* t = transform();
    // Stays an invalid handle when the needed component is absent, which the check after the
    // switch relies on.
    Tween tw;
    switch (type) {
        case eType::Move: tw = Tweens::move(t, endValue, duration); break;
        case eType::LocalMove: tw = Tweens::localMove(t, endValue, duration); break;
        case eType::Scale: tw = Tweens::scale(t, endValue, duration); break;
        case eType::LocalRotate: tw = Tweens::localRotate(t, endValue, duration, RotateMode::FastBeyond360); break;
        case eType::Rotate: tw = Tweens::rotate(t, endValue, duration, RotateMode::FastBeyond360); break;
        case eType::AnchorPos:
            if (RectTransform* r = RectTransform::of(object())) tw = Tweens::anchorPos(r, endValue.xy(), duration);
            break;
        case eType::Fade:
            if (auto* g = object()->getComponent<CanvasGroup>()) {
                tw = Tweens::fade(g, endAlpha, duration);
            } else if (auto* gr = object()->getComponent<Graphic>()) {
                tw = Tweens::fade(gr, endAlpha, duration);
            }
            break;
        case eType::Color:
            if (auto* gr = object()->getComponent<Graphic>()) tw = Tweens::color(gr, endColor, duration);
            break;
    }
    if (!tw.isValid()) {
        Log::error("TweenAnimation on " + object()->name() + ": nothing on the object to animate");
        return tw;
    }
    // These settings go on after creation, through the chained handle. The ease is set without an
    // overshoot, so the core's own one stays.
    tw.setEase(ease).setDelay(delay).setLoops(loops, loopType).setRelative(relative).setAutoKill(autoKill);
    if (unscaledTime) tw.setUnscaledTime(true);
    return tw;
}

void TweenAnimation::play() {
    // Active includes a completed tween kept by autoKill = false. Tween::play() ignores that one,
    // so it takes restart() to run it again.
    if (m_tween.isActive()) {
        m_tween.play();
        return;
    }
    m_tween = make();
}

void TweenAnimation::pause() { m_tween.pause(); }

void TweenAnimation::restart() {
    if (m_tween.isActive()) {
        m_tween.restart();
    } else {
        // Reached before the first play and after the tween was killed; the new tween includes the
        // delay, as the restart above does.
        m_tween = make();
    }
}

}  // namespace Engine
