/*
 * Draws one chosen fish and reports clicks on it. setData stores the slot, the fish and the grid
 * cell it came from, and referesh redraws everything from the stored id. onClick changes nothing
 * itself: it raises an event carrying this object, and UIHatcheryWindow answers it, calling
 * setData to empty the slot.
 */
#include "Scripts/UI/Window/UIHatcheryWindow/UIHatcheryMateFish.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserHatchery.h"

namespace {
const Engine::TemplateFields<UIHatcheryMateFish> kTemplateFields =
    Engine::TemplateFields<UIHatcheryMateFish>("UIHatcheryMateFish")
        .field("m_objFishMiniIcon", &UIHatcheryMateFish::m_objFishMiniIcon)
        .field("m_objDecoMiniIcon", &UIHatcheryMateFish::m_objDecoMiniIcon)
        .field("m_fishIcon", &UIHatcheryMateFish::m_fishIcon)
        .field("m_objStarPanel", &UIHatcheryMateFish::m_objStarPanel)
        .field("m_imgStars", &UIHatcheryMateFish::m_imgStars)
        .field("m_objOutline", &UIHatcheryMateFish::m_objOutline)
        .method("onClick", &UIHatcheryMateFish::onClick);

// True as long as a schedule is listed for the slot, whether or not it has run out.
bool matingRuns(int matingSlotId) {
    if (!HatcheryScheduleManager::initialized()) return false;
    const auto& schedules = HatcheryScheduleManager::instance()->matingSchedules();
    return schedules.find(matingSlotId) != schedules.end();
}
}  // namespace

void UIHatcheryMateFish::setData(int mateSlotId, int fishId, UIHatcheryFishCellView* linkedCellView) {
    m_mateSlotId = mateSlotId;
    m_fishId = fishId;
    m_linkedCellView = linkedCellView;
    referesh();
}

void UIHatcheryMateFish::referesh() {
    Engine::Image* icon = m_fishIcon.get();
    const FishRow* row = m_fishId > 0 ? HudSupport::row<FishTable>(eTable::Fish, m_fishId) : nullptr;
    // An id of 0 or below is an empty slot; the star images keep their state and are set again
    // with the next fish.
    if (m_fishId <= 0) {
        HudSupport::setActive(m_objOutline, false);
        HudSupport::setActive(m_objStarPanel, false);
        if (icon) HudSupport::setActive(icon->object(), false);
        HudSupport::setActive(m_objFishMiniIcon, false);
        HudSupport::setActive(m_objDecoMiniIcon, false);
        return;
    }
    HudSupport::setActive(m_objOutline, true);
    HudSupport::setActive(m_objStarPanel, true);
    if (icon) {
        HudSupport::setSprite(icon, row ? row->spriteName : std::string());
        HudSupport::setActive(icon->object(), true);
    }
    // A positive id without a row still shows the outline and star panel, but no kind mark and no
    // lit star.
    const eFishType type = row ? row->fishType : eFishType::None;
    HudSupport::setActive(m_objFishMiniIcon, type == eFishType::Fish);
    HudSupport::setActive(m_objDecoMiniIcon, type == eFishType::Deco);
    const int stars = row ? static_cast<int>(row->eSizeType) : 0;
    // A star count of 2 shows images 0 and 1 and hides the others, so stars from a former fish do
    // not linger.
    for (size_t i = 0; i < m_imgStars.size(); ++i)
        if (Engine::Image* star = m_imgStars[i].get()) HudSupport::setActive(star->object(), static_cast<int>(i) < stars);
}

void UIHatcheryMateFish::onClick() {
    if (m_fishId == 0 || matingRuns(m_mateSlotId)) return;
    User& user = User::instance();
    // A finished mating waits to be made into an egg, so its fish can no longer be taken out; the
    // check is made on mating slot 1.
    if (user.isInitialized() && user.userHatchery().isMatingComplete(1)) return;
    HudSupport::raise<UIClickHatcheryMateFishEventArgs>(eUIHatcheryMateFishEvent::Click, this);
}

void UIHatcheryMateFish::Dispose(bool disposing) {
    if (disposing) m_linkedCellView = {};
    Corvex::DisposableBehaviour::Dispose(disposing);
}
