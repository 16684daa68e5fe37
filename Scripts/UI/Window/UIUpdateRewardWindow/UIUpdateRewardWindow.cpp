/*
 * Shows the app-update gift on offer now and grants its items once. Opening looks up the current
 * reward id, passes it to the item list and writes the end date; the button handler finds the row
 * again by that stored id. Whether the gift was taken is kept in the user's data, while the
 * window's own flag only stops repeated presses.
 */
#include "Scripts/UI/Window/UIUpdateRewardWindow/UIUpdateRewardWindow.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/DateTimeText.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/RewardItemHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserUpdateReward.h"

namespace {
const Engine::TemplateFields<UIUpdateRewardWindow> kTemplateFields =
    Engine::TemplateFields<UIUpdateRewardWindow>("UIUpdateRewardWindow")
        .base<UIGameWindow>()
        .field("m_layoutGroup", &UIUpdateRewardWindow::m_layoutGroup)
        .field("m_period", &UIUpdateRewardWindow::m_period)
        .method("onGet", &UIUpdateRewardWindow::onGet);

// Id 0 stands for no current offer, so a null row is a normal result that callers must handle.
const UpdateRewardRow* updateRewardRow(int id) {
    return id > 0 ? HudSupport::row<UpdateRewardTable>(eTable::UpdateReward, id) : nullptr;
}
}  // namespace

void UIUpdateRewardWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_layoutGroup.empty(), "UIUpdateRewardWindow m_layoutGroup is null");
    Corvex::Console::check(!m_period.empty(), "UIUpdateRewardWindow m_period is null");
}

void UIUpdateRewardWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // Without this reset, a window initialised again after a claim would ignore its button.
    m_isGot = false;
    const auto* table = UserModuleSupport::table<UpdateRewardTable>(eTable::UpdateReward);
    m_updateRewardId = table ? table->findNowUpdateRewardId() : 0;
    const UpdateRewardRow* row = updateRewardRow(m_updateRewardId);
    if (UIUpdateRewardLayoutGroup* list = m_layoutGroup.get()) {
        UIUpdateRewardLayoutGroupCreateData data;
        data.updateRewardId = m_updateRewardId;
        list->initialize(&data);
    }
    if (Engine::Text* period = m_period.get()) {
        // With no row the text is emptied, so no earlier date stays on show.
        period->setText(row ? StringHelper::get(kTextPeriod, {Engine::DateTimeText::format(row->getEndDate(), "MMM dd, yyyy")})
                            : std::string());
    }
}

void UIUpdateRewardWindow::onGet() {
    if (m_isGot || isClosing()) return;
    // Set before granting, so a second press returns above.
    m_isGot = true;
    const UpdateRewardRow* row = updateRewardRow(m_updateRewardId);
    UserUpdateReward& received = User::instance().userUpdateReward();
    // A gift already taken (the window opened again from the HUD) gives nothing a second time.
    if (row && !received.isReceived(row->id)) {
        // An entry holds an item id, then its count: {7, 3} grants three of item 7. A shorter
        // entry is logged and skipped, and the others are still granted.
        for (const auto& pair : row->getAllItems()) {
            if (pair.size() < 2) {
                Corvex::Console::error("UIUpdateRewardWindow: UpdateReward row {0} has an item without a count", row->id);
                continue;
            }
            RewardItemHelper::acquireItem(pair[0], pair[1]);
        }
        // Marked once for the whole row, even when an entry was skipped.
        received.setReceived(row->id);
    }
    onClose();
}

void UIUpdateRewardWindow::Dispose(bool disposing) {
    if (disposing) {
        if (UIUpdateRewardLayoutGroup* list = m_layoutGroup.get()) list->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}
