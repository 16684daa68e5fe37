#pragma once
// One entry of a UIScrollView; derived entries react to clicks and redraw themselves.
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class UIScrollView;

// Derived entries extend it with their own data.
struct UIScrollItemCreateData {
    virtual ~UIScrollItemCreateData() = default;
    Engine::Ref<UIScrollView> parent;  // filled in by addItem
    int itemPrefabIndex = 0;
};

class UIScrollItem : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    virtual void initialize(UIScrollItemCreateData* createData);
    virtual void onClick() {}
    virtual void refresh() {}

    UIScrollView* parent() const { return m_parent.get(); }

protected:
    // Destroys the entry's scene object.
    void Dispose(bool disposing) override;

    Engine::Ref<UIScrollView> m_parent;
};

}  // namespace Corvex
