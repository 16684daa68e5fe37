#pragma once
// A minimal behaviour tree: no blackboard, no memory of running children. Composites re-run their
// children from the first one at every run.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Corvex::SimpleBehaviorTree {

class INode {
public:
    enum class eNodeState { Running = 0, Success = 1, Fail = 2 };
    virtual ~INode() = default;
    virtual eNodeState Run() = 0;
};

using NodePtr = std::shared_ptr<INode>;
using NodeFunction = std::function<INode::eNodeState()>;

class SelectorNode : public INode {
public:
    explicit SelectorNode(std::vector<NodePtr> childs) : m_childs(std::move(childs)) {}
    eNodeState Run() override;

private:
    std::vector<NodePtr> m_childs;
};

class SequenceNode : public INode {
public:
    explicit SequenceNode(std::vector<NodePtr> childs) : m_childs(std::move(childs)) {}
    eNodeState Run() override;

private:
    std::vector<NodePtr> m_childs;
};

class ParallelNode : public INode {
public:
    explicit ParallelNode(std::vector<NodePtr> childs) : m_childs(std::move(childs)) {}
    eNodeState Run() override;

private:
    std::vector<NodePtr> m_childs;
};

class DecoratorNode : public INode {
public:
    explicit DecoratorNode(NodePtr child) : m_child(std::move(child)) {}
    eNodeState Run() override;

private:
    NodePtr m_child;
};

class ConditionNode : public INode {
public:
    explicit ConditionNode(NodeFunction onUpdate) : m_onUpdate(std::move(onUpdate)) {}
    eNodeState Run() override;

private:
    NodeFunction m_onUpdate;
};

class ActionNode : public INode {
public:
    explicit ActionNode(NodeFunction onUpdate) : m_onUpdate(std::move(onUpdate)) {}
    eNodeState Run() override;

private:
    NodeFunction m_onUpdate;
};

// Calls its function once every `delay` seconds of game time while it is run every frame.
class DelayActionNode : public INode {
public:
    DelayActionNode(float delay, NodeFunction onUpdate)
        : m_delay(delay), m_remainTime(delay), m_onUpdate(std::move(onUpdate)) {}
    eNodeState Run() override;
    void Reset() { m_remainTime = m_delay; }
    float remainTime() const { return m_remainTime; }

private:
    float m_delay;
    float m_remainTime;
    NodeFunction m_onUpdate;
};

class BehaviorTree {
public:
    BehaviorTree() = default;
    explicit BehaviorTree(NodePtr root) : m_root(std::move(root)) {}
    void setRoot(NodePtr root) { m_root = std::move(root); }
    void Run();

private:
    NodePtr m_root;
};

struct BehaviorNodeHelper {
    static NodePtr Selector(std::initializer_list<NodePtr> nodes) { return std::make_shared<SelectorNode>(nodes); }
    static NodePtr Sequence(std::initializer_list<NodePtr> nodes) { return std::make_shared<SequenceNode>(nodes); }
    static NodePtr Parallel(std::initializer_list<NodePtr> nodes) { return std::make_shared<ParallelNode>(nodes); }
    static NodePtr Decorator(NodePtr node) { return std::make_shared<DecoratorNode>(std::move(node)); }
    static NodePtr Condition(NodeFunction f) { return std::make_shared<ConditionNode>(std::move(f)); }
    static NodePtr Action(NodeFunction f) { return std::make_shared<ActionNode>(std::move(f)); }
    static std::shared_ptr<DelayActionNode> DelayAction(float delay, NodeFunction f) {
        return std::make_shared<DelayActionNode>(delay, std::move(f));
    }
};

}  // namespace Corvex::SimpleBehaviorTree
