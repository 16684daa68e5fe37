/*
 * Fills the chest row from the player's chests, one addChest() call per chest, and later finds or
 * removes items by chest uid. It also switches the whole row between usable and dimmed, by way of
 * the canvas group and each item's own button.
 */
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"

#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItem.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItemCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
constexpr float kDimmedAlpha = 0.3f;
}  // namespace

void UIPlayChestNotificator::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    for (const auto& [uid, chest] : User::instance().userChest().getEnumerator()) addChest(chest.uid, chest.tableId);
}

// Only builds the item; the fly-in is started separately through the returned item's
// runGainEvent().
UIPlayChestNotificatorItem* UIPlayChestNotificator::addChest(int uid, int chestId) {
    UIPlayChestNotificatorItemCreateData data;
    data.uid = uid;
    data.chestId = chestId;
    return addItem<UIPlayChestNotificatorItem>(data);
}

UIPlayChestNotificatorItem* UIPlayChestNotificator::findByUid(int uid) const {
    return findItem<UIPlayChestNotificatorItem>([uid](UIPlayChestNotificatorItem* item) { return item && item->uid() == uid; });
}

void UIPlayChestNotificator::removeItem(int chestUid) {
    if (UIPlayChestNotificatorItem* item = findByUid(chestUid)) UILayoutGroup::removeItem(item);
}

void UIPlayChestNotificator::interactable(bool active, bool isFade, float fadeTime) {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    if (group) group->setInteractable(active);
    // Buttons are switched one by one even when there is no canvas group; items of another type
    // are skipped.
    for (UILayoutGroupItem* item : items())
        if (auto* chest = dynamic_cast<UIPlayChestNotificatorItem*>(item)) chest->setInteractable(active);
    if (!group) return;
    // A fade still running would go on writing alpha over the value set below.
    Engine::Tweens::kill(group);
    if (!isFade) {
        group->setAlpha(active ? 1.0f : kDimmedAlpha);
        return;
    }
    // A fade starts from the opposite end, whatever the alpha was: enabling with fadeTime 0.5
    // jumps to 0.3, then rises to 1.0 in half a second.
    group->setAlpha(active ? kDimmedAlpha : 1.0f);
    Engine::Tweens::fade(group, active ? 1.0f : kDimmedAlpha, fadeTime).setEase(Engine::Ease::Linear);
}

namespace {
const Engine::TemplateFields<UIPlayChestNotificator> kTemplateFields =
    Engine::TemplateFields<UIPlayChestNotificator>("UIPlayChestNotificator")
        .base<UILayoutGroup>()
        .field("m_layoutGroup", &UIPlayChestNotificator::m_layoutGroup)
        .field("m_itemPrefabs", &UIPlayChestNotificator::m_itemPrefabs)
        .field("m_canvasGroup", &UIPlayChestNotificator::m_canvasGroup);
}  // namespace
