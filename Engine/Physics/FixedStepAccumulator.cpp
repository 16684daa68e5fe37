/*
 * Collects frame time and pays it out in whole steps, with bad settings refused and the old values
 * kept.
 */
#include "Engine/Physics/FixedStepAccumulator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {

// The initialisers matter when a setter refuses its argument: the default then stays.
FixedStepAccumulator::FixedStepAccumulator(float step, float maximumFrame) : m_step(0.02f), m_maximumFrame(1.0f / 3.0f) {
    setStep(step);
    setMaximumFrame(maximumFrame);
}

void FixedStepAccumulator::setStep(float step) {
    if (!std::isfinite(step) || step < 0.0001f) {
        Log::error("FixedStepAccumulator: a step must be at least 0.0001 s");
        return;
    }
    m_step = step;
}

void FixedStepAccumulator::setMaximumFrame(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    m_maximumFrame = seconds;
}

int FixedStepAccumulator::advance(float frameDelta) {
    if (!std::isfinite(frameDelta) || frameDelta <= 0.0f) return 0;
    m_accumulated += std::min(frameDelta, m_maximumFrame);
    int steps = 0;
    // A hair of tolerance so 0.06 s makes three 0.02 s steps despite float rounding.
    const float eps = m_step * 1e-4f;
    // With a 0.02 s step, a 0.05 s frame gives two steps and carries 0.01 s over.
    while (m_accumulated + eps >= m_step) {
        m_accumulated -= m_step;
        ++steps;
    }
    // The tolerance can leave a tiny negative remainder, which is dropped.
    m_accumulated = std::max(0.0f, m_accumulated);
    return steps;
}

}  // namespace Engine
