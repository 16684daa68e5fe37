/*
 * Runs the aquarium screen's main panel. initialize() prepares the safe and the slot strip, then
 * subscribes to the carry refresh event, which keeps the two counters current through
 * refreshCount(). The exits pause the fish's earning before they load another scene and hand on
 * the game type the player came from. The window buttons fill a create-data record and pass it to
 * the UI manager, doing nothing when there is none. The share button starts a coroutine that hides
 * the interface, waits for the frame to be drawn, copies it into a texture and opens the
 * screenshot window with it.
 */
#include "Scripts/UI/Scene/Aquarium/UIAquariumPanel.h"

#include <memory>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumSafe.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumSlots.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIScreenShotWindow/UIScreenShotWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserHatchery.h"

namespace {
using Corvex::Events::EventManager;

const Engine::TemplateFields<UIAquariumPanel> kTemplateFields =
    Engine::TemplateFields<UIAquariumPanel>("UIAquariumPanel")
        .field("m_screenShotLogo", &UIAquariumPanel::m_screenShotLogo)
        .field("m_uiAquariumSafe", &UIAquariumPanel::m_uiAquariumSafe)
        .field("m_uiAquariumSlots", &UIAquariumPanel::m_uiAquariumSlots)
        .field("m_textCarryCount", &UIAquariumPanel::m_textCarryCount)
        .field("m_textHatcherySlotCount", &UIAquariumPanel::m_textHatcherySlotCount)
        .method("onExit", &UIAquariumPanel::onExit)
        .method("onGoHatchery", &UIAquariumPanel::onGoHatchery)
        .method("onOpenShop", &UIAquariumPanel::onOpenShop)
        .method("onOpenTip", &UIAquariumPanel::onOpenTip)
        .method("onOpenShare", &UIAquariumPanel::onOpenShare)
        .method("onOpendDecoMode", &UIAquariumPanel::onOpendDecoMode)
        .method("onOpenCarryWindow", &UIAquariumPanel::onOpenCarryWindow);

// Reads the game type from the record this scene was loaded with, so that leaving returns the
// player to the same kind of game. Without a scene manager or an aquarium record it falls back to
// Single.
eGameType prevGameType() {
    auto record = GameSceneManager::initialized() ? GameSceneManager::instance()->loadDataAs<AquariumLoadSceneData>() : nullptr;
    return record ? record->prevGameType : eGameType::Single;
}

// The fish stop earning while the player is away; the aquarium scene resumes them when it is entered again.
void pauseCollect() {
    if (GameSchedulerManager::initialized()) GameSchedulerManager::instance()->SetPause(true, eScheduler::AquariumFishCollect);
}

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

void UIAquariumPanel::initialize() {
    Corvex::UIPanel::initialize();
    // A repeated initialize() must not subscribe a second time, or each refresh event would
    // recount twice. The list is empty again after onDestroy() or Dispose(), so a later
    // initialize() subscribes anew.
    if (m_subscriptions.empty())
        m_subscriptions.push_back(EventManager::subscribe<UICarryRefreshEventArgs>(
            eUICarryEvent::Refresh, this, [this](const UICarryRefreshEventArgs&) { refreshCount(); }));
    // The logo belongs to the picture only: it stays hidden except while coCapture() runs.
    HudSupport::setActive(m_screenShotLogo, false);
    if (UIAquariumSafe* safe = m_uiAquariumSafe.get()) safe->initialize();
    if (UIAquariumSlots* slots = m_uiAquariumSlots.get()) slots->initialize();
    refreshCount();
}

// Writes both counters as a count against a limit. The carry limit comes from the table row of the
// equipped boat, so it changes with the boat; when that row is not found the limit shows as 0.
void UIAquariumPanel::refreshCount() {
    User& user = User::instance();
    const BoatRow* boat = HudSupport::row<BoatTable>(eTable::Boat, user.userBoat().equipId());
    setText(m_textCarryCount, HudSupport::countText(user.userCarry().count(), boat ? boat->carry : 0));
    setText(m_textHatcherySlotCount,
            HudSupport::countText(user.userHatchery().getCreatureCount(), user.userHatchery().getValidHatcherySlotCount()));
}

void UIAquariumPanel::onExit() {
    // Paused before the load is requested, so that no earnings are collected for this aquarium
    // once the player is on the way out.
    pauseCollect();
    LoadingHelper::loadScene(eScene::SingleGame, std::make_shared<SingleGameLoadSceneData>(eSceneFunnel::Aquarium, prevGameType()),
                             "", true);
}

void UIAquariumPanel::onGoHatchery() {
    pauseCollect();
    // The hatchery gets the earlier game type as well, so the way back from there still knows it.
    auto record = std::make_shared<HatcheryLoadSceneData>();
    record->prevGameType = prevGameType();
    LoadingHelper::loadScene(eScene::Hatchery, record, "", true);
}

void UIAquariumPanel::onOpenShop() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIShopWindowCreateData data;
        data.tabType = 0;
        ui->openShopWindow(data);
    }
}

void UIAquariumPanel::onOpenTip() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openAquariumTipWindow(data);
    }
}

void UIAquariumPanel::onOpendDecoMode() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openAquariumDecoWindow(data);
    }
}

void UIAquariumPanel::onOpenCarryWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openCarryWindow(data);
    }
}

void UIAquariumPanel::onOpenShare() {
    // A second press during a capture is dropped. The flag is raised inside the coroutine and
    // lowered at its end, after the screenshot window has been requested.
    if (isCoroutinePlaying) return;
    startRoutine(coCapture(Engine::Ref<UIAquariumPanel>(this)));
}

// Static, with a counted-for reference instead of a bare this: the panel can go away while the
// coroutine is suspended, and the reference is how the code finds out.
Engine::Routine UIAquariumPanel::coCapture(Engine::Ref<UIAquariumPanel> self) {
    UIAquariumPanel* panel = self.get();
    if (!panel) co_return;
    panel->isCoroutinePlaying = true;
    MsgUISetActiveMainPanel(false, false);
    HudSupport::setActive(panel->m_screenShotLogo, true);
    // The coins over the fish go back to their pool: the picture shows the aquarium only.
    if (GamePoolManager::initialized())
        if (auto* pool = GamePoolManager::instance()->getPool(std::string(ePool::GoldCollectEffect)))
            for (Corvex::BasePool* coin : pool->getPopsList())
                if (coin) coin->Dispose();
    // The hidden panel, the shown logo and the removed coins reach the screen only when a frame is
    // drawn. Capturing before this wait would copy the picture as it was before those changes.
    co_await Engine::endOfFrame();

    // The pointer taken before the wait may be stale, so it is fetched again and the capture ends
    // if the panel is gone.
    panel = self.get();
    if (!panel) co_return;
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const std::vector<uint8_t> rgb = Engine::SoftwareRenderer::captureRgb24();
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // The buffer must hold exactly three bytes per pixel, or the loop below could read past its
    // end. A 1920x1080 screen needs 1920 * 1080 * 3 = 6220800 bytes. The product is formed in
    // size_t so that large sizes do not overflow int.
    if (width > 0 && height > 0 && rgb.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3u) {
        std::vector<Engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        // Pixel i takes bytes 3i to 3i + 2, so pixel 2 reads bytes 6, 7 and 8. The capture has no
        // alpha, hence the fixed 255 for an opaque picture.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Engine::Color32{rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2], 255};
        texture->setPixels(std::move(pixels));
    } else {
        // A mismatch is only logged: the window below still opens, with a texture whose pixels
        // were never set here.
        Corvex::Console::error("UIAquariumPanel: the captured frame is {0} bytes for {1}x{2}", rgb.size(), width, height);
    }
    HudSupport::setActive(panel->m_screenShotLogo, false);
    if (GameUIManager* ui = HudSupport::ui()) {
        UIScreenShotWindowCreateData data;
        data.texScreenShot = texture;
        ui->openScreenShotWindow(data);
    }
    panel->isCoroutinePlaying = false;
}

void UIAquariumPanel::onDestroy() {
    // The event handler holds a bare this, so the subscription is given up before the base class
    // tears the panel down.
    m_subscriptions.clear();
    Corvex::UIPanel::onDestroy();
}

void UIAquariumPanel::Dispose(bool disposing) {
    // Dispose() can arrive without onDestroy(), so the subscription is dropped on this path too.
    // Clearing an already empty list does nothing.
    if (disposing) m_subscriptions.clear();
    Corvex::UIPanel::Dispose(disposing);
}
