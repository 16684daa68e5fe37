#pragma once
// The scenery behind a fishing field: its parallax layers, moved after the camera each frame.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class ParallaxObject;

class BgMap : public Engine::Component {
public:
    // Collects the active layers under the map, in hierarchy order, on the scene's main camera.
    void initialize();
    void frameUpdate();
    void Dispose();

    const std::vector<Engine::Ref<ParallaxObject>>& parallaxObjs() const { return m_parallaxObjs; }

private:
    std::vector<Engine::Ref<ParallaxObject>> m_parallaxObjs;
};
