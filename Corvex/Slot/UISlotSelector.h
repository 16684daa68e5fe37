#pragma once
// One reel of a slot machine: the cells scroll down, speed up, run at full speed with fresh items appearing
// at the top, slow down and stop with a chosen item exactly at the centre, then a callback runs.
#include <functional>
#include <list>
#include <vector>

#include "Corvex/Pattern/StateFunction.h"
#include "Corvex/Slot/UISlotSelectorNode.h"
#include "Corvex/Slot/UISlotSelectorNodeItemBuffer.h"
#include "Corvex/Timer/UpdateTimer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

class UISlotSelector : public Engine::Component {
public:
    enum class eStep { None = 0, Acceleration = 1, Constant = 2, Deceleration = 3, Select = 4 };
    using NodeList = std::list<Engine::Ref<UISlotSelectorNode>>;

    void update() override { m_stateFunction.update(); }

    void initialize(const Engine::Template& nodeItemPrefab);
    // The target item's content is copied into the landing cell and its object destroyed.
    void run(UISlotSelectorNodeItem* selectNodeItem, std::function<void()> selectCallback);

    bool isRunning() const { return m_stateFunction.curType() != static_cast<int>(eStep::None); }
    eStep step() const { return static_cast<eStep>(m_stateFunction.curType()); }
    // The cell chosen by the last landing (nullptr before one).
    UISlotSelectorNode* selectNode() const;
    // nullptr (logged) for an index outside the cells.
    UISlotSelectorNodeItem* getMaskNodeItem(int nodeIndex) const;
    // Cells from the top of the reel to the bottom.
    const NodeList& linkedNodes() const { return m_maskNodeLinkedList; }
    const UISlotSelectorNodeItemBuffer& buffer() const { return m_nodeItemBuffer; }
    float speed() const { return m_v; }

    // Set by the scene.
    std::vector<Engine::Ref<UISlotSelectorNode>> m_maskNodeList;
    int m_bufferCount = 5;
    float m_initA = 0.1f;
    float m_maxV = 1.0f;
    float m_constantStepTime = 2.0f;
    float m_decelerationThrashHold = 100.0f;

private:
    void move(float offsetY, bool isChangeLast);
    void chooseSelectNode();
    static float localY(const Engine::Ref<UISlotSelectorNode>& node);
    static void setLocalPosition(const Engine::Ref<UISlotSelectorNode>& node, Engine::Vector3 position);

    Engine::Template m_nodeItemPrefab;
    UISlotSelectorNodeItemBuffer m_nodeItemBuffer;
    NodeList m_maskNodeLinkedList;
    float m_v = 0.0f;
    float m_a = 0.0f;
    UpdateTimer m_constantTimer;
    Engine::Vector2 m_nodeSize;
    Engine::Vector3 m_lastNodePos;
    StateFunction m_stateFunction;
    Engine::Ref<UISlotSelectorNodeItem> m_selectNodeItem;
    std::function<void()> m_selectCallback;
    NodeList::iterator m_selectNode;
    bool m_hasSelectNode = false;
};

}  // namespace Corvex
