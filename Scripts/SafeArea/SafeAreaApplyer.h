#pragma once
// Keeps a layout element's anchors inside the screen's safe area (notches, curved corners), horizontally,
// vertically or both; applied when created and every frame.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class RectTransform;
}

class SafeAreaApplyer : public Engine::Component {
public:
    void awake() override;
    void update() override { apply(); }
    void apply();

    bool m_isWidth = true;
    bool m_isHeight = true;

private:
    Engine::Ref<Engine::RectTransform> m_rectTransform;
};
