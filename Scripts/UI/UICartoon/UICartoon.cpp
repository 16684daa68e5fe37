/*
 * Runs the opening comic's controls over a single animation. awake adjusts the bars, starts the
 * Escape watcher and brings in the skip button; taps go through onPageSkip, which moves the
 * animation to the time pageJumpTarget gives. The button and Escape both lead to onSkip, which
 * records the comic as shown, fades the panel in and out and then fires the done signal. Listeners
 * should be attached before that, since the signal fires at most once.
 */
#include "Scripts/UI/UICartoon/UICartoon.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Sound/SoundManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
constexpr float kBarShift = 60.0f;
constexpr float kSkipFadeTime = 1.5f;
constexpr float kPanelFadeTime = 1.0f;
constexpr double kKeyWatchDelay = 3.0;

struct PageMark {
    float after;  // a tap strictly after this...
    float before;  // ...and strictly before this jumps to `before`
};
}  // namespace

// Maps the playing time to a page start. At 9.0 s the answer is 12.6; at 13.0 s it is none,
// because that lies between two marks. Both bounds are strict, so a tap exactly on a page start
// does not jump again.
std::optional<float> UICartoon::pageJumpTarget(float t) {
    if (t < 2.5f) return std::nullopt;
    // The first page has no gap before its target: any time from 2.5 up to 7.83 leads to 7.83.
    if (t < 7.83f) return 7.83f;
    constexpr PageMark marks[] = {{8.53f, 12.6f}, {13.3f, 17.9f}, {19.8f, 22.5f}};
    for (const PageMark& m : marks)
        if (t > m.after && t < m.before) return m.before;
    return std::nullopt;
}

void UICartoon::awake() {
    Corvex::Console::check(m_imgPanel.get() != nullptr, "UICartoon: m_imgPanel is null");
    Corvex::Console::check(m_btnSkip.get() != nullptr, "UICartoon: m_btnSkip is null");
    Corvex::Console::check(m_objCutContent.get() != nullptr, "UICartoon: m_objCutContent is null");
    Corvex::Console::check(m_animator.get() != nullptr, "UICartoon: m_animator is null");
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Tall screens only: 1024 by 768 gives 0.75 and shifts the bars, 1920 by 1080 gives about 0.56
    // and does not. The width test comes first to avoid dividing by zero.
    if (w > 0.0f && h / w >= 0.6f) {
        if (Engine::RectTransform* top = m_rectTopBlock.get()) {
            const Engine::Vector2 p = top->anchoredPosition();
            top->setAnchoredPosition({p.x, p.y - kBarShift});
        }
        if (Engine::RectTransform* bottom = m_rectBottomBlock.get()) {
            const Engine::Vector2 p = bottom->anchoredPosition();
            bottom->setAnchoredPosition({p.x, p.y + kBarShift});
        }
    }
    startRoutine(coWatchKey(Engine::Ref<UICartoon>(this)));
    // Two seconds of delay plus the 1.5 s fade make the button clickable after about 3.5 s; Escape
    // is watched from 3 s.
    showSkipButton(2.0f);
}

// Waits in real time, so a changed time scale does not delay Escape. The loop stops when the panel
// is gone or the flag set by onSkip is true.
Engine::Routine UICartoon::coWatchKey(Engine::Ref<UICartoon> self) {
    co_await Engine::waitForSecondsRealtime(kKeyWatchDelay);
    while (self && !User::instance().userInfo().isShowCartoon()) {
        if (Engine::Input::getKeyUp(Engine::KeyCode::Escape)) self->onSkip();
        co_await Engine::nextFrame();
    }
}

void UICartoon::showSkipButton(float delay) {
    if (m_isShowingSkipButton) return;
    m_isShowingSkipButton = true;
    Engine::Button* button = m_btnSkip.get();
    if (!button) return;
    button->setInteractable(false);
    // The tween outlives this call, so it holds a checked reference rather than the bare pointer.
    Engine::Ref<Engine::Button> keep(button);
    TweenHelper::fadeCanvasGroup(button->object(), 0.0f, 1.0f, kSkipFadeTime, delay, true, Engine::Ease::Linear, [keep] {
        if (keep) keep->setInteractable(true);
    });
}

void UICartoon::onSkip() {
    // The button and Escape can both arrive here; only the first starts the fades.
    if (m_skipping) return;
    m_skipping = true;
    User& u = User::instance();
    // Set and saved before the fades, so the record does not depend on their finishing.
    u.userInfo().setIsShowCartoon(true);
    u.userInfo().saveData();
    if (Engine::Button* button = m_btnSkip.get()) {
        button->setInteractable(false);
        button->object()->setActive(false);
    }
    if (SoundManager::initialized()) SoundManager::instance()->stop(kComicSound, 1.0f);
    Engine::Image* panel = m_imgPanel.get();
    Engine::Ref<UICartoon> self(this);
    // With no panel to fade, listeners are told at once.
    if (!panel) {
        m_onDone.invoke();
        return;
    }
    // The panel first becomes opaque, the comic is switched off behind it, and a second fade
    // clears the panel. Each callback checks the reference, as the window may close between the
    // steps.
    Engine::Tweens::fade(panel, 1.0f, kPanelFadeTime).setUnscaledTime().setEase(Engine::Ease::Linear).onComplete([self] {
        if (!self) return;
        if (self->m_objCutContent) self->m_objCutContent->setActive(false);
        Engine::Image* img = self->m_imgPanel.get();
        if (!img) return;
        Engine::Tweens::fade(img, 0.0f, kPanelFadeTime).setUnscaledTime().setEase(Engine::Ease::Linear).onComplete([self] {
            if (self) self->m_onDone.invoke();
        });
    });
}

void UICartoon::onPageSkip() {
    Engine::Animator* animator = m_animator.get();
    if (!animator) return;
    const Engine::AnimatorStateInfo info = animator->currentStateInfo(0);
    // The length is a divisor below, so an empty state is left alone.
    if (info.length <= 0.0f) return;
    const float t = info.length * info.normalizedTime;
    const auto target = pageJumpTarget(t);
    if (!target) return;
    // play takes a fraction of the state, not seconds: with a length of 25 s, a tap at 9.0 s jumps
    // to 12.6 / 25 = 0.504.
    animator->play(kPlayState, 0, *target / info.length);
}

namespace {
const Engine::TemplateFields<UICartoon> kTemplateFields = Engine::TemplateFields<UICartoon>("UICartoon")
                                                               .field("m_imgPanel", &UICartoon::m_imgPanel)
                                                               .field("m_btnSkip", &UICartoon::m_btnSkip)
                                                               .field("m_objCutContent", &UICartoon::m_objCutContent)
                                                               .field("m_rectTopBlock", &UICartoon::m_rectTopBlock)
                                                               .field("m_rectBottomBlock", &UICartoon::m_rectBottomBlock)
                                                               .field("m_animator", &UICartoon::m_animator)
                                                               .method("onSkip", &UICartoon::onSkip)
                                                               .method("onPageSkip", &UICartoon::onPageSkip);
}  // namespace
