#pragma once
// Base of every list item; an item may come from the game's object pool and then goes back to it when it is
// disposed.
#include "Scripts/Pool/GameBasePool.h"
#include "Engine/Core/Ref.h"

class UILayoutGroup;
class UILayoutGroupItemCreateData;

class UILayoutGroupItem : public GameBasePool {
public:
    using GameBasePool::Dispose;

    virtual void initialize(UILayoutGroupItemCreateData* createData);
    virtual void onClick() {}
    virtual void refresh() {}

    UILayoutGroup* parent() const;
    bool isPoolObject() const { return m_isPoolObject; }

protected:
    void Dispose(bool disposing) override;

    Engine::Ref<UILayoutGroup> m_parent;
    bool m_isPoolObject = false;
};
