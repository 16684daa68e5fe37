#pragma once
// A floating text that rises and fades in and out over the HUD, then goes back to its pool.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Pool/GameBasePool.h"

class UITriggerText : public GameBasePool {
public:
    enum class Type : int { Fishing = 0, Damage = 1 };
    using GameBasePool::Dispose;

    void awake() override;
    void initialize(Type type, const std::string& text);

    // Set by the template.
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::RectTransform> m_rectContainer;
    Engine::Ref<Engine::CanvasGroup> m_cgContainer;

    Engine::Vector2 defaultPos() const { return m_defaultPos; }

private:
    Engine::Vector2 m_defaultPos;
};
