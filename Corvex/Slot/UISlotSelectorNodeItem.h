#pragma once
// What a reel cell shows: a copy of the item template. A concrete item copies the shown content of another.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class UISlotSelectorNodeItem : public Engine::Component {
public:
    virtual void initialize(Engine::Object* parent, int bufferIndex);
    virtual void copy(const UISlotSelectorNodeItem& item) { (void)item; }

    // Moves the item under `parent` with its local placement reset; it returns there when released.
    void setParent(Engine::Object* parent);
    void release();

protected:
    Engine::Ref<Engine::Object> m_parent;
};

}  // namespace Corvex
