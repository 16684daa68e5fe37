#include "Scripts/UI/Scene/UIGameScene.h"

#include "Scripts/UI/GameUIManager.h"

void UIGameScene::initialize() {
    Corvex::UIScene::initialize();
    GameUIManager::instance()->initialize(GameUIManager::kRootCanvasTag);
}
