#pragma once
// The controller of one scene: initialises it when it starts, runs its optional state machine every frame and
// is disposed when the scene is left. Exceptions of initialize and updateScene are logged per call; the scene
// keeps running.
#include <memory>
#include <type_traits>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Corvex/Pattern/StateArgs.h"
#include "Corvex/Pattern/StateMachine.h"
#include "Corvex/Scene/UIScene.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class Scene : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Engine hooks: they run initialize / updateScene behind the exception guard.
    void start() final;
    void update() final;

    // Subclasses call the base first.
    virtual void initialize();
    // Each frame; the base runs the state machine.
    virtual void updateScene();

    void setStateMachineCase(int type, const StateArgs& args = {});
    // -1 without a state machine.
    int getCurStateMachineCase() const;
    int getOldStateMachineCase() const;
    StateMachine* stateMachine() const { return m_stateMachine.get(); }

    template <class U>
    U* getUI() const {
        return dynamic_cast<U*>(m_ui.get());
    }

    // Set by the template; may be empty.
    Engine::Ref<UIScene> m_ui;

protected:
    template <class M>
    void initStateMachine(int defaultType, const StateArgs& args = {}) {
        static_assert(std::is_base_of_v<StateMachine, M>, "scene machines derive from Corvex::StateMachine");
        m_stateMachine = std::make_unique<M>();
        m_stateMachine->initialize(args);
        setStateMachineCase(defaultType, {});
    }

    // Disposes the UI root; the state machine is left as it is.
    void Dispose(bool disposing) override;

    std::unique_ptr<StateMachine> m_stateMachine;
};

}  // namespace Corvex
