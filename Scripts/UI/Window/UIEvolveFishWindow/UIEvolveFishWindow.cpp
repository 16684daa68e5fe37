/*
 * Fills a window that presents one fish, found by the id in its create data. The base window is
 * initialized first, which already starts the opening; then initialize writes the name, has
 * setSkeleton swap in the fish's animation, starts an endless turn of the effect and lights the
 * stars. That turn belongs to the window and is stopped in Dispose.
 */
#include "Scripts/UI/Window/UIEvolveFishWindow/UIEvolveFishWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIEvolveFishWindow> kTemplateFields =
    Engine::TemplateFields<UIEvolveFishWindow>("UIEvolveFishWindow")
        .base<UIGameWindow>()
        .field("m_skeleton", &UIEvolveFishWindow::m_skeleton)
        .field("m_textFishName", &UIEvolveFishWindow::m_textFishName)
        .field("m_effect", &UIEvolveFishWindow::m_effect)
        .field("m_imgStars", &UIEvolveFishWindow::m_imgStars)
        .method("onSendAquarium", &UIEvolveFishWindow::onSendAquarium);
}  // namespace

void UIEvolveFishWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIEvolveFishWindowCreateData*>(&createData);
    // A create record of another type gives fish 0. A fish without a table row is logged and
    // leaves an empty name, no lit star and the skeleton as it was.
    m_fishId = data ? data->fishId : 0;
    const FishRow* row = HudSupport::row<FishTable>(eTable::Fish, m_fishId);
    if (!row) Corvex::Console::error("UIEvolveFishWindow: fish {0} is not in the table", m_fishId);
    if (Engine::Text* name = m_textFishName.get()) name->setText(row ? StringHelper::get(row->nameId) : std::string());
    if (row) setSkeleton(row->resId, row->spriteName);
    if (Engine::Transform* effect = m_effect ? m_effect->transform() : nullptr) {
        // A window initialized again would otherwise stack a second endless turn on the first.
        Engine::Tweens::kill(effect);
        effect->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // -360 degrees is the same pose as 0, so with linear easing each restart joins without a
        // jump; one turn in 8 seconds is 45 degrees a second.
        Engine::Tweens::localRotate(effect, {0.0f, 0.0f, -360.0f}, kEffectTurnSeconds, Engine::RotateMode::FastBeyond360)
            .setUnscaledTime(true)
            .setEase(Engine::Ease::Linear)
            .setLoops(-1, Engine::LoopType::Restart);
    }
    // The size type serves as the star count: with 3, images 0 to 2 are shown and the rest hidden.
    const int stars = row ? static_cast<int>(row->eSizeType) : 0;
    for (size_t i = 0; i < m_imgStars.size(); ++i)
        if (Engine::Image* star = m_imgStars[i].get()) HudSupport::setActive(star->object(), static_cast<int>(i) < stars);
}

// The fish's own skeleton, read from its scene template: copied under an inactive holder so that nothing of
// the fish wakes, then dropped.
void UIEvolveFishWindow::setSkeleton(int resId, const std::string& spriteName) {
    Engine::SkeletonGraphic* graphic = m_skeleton.get();
    if (!graphic) return;
    const std::string path = ResourceManager::resourcePath(resId);
    auto tmpl = path.empty() ? std::nullopt : Engine::Resources::loadTemplate(path);
    if (!tmpl) {
        Corvex::Console::error("UIEvolveFishWindow: no scene template for fish resource {0}", resId);
        return;
    }
    Engine::Object* holder = Engine::Object::create("EvolveFishSkeletonHolder");
    holder->setActive(false);
    Engine::Object* copy = Engine::instantiate(*tmpl, holder);
    Engine::SkeletonAnimation* source = copy ? copy->getComponentInChildren<Engine::SkeletonAnimation>(true) : nullptr;
    if (source) {
        graphic->setSkeletonData(source->state().sharedData());
        // The template's own sprite name wins; the table's is used when it is empty.
        graphic->setSpriteName(source->spriteName().empty() ? spriteName : source->spriteName());
    } else {
        Corvex::Console::error("UIEvolveFishWindow: fish resource {0} has no skeleton", resId);
    }
    // Destroys the copy with its holder, so source must not be used from here on; the graphic has
    // already been given its data.
    Engine::Object::destroyImmediate(holder);
    graphic->setStartingAnimation(kAnimation, true);
    graphic->initialize();
    graphic->setUnscaledTime(true);
}

void UIEvolveFishWindow::onSendAquarium() { onClose(); }

void UIEvolveFishWindow::Dispose(bool disposing) {
    if (disposing)
        if (Engine::Transform* effect = m_effect ? m_effect->transform() : nullptr) Engine::Tweens::kill(effect);
    UIGameWindow::Dispose(disposing);
}
