/*
 * Builds the two loading screens in code. Both start from screenRoot, which gives a stretched
 * rect, a canvas group and the loading component, and then add their own children: a translucent
 * block with a spinner, or an opaque background with a line of text.
 */
#include "Content/Templates/Framework/UILoadingTemplates.h"

#include "Corvex/UI/Loading/UILoading.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

Engine::Object* screenRoot(const char* name) {
    Engine::Object* root = Engine::Object::create(name);
    auto* rt = Engine::RectTransform::ensure(root);
    // Anchors at opposite corners with a zero size delta make the rect exactly as large as its
    // parent, whatever the screen size.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    root->addComponent<Engine::CanvasGroup>();
    root->addComponent<Corvex::UILoading>();
    return root;
}

Engine::Object* fullScreenImage(Engine::Object* parent, const char* name, Engine::Color color) {
    Engine::Object* o = Engine::Object::create(name, parent);
    auto* rt = Engine::RectTransform::ensure(o);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    o->addComponent<Engine::Image>()->setColor(color);
    return o;
}

}  // namespace

Engine::Object* buildLoadingDefaultTemplate() {
    Engine::Object* root = screenRoot("UILoadingDefault");
    // Blocks touches while busy; the spinner sits in the middle.
    fullScreenImage(root, "Block", Engine::Color(0, 0, 0, 0.3f));
    Engine::Object* spinner = Engine::Object::create("Spinner", root);
    Engine::RectTransform::ensure(spinner)->setSizeDelta({96, 96});
    spinner->addComponent<Engine::Image>();
    return root;
}

Engine::Object* buildLoadingSceneTemplate() {
    Engine::Object* root = screenRoot("UILoadingScene");
    fullScreenImage(root, "Background", Engine::Color(0.05f, 0.12f, 0.2f, 1.0f));
    Engine::Object* desc = Engine::Object::create("Desc", root);
    auto* rt = Engine::RectTransform::ensure(desc);
    // Anchored along the whole bottom edge, so the width is the parent's minus 80: 640 on a
    // 720-wide canvas. The height is a fixed 120, and the strip is raised 160 from the edge.
    rt->setAnchors({0, 0}, {1, 0});
    rt->setSizeDelta({-80, 120});
    rt->setAnchoredPosition({0, 160});
    auto* text = desc->addComponent<Engine::Text>();
    text->setFontSize(32);
    text->setAlignment(Engine::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return root;
}
