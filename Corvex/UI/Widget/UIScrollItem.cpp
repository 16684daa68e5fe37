/*
 * Remembers the view that holds the entry and, on disposal, destroys the entry's scene object
 * unless that is already being destroyed.
 */
#include "Corvex/UI/Widget/UIScrollItem.h"

#include "Corvex/UI/Widget/UIScrollView.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UIScrollItem::initialize(UIScrollItemCreateData* createData) {
    if (createData) m_parent = createData->parent;
}

void UIScrollItem::Dispose(bool disposing) {
    if (disposing && object() && !object()->isDestroying()) Engine::Object::destroy(object());
    DisposableBehaviour::Dispose(disposing);
}

}  // namespace Corvex
