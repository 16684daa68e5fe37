/*
 * Starts the endless pulse on the graphic, or does nothing when none is set.
 */
#include "Corvex/UI/Effect/UIPingPongAlpha.h"

#include "Corvex/Helper/RoutineHelper.h"

namespace Corvex {

void UIPingPongAlpha::start() {
    Engine::Graphic* graphic = m_graphic.get();
    if (!graphic) return;
    // Sampled once: a tint set later is overwritten by the next pulse step.
    const Engine::Color color = graphic->color();
    Engine::Ref<Engine::Graphic> target = m_graphic;
    RoutineHelper::pingPongAlpha(this, m_pingPongTime, [target, color](float alpha, bool) {
        if (Engine::Graphic* g = target.get()) g->setColor(Engine::Color(color.r, color.g, color.b, alpha));
    });
}

}  // namespace Corvex
