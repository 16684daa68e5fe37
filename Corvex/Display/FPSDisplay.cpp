#include "Corvex/Display/FPSDisplay.h"

#include "Engine/Core/Time.h"
#include "Engine/Time/TextFormat.h"

void FPSDisplay::update() { deltaTime += (Engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::text() const {
    // No frame measured yet: no rate to show rather than a division by zero.
    const double fps = deltaTime > 0 ? 1.0 / static_cast<double>(deltaTime) : 0.0;
    return Engine::TextFormat::format("{0:0.0} ms ({1:0.} fps)", static_cast<double>(deltaTime) * 1000.0, fps);
}

void FPSDisplay::onGUI() {
    Engine::Rect rect = getRect();
    drawLabel(rect, text(), getStyle());
}
