#pragma once
// A filled image whose fill amount is set at once or runs toward a target at a speed (fill units per
// second of game time).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Image.h"

namespace Corvex {

class UIGauge : public Engine::Component {
public:
    void awake() override;

    void setFillAmount(float value, bool isAni, float aniV);
    float getFillAmount() const;
    // The fill stays where it is.
    void stopRoutine();
    bool isAnimating() const { return m_routine.running(); }

private:
    static Engine::Routine coAni(Engine::Ref<UIGauge> self, float value, float aniV);

    Engine::Ref<Engine::Image> m_image;
    Engine::RoutineHandle m_routine;
};

}  // namespace Corvex
