/*
 * Handles the two buttons of the ad panel and the follow-up conversation. onClickLink opens the
 * store page, records the click and grants the reward; onClose reads that record to choose between
 * the two follow-up rows. Both depend on currentRow, which matches the game's caught fish against
 * the ad table, so without a matching row there is neither a reward nor a follow-up.
 */
#include "Scripts/Dialog/InHouseAdDialog.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/ApplicationHelper.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Analytics/AnalyticsManager.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Dialog/DialogSystem.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserInfo.h"

const InHouseAdFishRow* InHouseAdDialog::currentRow() {
    IGameFlow* flow = GameServices::gameFlow();
    const ISingleGame* game = flow ? flow->currentSingleGame() : nullptr;
    if (!game) return nullptr;
    const int fishId = game->resultFishId();
    // An id of 0 or less means there is no catch to look up.
    if (fishId <= 0) return nullptr;
    auto* table = GameTableManager::instance().getTable<InHouseAdFishTable>(eTable::InHouseAdFish);
    if (!table) return nullptr;
    for (const InHouseAdFishRow& row : table->rows())
        if (row.fishId == fishId) return &row;
    return nullptr;
}

void InHouseAdDialog::onClickLink() {
    AnalyticsManager::logEvent(eAnalyticsEvent::EventInstallPinfall);
    if (!m_packageId.empty()) Corvex::ApplicationHelper::openMarket(m_packageId);
    else Corvex::Console::error(Corvex::FormatArg("InHouseAdDialog: no package id for the store page"));
    // Set even when no store page could be opened, so the follow-up is then the granted one as
    // well.
    m_isClick = true;
    if (const InHouseAdFishRow* row = currentRow()) {
        User& user = User::instance();
        user.userCostume().acquire(row->rewardCostumeId);
        user.userCostume().setNewAcquired(row->rewardCostumeId, true);
        user.userInfo().setInHouseAdGranted(true);
    }
}

void InHouseAdDialog::onClose() {
    const InHouseAdFishRow* row = currentRow();
    if (!row) return;
    DialogSystem* system = DialogSystem::instance();
    // startPlayRoutine leaves this flag alone, so it is raised here. The routine's first step
    // destroys the current panel, which is how this ad goes away.
    system->isPlaying = true;
    system->startPlayRoutine(m_isClick ? row->grantedDialogFlowId : row->deniedDialogFlowId, false);
}

void InHouseAdDialog::onApplicationPause(bool paused) {
    // Coming back to the app after a click counts as closing the panel; without a click, a pause
    // changes nothing.
    if (!paused && m_isClick) onClose();
}

namespace {
const Engine::TemplateFields<InHouseAdDialog> kTemplateFields =
    Engine::TemplateFields<InHouseAdDialog>("InHouseAdDialog")
        .field("m_packageId", &InHouseAdDialog::m_packageId)
        .method("onClickLink", &InHouseAdDialog::onClickLink)
        .method("onClose", &InHouseAdDialog::onClose);
}  // namespace
