#pragma once
// A count-down label to a local date-time ("MM/dd/yyyy HH:mm:ss", the invariant form the game stores):
// mm:ss while time is left, the empty text when none is, and a callback when it is reached.
#include <functional>
#include <string>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Time/DateTime.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UITimer : public UIPanel {
public:
    using UIPanel::Dispose;
    using UIPanel::initialize;

    void initialize(const std::string& destDateTime, std::function<void()> timerCallback);
    virtual void setTimeText(int t);
    virtual std::string timeToString(int t);

    bool isCounting() const { return m_coTimer.running(); }

    // Set by the template.
    Engine::Ref<Engine::Text> m_time;
    std::string m_emptyTime;

protected:
    void Dispose(bool disposing) override;

private:
    static Engine::Routine coTimer(Engine::Ref<UITimer> self, Engine::DateTime dest);
    void finish();

    Engine::RoutineHandle m_coTimer;
    std::function<void()> m_timerCallback;
};

}  // namespace Corvex
