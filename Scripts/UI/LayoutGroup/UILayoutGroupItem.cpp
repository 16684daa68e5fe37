#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

#include "Engine/Core/Object.h"
#include "Scripts/Game/Services/GameServices.h"
#include "Scripts/Game/Services/IGameFlow.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

void UILayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    if (!createData) return;
    m_parent = createData->parent;
    m_isPoolObject = createData->isPoolObject;
}

UILayoutGroup* UILayoutGroupItem::parent() const { return m_parent.get(); }

void UILayoutGroupItem::Dispose(bool disposing) {
    if (!disposing) return;
    if (m_isPoolObject) {
        pushPool();
        return;
    }
    Engine::Object::destroy(object());
}

void UILayoutGroupItem::pushPool() {
    m_parent = nullptr;
    auto* flow = GameServices::gameFlow();
    if (!flow) {
        // No pool to go back to: the item would otherwise stay in the list's layout.
        Engine::Object::destroy(object());
        return;
    }
    flow->pushPool(object());
}
