/*
 * Prepares the window manager for a scene and switches the scene's main canvas, faded or at once.
 */
#include "Scripts/UI/Scene/UIGameScene.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/UI/GameUIManager.h"

void UIGameScene::initialize() {
    Corvex::UIScene::initialize();
    GameUIManager::instance()->initialize(GameUIManager::kRootCanvasTag);
}

void UIGameScene::setActiveMainCanvas(Engine::Canvas* mainCanvas, bool active, bool isFade) {
    if (!mainCanvas) return;
    Engine::Object* object = mainCanvas->object();
    if (active && isFade) {
        // Enabled before the fade, since a disabled canvas would not show it.
        mainCanvas->setEnabled(true);
        TweenHelper::fadeCanvasGroup(object, 0.0f, 1.0f, kMainCanvasFadeTime);
    } else if (!active && isFade) {
        // The canvas may be destroyed before the fade ends, so the callback asks a Ref.
        Engine::Ref<Engine::Canvas> canvas(mainCanvas);
        TweenHelper::fadeCanvasGroup(object, 1.0f, 0.0f, kMainCanvasFadeTime, 0.0f, false, Engine::Ease::Linear, {},
                                     [canvas] {
                                         if (Engine::Canvas* c = canvas.get()) c->setEnabled(false);
                                     });
    } else {
        // A fade still running would switch the canvas back after this.
        if (auto* group = object->getComponent<Engine::CanvasGroup>()) {
            Engine::Tweens::kill(group);
            // A fade killed halfway would leave alpha near 0.5, and the next unfaded show would be
            // see-through.
            group->setAlpha(1.0f);
        }
        mainCanvas->setEnabled(active);
    }
}
