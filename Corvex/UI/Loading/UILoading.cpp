/*
 * Drives a loading screen with one main routine that shows it, runs the steps in index order, then
 * hides and finishes it. Each step hands the container a callback that sets a shared flag, and the
 * routine looks at that flag once a frame. forceDone can cut in at any of these stages before the
 * automatic hide; m_finished and m_forceHiding then make the routine and late progress reports
 * stop.
 */
#include "Corvex/UI/Loading/UILoading.h"

#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UILoading::start(const std::string& name, const UILoadingCreateData& createData) {
    m_name = name;
    m_doneCallback.removeAllListeners();
    m_doneCallback.addListener(createData.doneCallback);
    m_disposeCallback = createData.disposeCallback;
    m_loadingContainer = createData.container ? createData.container : std::make_shared<LoadingContainer>();
    m_allowHide = createData.allowHide;
    startRoutine(coMain());
}

Engine::Routine UILoading::coShow() { co_await Engine::nextFrame(); }

Engine::Routine UILoading::coHide() { co_await Engine::nextFrame(); }

Engine::Routine UILoading::coMain() {
    co_await coShow();
    for (int i = 0; i < m_loadingContainer->itemCount(); ++i) {
        co_await coStep(i);
        // A step may finish the screen, or start its forced hide, from inside its run.
        if (m_finished || m_forceHiding) co_return;
    }
    while (!m_allowHide) co_await Engine::nextFrame();
    m_coHide = startRoutine(coHide());
    co_await m_coHide;
    finish();
}

Engine::Routine UILoading::coStep(int index) {
    // Shared with the callback, which a step may keep and call after this routine has ended; the
    // Ref lets such a late report notice that the screen is gone.
    auto done = std::make_shared<bool>(false);
    Engine::Ref<UILoading> self(this);
    m_loadingContainer->run(index, [self, done, index](float progress) {
        UILoading* screen = self.get();
        if (progress < 1.0f || !screen || screen->m_finished || screen->m_forceHiding) return;
        const int count = screen->m_loadingContainer->itemCount();
        // Progress counts completed steps: with 4 steps, finishing index 1 gives (1 + 1) / 4 =
        // 0.5.
        screen->m_progress = count > 0 ? static_cast<float>(index + 1) / static_cast<float>(count) : 1.0f;
        screen->setProgress(index, screen->m_progress);
        *done = true;
    });
    while (!*done && !m_finished && !m_forceHiding) co_await Engine::nextFrame();
}

Engine::Routine UILoading::coForceHide() {
    co_await coHide();
    finish();
}

void UILoading::forceDone(bool immediate, std::function<void()> doneCallback) {
    if (!m_coHide.empty() || m_finished) return;
    m_doneCallback.addListener(std::move(doneCallback));
    if (immediate) {
        finish();
        return;
    }
    // Set before the routines are stopped, so a step that calls forceDone from inside its run does
    // not lead on to the next step.
    m_forceHiding = true;
    stopAllRoutines();
    startRoutine(coForceHide());
}

void UILoading::finish() {
    if (m_finished) return;
    // Set before the callbacks run, so a forceDone made from one of them returns at once.
    m_finished = true;
    m_doneCallback.invokeOnce();
    Dispose();
}

void UILoading::Dispose(bool disposing) {
    if (disposing && !m_disposed) {
        m_disposed = true;
        if (m_disposeCallback) m_disposeCallback(m_name);
        Engine::Object::destroy(object());
    }
    UIPanel::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UILoading> kTemplateFields = Engine::TemplateFields<UILoading>("UILoading");
}  // namespace

}  // namespace Corvex
