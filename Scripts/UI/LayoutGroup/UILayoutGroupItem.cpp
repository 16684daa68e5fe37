/*
 * Links an item to the list that added it, and on disposal returns it to the pool or destroys its
 * object.
 */
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

#include "Engine/Core/Object.h"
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
        // A pooled object outlives its list membership, so the link is dropped first.
        m_parent = nullptr;
        GameBasePool::Dispose(disposing);
        return;
    }
    Engine::Object::destroy(object());
}
