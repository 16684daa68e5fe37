#pragma once
// A loading screen: shows itself, runs its steps one after the other, hides itself and disposes itself,
// calling its done callbacks on the way out. forceDone cuts in before the automatic hide.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/UI/Loading/LoadingContainer.h"
#include "Corvex/UI/Loading/UILoadingCreateData.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Signal.h"

namespace Corvex {

class UILoading : public UIPanel {
public:
    using UIPanel::Dispose;

    // Takes the record's name, callbacks, steps and allowHide and starts the screen.
    virtual void start(const std::string& name, const UILoadingCreateData& createData);
    // Finishes early: at once (done callbacks, then disposed) or after coHide. Ignored once the screen is
    // hiding after its last step, or finished.
    void forceDone(bool immediate, std::function<void()> doneCallback = nullptr);

    const std::string& loadingName() const { return m_name; }
    float progress() const { return m_progress; }
    const std::shared_ptr<LoadingContainer>& loadingContainer() const { return m_loadingContainer; }
    bool isDisposed() const { return m_disposed; }

protected:
    // The game's screens show the progress.
    virtual void setProgress(int, float) {}
    // The game's screens fade in and out; the bases wait one frame.
    virtual Engine::Routine coShow();
    virtual Engine::Routine coHide();

    void Dispose(bool disposing) override;

private:
    Engine::Routine coMain();
    Engine::Routine coStep(int index);
    Engine::Routine coForceHide();
    // Done callbacks, then Dispose; once.
    void finish();

    std::string m_name;
    float m_progress = 0.0f;
    Engine::Signal<> m_doneCallback;  // raised once, by finish
    std::function<void(const std::string&)> m_disposeCallback;
    std::shared_ptr<LoadingContainer> m_loadingContainer;
    Engine::RoutineHandle m_coHide;
    bool m_allowHide = true;
    bool m_finished = false;
    bool m_forceHiding = false;
    bool m_disposed = false;
};

}  // namespace Corvex
