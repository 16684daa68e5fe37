#pragma once
// A named transition effect of a window (fade, delay, scale...): idle -> run -> its state function updated
// each frame -> end -> idle, then its end callback.
#include <functional>
#include <memory>

#include "Corvex/Pattern/StateArgs.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

// Who runs the effect and what to call when it ends; subclasses carry an effect's parameters.
class UIBaseEventArgs {
public:
    UIBaseEventArgs(Engine::Object* sender, std::function<void()> endCallback)
        : sender(sender), endCallback(std::move(endCallback)) {}
    virtual ~UIBaseEventArgs() = default;

    Engine::Ref<Engine::Object> sender;
    std::function<void()> endCallback;
};

class UIEvent {
public:
    UIEvent() : m_state(std::make_unique<StateFunction>()) {}
    virtual ~UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Runs initState, where effects register their state cases.
    virtual void initialize() { initState(); }
    virtual void initState() {}
    // Effects extend it by choosing their first state.
    virtual void run(const std::shared_ptr<UIBaseEventArgs>& args);
    virtual void update();

    bool isRunning() const { return m_isRunning; }

protected:
    void addStateCase(int type, StateFunctionCase stateFunctionCase);
    void setStateCase(int type, const StateArgs& args = {});
    // Idle first, then the end callback (which may run the effect again).
    void end();
    Engine::Object* sender() const { return m_sender.get(); }

private:
    std::unique_ptr<StateFunction> m_state;
    std::function<void()> m_endCallback;
    bool m_isRunning = false;
    Engine::Ref<Engine::Object> m_sender;
};

}  // namespace Corvex
