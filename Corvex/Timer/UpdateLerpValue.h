#pragma once
// Blends a float from a start to an end value over a set time, stepped by its owner.
#include <functional>

namespace Corvex {

class UpdateLerpValue {
public:
    using Callback = std::function<void(bool isDone, float value)>;

    void initialize(float startValue, float endValue, float updateTime);
    void update(float dt, const Callback& callback);

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
    float m_startValue = 0;
    float m_endValue = 0;
};

}  // namespace Corvex
