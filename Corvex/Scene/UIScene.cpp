#include "Corvex/Scene/UIScene.h"

#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UIScene::setActiveBlock(bool active, float alpha) {
    Engine::Image* block = m_block.get();
    if (!block) return;
    block->object()->setActive(active);
    if (!active) return;
    block->setColor(Engine::Color(0.0f, 0.0f, 0.0f, alpha));
    CanvasHelper::setFront(transform(), block->transform());
}

}  // namespace Corvex
