#pragma once
// Accumulates the time its owner feeds it and tells when a set time is reached. It never resets itself.
namespace Corvex {

class UpdateTimer {
public:
    // With `immediately` the next update already answers true.
    void initialize(float updateTime, bool immediately = false);
    bool update(float dt);
    void clearElapsedTime() { m_elapsedTime = 0; }

    float remainTime() const { return m_updateTime - m_elapsedTime; }
    float updateTime() const { return m_updateTime; }
    float elapsedTime() const { return m_elapsedTime; }

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
};

}  // namespace Corvex
