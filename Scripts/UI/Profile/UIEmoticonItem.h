#pragma once
// One pooled emoticon picture of a match's bubble; play() pops it in.
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Pool/GameBasePool.h"

class UIEmoticonItem : public GameBasePool {
public:
    using GameBasePool::Dispose;

    static constexpr float kPlayTime = 0.35f;

    void awake() override;
    // From scale 0 to 1 with an out-back ease on unscaled time; a running pop stops where it is first.
    void play();

    Engine::Ref<Engine::RectTransform> m_rect;
};
