#pragma once
// A chest icon in flight to the HUD's chest row (pooled).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/Pool/GameBasePool.h"

class UIChestGainItem : public GameBasePool {
public:
    using GameBasePool::Dispose;
    // The icon of the chest of that Chest table row.
    void initialize(int chestId);

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
};
