#pragma once
// Turns frame times into whole fixed steps, carrying the remainder to the next frame.
namespace Engine {

class FixedStepAccumulator {
public:
    explicit FixedStepAccumulator(float step = 0.02f, float maximumFrame = 1.0f / 3.0f);

    float step() const { return m_step; }
    void setStep(float step);
    // A frame longer than this counts as this long, so a stall does not pile up steps.
    float maximumFrame() const { return m_maximumFrame; }
    void setMaximumFrame(float seconds);
    float remainder() const { return m_accumulated; }
    void reset() { m_accumulated = 0.0f; }

    // Adds a frame's time; returns how many steps are due now.
    int advance(float frameDelta);

private:
    float m_step;
    float m_maximumFrame;
    float m_accumulated = 0.0f;
};

}  // namespace Engine
