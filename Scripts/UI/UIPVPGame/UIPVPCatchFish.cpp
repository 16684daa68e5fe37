/*
 * Pops up a caught fish with its score and hides again after a fixed time. pop fills the texts and
 * the fish cell first, then reactivates the object and starts coPop, which runs the scale tween
 * and ends in onPopEnd. The same onPopEnd is registered with the template, so it can also be
 * called by name from there.
 */
#include "Scripts/UI/UIPVPGame/UIPVPCatchFish.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"

namespace {
const Engine::TemplateFields<UIPVPCatchFish> kTemplateFields =
    Engine::TemplateFields<UIPVPCatchFish>("UIPVPCatchFish")
        .field("m_textScore", &UIPVPCatchFish::m_textScore)
        .field("m_fishLayoutGroupItem", &UIPVPCatchFish::m_fishLayoutGroupItem)
        .method("onPopEnd", &UIPVPCatchFish::onPopEnd);
}  // namespace

void UIPVPCatchFish::awake() {
    Corvex::UIPanel::awake();
    Corvex::Console::check(!m_textScore.empty(), "UIPVPCatchFish m_textScore is null");
    Corvex::Console::check(!m_fishLayoutGroupItem.empty(), "UIPVPCatchFish m_fishLayoutGroupItem is null");
}

void UIPVPCatchFish::pop(int fishId, int score) {
    m_fishId = fishId;
    // A score of 1234 reads "+1,234".
    if (Engine::Text* text = m_textScore.get()) text->setText("+" + ExtensionHelper::intComma(score));
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData data;
        data.tableId = fishId;
        data.forceActiveIcon = true;
        cell->initialize(&data);
    }
    // Off and on again: a pop still showing starts over.
    object()->setActive(false);
    object()->setActive(true);
    startRoutine(coPop(Engine::Ref<UIPVPCatchFish>(this)));
    GameServices::playSound({kSoundPop, SoundType::SE, 0.0f, 0.0f, false, 3});
}

// Static and given a reference rather than using this, because the panel may be destroyed during
// the wait; the reference is tested again afterwards.
Engine::Routine UIPVPCatchFish::coPop(Engine::Ref<UIPVPCatchFish> self) {
    if (UIPVPCatchFish* panel = self.get()) {
        Engine::Transform* t = panel->transform();
        // A tween left from an earlier pop would compete with the new one for the same scale.
        Engine::Tweens::kill(t, false);
        t->setLocalScale({0.0f, 0.0f, 1.0f});
        Engine::Tweens::scale(t, 1.0f, kPopScaleTime).setEase(Engine::Ease::OutBack).setUnscaledTime();
    }
    // The wait starts together with the tween, so of the 2 seconds the first 0.25 go to growing.
    // Both run on real time, so a changed time scale does not alter the pop.
    co_await Engine::waitForSecondsRealtime(kShowTime);
    if (UIPVPCatchFish* panel = self.get()) panel->onPopEnd();
}

void UIPVPCatchFish::onPopEnd() { object()->setActive(false); }
