#include "Corvex/Slot/UISlotSelector.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

float UISlotSelector::localY(const Engine::Ref<UISlotSelectorNode>& node) {
    UISlotSelectorNode* n = node.get();
    return n ? n->transform()->localPosition().y : 0.0f;
}

void UISlotSelector::setLocalPosition(const Engine::Ref<UISlotSelectorNode>& node, Engine::Vector3 position) {
    if (UISlotSelectorNode* n = node.get()) n->transform()->setLocalPosition(position);
}

void UISlotSelector::initialize(const Engine::Template& nodeItemPrefab) {
    m_nodeItemPrefab = nodeItemPrefab;
    m_nodeItemBuffer.makeNodeItems(this, nodeItemPrefab, m_bufferCount);

    m_maskNodeLinkedList.clear();
    for (const auto& node : m_maskNodeList) m_maskNodeLinkedList.push_front(node);
    for (const auto& node : m_maskNodeLinkedList)
        if (UISlotSelectorNode* n = node.get()) n->setItem(m_nodeItemBuffer.pop());

    if (!m_maskNodeLinkedList.empty())
        if (UISlotSelectorNode* first = m_maskNodeLinkedList.front().get())
            if (auto* rect = Engine::RectTransform::of(first->object())) m_nodeSize = rect->rect().size();
    const float h = m_nodeSize.y;
    const int n = static_cast<int>(m_maskNodeLinkedList.size());
    float y = h * static_cast<float>(n / 2);
    for (const auto& node : m_maskNodeLinkedList) {
        setLocalPosition(node, {0, y, 0});
        m_lastNodePos = {0, y, 0};
        y -= h;
    }

    m_stateFunction.addCase(static_cast<int>(eStep::None), StateFunctionCase());
    m_stateFunction.addCase(static_cast<int>(eStep::Acceleration), StateFunctionCase(
        [this](const StateArgs&) {
            m_v = 0;
            m_a = m_initA;
        },
        [this] {
            const float dt = Engine::Time::deltaTime();
            m_v += m_a * dt;
            if (m_v >= m_maxV) {
                m_v = m_maxV;
                m_stateFunction.setCase(static_cast<int>(eStep::Constant));
            }
            move(m_v * dt, false);
        }));
    m_stateFunction.addCase(static_cast<int>(eStep::Constant), StateFunctionCase(
        [this](const StateArgs&) { m_constantTimer.initialize(m_constantStepTime); },
        [this] {
            const float dt = Engine::Time::deltaTime();
            if (m_constantTimer.update(dt)) m_stateFunction.setCase(static_cast<int>(eStep::Deceleration));
            move(m_v * dt, true);
        }));
    m_stateFunction.addCase(static_cast<int>(eStep::Deceleration), StateFunctionCase(
        [](const StateArgs&) {},
        [this] {
            const float dt = Engine::Time::deltaTime();
            m_v -= m_a * dt;
            if (m_v <= m_decelerationThrashHold) {
                m_stateFunction.setCase(static_cast<int>(eStep::Select));
                return;
            }
            move(m_v * dt, false);
        }));
    m_stateFunction.addCase(static_cast<int>(eStep::Select), StateFunctionCase(
        [this](const StateArgs&) { chooseSelectNode(); },
        [this] {
            if (!m_hasSelectNode) {
                m_stateFunction.setCase(static_cast<int>(eStep::None));
                return;
            }
            float offset = m_v * Engine::Time::deltaTime();
            const float y = localY(*m_selectNode);
            if (y - offset <= 0) {
                m_stateFunction.setCase(static_cast<int>(eStep::None));
                if (auto callback = m_selectCallback) callback();
                offset = y;
            }
            move(offset, false);
        }));
    m_stateFunction.setCase(static_cast<int>(eStep::None));
}

void UISlotSelector::run(UISlotSelectorNodeItem* selectNodeItem, std::function<void()> selectCallback) {
    m_selectNodeItem = selectNodeItem;
    m_selectCallback = std::move(selectCallback);
    m_stateFunction.setCase(static_cast<int>(eStep::Acceleration));
}

void UISlotSelector::move(float offsetY, bool isChangeLast) {
    const float h = m_nodeSize.y;
    for (auto it = m_maskNodeLinkedList.begin(); it != m_maskNodeLinkedList.end(); ++it) {
        if (localY(*it) - offsetY <= m_lastNodePos.y) {
            UISlotSelectorNode* first = m_maskNodeLinkedList.front().get();
            const Engine::Vector3 top = first ? first->transform()->localPosition() : Engine::Vector3::zero();
            setLocalPosition(*it, {top.x, top.y + h, top.z});
            if (isChangeLast)
                if (UISlotSelectorNode* n = it->get()) n->setItem(m_nodeItemBuffer.pop());
            // splice keeps the iterator (and a chosen landing cell) valid.
            m_maskNodeLinkedList.splice(m_maskNodeLinkedList.begin(), m_maskNodeLinkedList, it);
            return;
        }
        if (UISlotSelectorNode* n = it->get()) {
            Engine::Vector3 p = n->transform()->localPosition();
            n->transform()->setLocalPosition({p.x, p.y - offsetY, p.z});
        }
    }
}

void UISlotSelector::chooseSelectNode() {
    const float h = m_nodeSize.y;
    m_hasSelectNode = false;
    for (auto it = m_maskNodeLinkedList.begin(); it != m_maskNodeLinkedList.end(); ++it) {
        const float y = localY(*it);
        if (y > -h && y < h) {
            m_selectNode = it == m_maskNodeLinkedList.begin() ? it : std::prev(it);
            m_hasSelectNode = true;
            break;
        }
    }
    UISlotSelectorNodeItem* target = m_selectNodeItem.get();
    if (m_hasSelectNode && target)
        if (UISlotSelectorNode* node = m_selectNode->get()) node->replaceItem(*target);
    if (target) Engine::Object::destroy(target->object());
}

UISlotSelectorNode* UISlotSelector::selectNode() const { return m_hasSelectNode ? m_selectNode->get() : nullptr; }

UISlotSelectorNodeItem* UISlotSelector::getMaskNodeItem(int nodeIndex) const {
    if (nodeIndex < 0 || nodeIndex >= static_cast<int>(m_maskNodeList.size())) {
        Console::check(false, "Invalid nodeIndex {0}", nodeIndex);
        return nullptr;
    }
    UISlotSelectorNode* node = m_maskNodeList[static_cast<size_t>(nodeIndex)].get();
    return node ? node->nodeItem() : nullptr;
}

}  // namespace Corvex
