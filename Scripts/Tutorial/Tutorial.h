#pragma once
// Base of every tutorial step laid over the screen ("Tutorial/..." templates). A step waits its open delay on
// real time, fades in on unscaled time while the kind's begin() runs, waits for what its kind asks, stores its
// completion once, fades out, waits its close delay and hands itself to the close callback, which starts the
// next step. A row with isTimeStop stops game time while the step shows; the time scale it found is kept.
#include <optional>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"
#include "Scripts/Tutorial/TutorialCreateData.h"

namespace Engine {
class CanvasGroup;
class Object;
class RectTransform;
}  // namespace Engine

class Tutorial : public Corvex::DisposableBehaviour {
public:
    static constexpr int kSkipQuestionStringId = 2522;
    // The focus circle starts at this many times the target's size and settles at the second.
    static constexpr float kFocusStartScale = 3.0f;
    static constexpr float kFocusEndScale = 1.5f;

    using DisposableBehaviour::Dispose;

    void awake() override;

    virtual void initialize(const TutorialCreateData& createData);
    virtual void begin() {}
    virtual void close();
    // Stores the step as completed (once) and reports it.
    void complete();

    void fadeOpen();
    void fadeClose();
    void setCanvasAlpha(float alpha);
    void forceDisposeEvent();

    // The skip button: asks whether to skip the whole group; the answers come back to onSkipAnswer.
    void onSkipAll();
    void onSkipAnswer(bool yes);

    // Calls the templates bind to their events; each acts only on the single game's HUD.
    void onEventCloseWindow();
    void onEventOpenReserveWindow();
    void onEventActiveFishingButton();
    void onEventActiveMainUI();
    void onEventInitializeMainPackages();

    Engine::RectTransform* blockCircle() const;
    const TutorialRow* tutorialRow() const { return m_tutorialRow ? &*m_tutorialRow : nullptr; }
    bool isTweening() const { return m_isTweening; }
    bool isDelay() const { return m_isDelay; }
    int tutorialId() const { return m_tutorialRow ? m_tutorialRow->id : 0; }
    int nextTutorialId() const { return m_tutorialRow ? m_tutorialRow->nextId : 0; }
    bool isOpenSkipWindow() const { return m_isOpenSkipWindow; }
    bool isTimeStop() const { return m_tutorialRow && m_tutorialRow->isTimeStop; }
    bool isCompleted() const { return m_isCompleted; }
    bool isBegun() const { return m_isBegun; }
    bool isClosing() const { return m_isClosing; }
    Engine::Signal<>& disposeEvent() { return m_disposeEvent; }

    // Set in the template.
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::RectTransform> m_blockCircle;
    Engine::Signal<> m_disposeEvent;
    Engine::Ref<Engine::Object> m_objSkip;

protected:
    void Dispose(bool disposing) override;
    // Puts the focus circle on a target rect and shrinks it over the row's fade-in; onSettled runs at the end.
    void focusOn(Engine::RectTransform* target, std::function<void()> onSettled = nullptr);
    // Game time runs again unless it was already stopped when the step started.
    void restoreTimeScale();

    std::optional<TutorialRow> m_tutorialRow;
    std::function<void(Tutorial*)> m_closeCallback;
    bool m_isTweening = false;
    bool m_isDelay = false;
    bool m_isPrevTimeStop = false;
    bool m_isOpenSkipWindow = false;
    bool m_isSkipping = false;

private:
    static Engine::Routine coOpen(Engine::Ref<Tutorial> self, float delay);
    static Engine::Routine coCloseDelay(Engine::Ref<Tutorial> self, float delay);
    void onFadeClosed();
    void restoreFromSkipQuestion();

    bool m_isBegun = false;
    bool m_isClosing = false;
    bool m_isCompleted = false;
    bool m_isDisposed = false;
    bool m_skipPrevTimeStop = false;
};
