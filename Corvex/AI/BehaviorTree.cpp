#include "Corvex/AI/BehaviorTree.h"

#include "Engine/Core/Time.h"

namespace Corvex::SimpleBehaviorTree {

using State = INode::eNodeState;

namespace {

State runChild(const NodePtr& child) { return child ? child->Run() : State::Fail; }

}  // namespace

State SelectorNode::Run() {
    for (const NodePtr& child : m_childs) {
        const State s = runChild(child);
        if (s == State::Success || s == State::Running) return s;
    }
    return State::Fail;
}

State SequenceNode::Run() {
    if (m_childs.empty()) return State::Fail;
    for (const NodePtr& child : m_childs) {
        const State s = runChild(child);
        if (s == State::Fail || s == State::Running) return s;
    }
    return State::Success;
}

State ParallelNode::Run() {
    if (m_childs.empty()) return State::Fail;
    for (const NodePtr& child : m_childs) {
        if (runChild(child) == State::Running) return State::Running;
    }
    return State::Success;
}

State DecoratorNode::Run() {
    if (!m_child) return State::Fail;
    const State s = m_child->Run();
    return (s == State::Running || s == State::Success) ? s : State::Fail;
}

State ConditionNode::Run() {
    if (!m_onUpdate) return State::Fail;
    return m_onUpdate() == State::Success ? State::Success : State::Fail;
}

State ActionNode::Run() { return m_onUpdate ? m_onUpdate() : State::Fail; }

State DelayActionNode::Run() {
    m_remainTime -= Engine::Time::deltaTime();
    if (m_remainTime > 0.0f) return State::Running;
    m_remainTime = m_delay;
    return m_onUpdate ? m_onUpdate() : State::Fail;
}

void BehaviorTree::Run() {
    if (m_root) m_root->Run();
}

}  // namespace Corvex::SimpleBehaviorTree
