#include "Corvex/Camera/AutoOrthographicSizeMatch.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

namespace Corvex {

void AutoOrthographicSizeMatch::setMatch() {
    Engine::CanvasScaler* scaler = m_mainCanvasScaler.get();
    Console::check(scaler != nullptr);
    auto* camera = object()->getComponent<Engine::Camera>();
    if (!scaler || !camera || Engine::Screen::height() <= 0) return;
    const Engine::Vector2 reference = scaler->referenceResolution();
    if (reference.x <= 0 || reference.y <= 0) return;
    const float screenRatio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const float r = screenRatio / (reference.x / reference.y);
    if (r > 0 && r < 1) camera->setOrthographicSize(camera->orthographicSize() / r);
}

}  // namespace Corvex
