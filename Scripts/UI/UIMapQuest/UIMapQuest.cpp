/*
 * Shows the current map's fish quest in one of two panels, progress or reward, and pays the
 * reward. initialize subscribes to Refresh events, turns the object on and calls refresh, which
 * picks the panel or hides everything. onGetReward pays, moves the map to its next quest and
 * refreshes again. Each entry point looks the quest up afresh through currentQuest, so no quest
 * pointer is kept between calls.
 */
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Render/FontRasterizer.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"

namespace {
constexpr int kCountString = 10001;
constexpr int kGoldString = 2005;
constexpr int kGoldRewardString = 2113;
constexpr size_t kNameLength = 8;

// The player's progress and the table row that defines the goal. Either can be null, but a row is
// present only when a quest is.
struct CurrentQuest {
    const UserMapQuest::Quest* quest = nullptr;
    const MapQuestRow* row = nullptr;
};
CurrentQuest currentQuest() {
    const User& u = User::instance();
    CurrentQuest q;
    q.quest = u.userMapQuest().getQuest(u.userMap().curMapId());
    if (q.quest) q.row = HudSupport::row<MapQuestTable>(eTable::MapQuest, q.quest->questId);
    return q;
}
}  // namespace

std::string UIMapQuest::shortFishName(const std::string& name) {
    return HudSupport::shorten(name, kNameLength, kNameLength);
}

// Keeps the full name if it fits the text's rectangle and shortens it otherwise; without a
// rectangle to compare with, it shortens.
std::string UIMapQuest::fittedFishName(const Engine::Text& text, const std::string& name) {
    const Engine::RectTransform* rect = text.rectTransform();
    if (!rect) return shortFishName(name);
    // Measured with the font the screen draws with (the layout metric where no font loads): the cut is for
    // names that would not fit, not for every name longer than eight characters.
    const bool bold = text.fontStyle() == Engine::Text::FontStyle::Bold || text.fontStyle() == Engine::Text::FontStyle::BoldAndItalic;
    // Bold glyphs have other widths, so the measuring font has to match the text's style.
    Engine::FontRasterizer& font = bold ? Engine::FontRasterizer::sharedBold() : Engine::FontRasterizer::shared();
    const float width = font.ensureLoaded() ? font.measure(name, text.fontSize(), 0).x
                                            : text.preferredWidthOf(name);
    // An exact fit counts as fitting: in a width of 120, a name measuring 120 stays whole and one
    // measuring 121 is shortened.
    return width <= rect->rect().width ? name : shortFishName(name);
}

void UIMapQuest::awake() {
    Corvex::Console::check(m_objQuestPanel.get() != nullptr, "UIMapQuest: m_objQuestPanel is null");
    Corvex::Console::check(m_objRewardPanel.get() != nullptr, "UIMapQuest: m_objRewardPanel is null");
    Corvex::Console::check(m_textQuestName.get() != nullptr, "UIMapQuest: m_textQuestName is null");
    Corvex::Console::check(m_textQuestCount.get() != nullptr, "UIMapQuest: m_textQuestCount is null");
    Corvex::Console::check(m_fishLayoutGroupItem.get() != nullptr, "UIMapQuest: m_fishLayoutGroupItem is null");
    Corvex::Console::check(m_textRewardCount.get() != nullptr, "UIMapQuest: m_textRewardCount is null");
}

void UIMapQuest::initialize() {
    // The empty check keeps a repeated initialize from subscribing twice.
    if (m_subscriptions.empty()) m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUIMapQuestEvent::Refresh, this, &UIMapQuest::onRefresh));
    // Must come before refresh, which can turn the object off but never on.
    object()->setActive(true);
    refresh();
}

void UIMapQuest::onDestroy() { removeListener(); }

void UIMapQuest::Dispose(bool disposing) {
    // onDestroy clears the same list; whichever comes second finds it empty and changes nothing.
    if (disposing) removeListener();
    Corvex::UIPanel::Dispose(disposing);
}

void UIMapQuest::removeListener() {
    m_subscriptions.clear();
}

void UIMapQuest::refresh() {
    // Event maps have no map quest display, so the object is hidden before any lookup.
    if (HudSupport::gameType() == eGameType::SingleEventMap) {
        object()->setActive(false);
        return;
    }
    const CurrentQuest q = currentQuest();
    // Without a quest, without its row or with the quest completed there is nothing to show.
    if (!q.quest || !q.row || q.quest->completed) {
        object()->setActive(false);
        return;
    }
    // Reaching the goal is enough: with a goal of 5, a value of 5 or more shows the reward panel
    // and 4 shows the progress panel.
    if (q.quest->questClearValue >= q.row->questClearValue) {
        HudSupport::setActive(m_objRewardPanel, true);
        HudSupport::setActive(m_objQuestPanel, false);
        if (m_textRewardCount) TextExtension::setText(*m_textRewardCount.get(), ExtensionHelper::intComma(static_cast<int32_t>(q.row->rewardGold)));
        return;
    }
    // Both panels are set on each path, so the one from the previous state does not stay visible.
    HudSupport::setActive(m_objQuestPanel, true);
    HudSupport::setActive(m_objRewardPanel, false);
    const auto* fish = HudSupport::row<FishTable>(eTable::Fish, q.row->questFishId);
    if (UIFishLayoutGroupItem* cell = m_fishLayoutGroupItem.get()) {
        UIFishLayoutGroupItemCreateData cellData;
        cellData.tableId = q.row->questFishId;
        cellData.forceActiveIcon = true;
        cell->initialize(&cellData);
        // The panel's own button opens the fish's info window.
        cell->setCanClick(false);
    }
    // The name is fitted before it is set, measured against this text's own font size and
    // rectangle. A fish with no row gives an empty name.
    if (m_textQuestName) TextExtension::setText(*m_textQuestName.get(), fittedFishName(*m_textQuestName.get(), fish ? StringHelper::get(fish->nameId) : ""));
    if (m_textQuestCount)
        TextExtension::setText(*m_textQuestCount.get(),
                               StringHelper::get(kCountString, {q.quest->questClearValue, q.row->questClearValue}));
}

// Pays out a reached quest. The order matters: the log and the gold amount are taken from the
// current quest before runNextQuest replaces it.
void UIMapQuest::onGetReward() {
    const CurrentQuest q = currentQuest();
    // The goal is tested here again, so a call made while the progress panel is showing pays
    // nothing.
    if (!q.quest || !q.row || q.quest->questClearValue < q.row->questClearValue) return;
    GameServices::logEvent("EventMapQuest", "MapQuest_MapId_" + std::to_string(q.row->mapId),
                           "MapQuestId_" + std::to_string(q.row->id));
    const long long gold = q.row->rewardGold;
    User& u = User::instance();
    u.userCurrency().increaseGold(gold);
    // The toast is optional; the gold has been added by then, with or without a UI manager.
    if (GameUIManager* ui = HudSupport::ui())
        ui->openGoldToastWindow(StringHelper::get(kGoldRewardString, {StringHelper::get(kGoldString)}), gold, {}, 1.0f);
    u.userMapQuest().runNextQuest(u.userMap().curMapId());
    // Saved after both the payment and the step to the next quest.
    u.userMapQuest().saveData();
    // Shows the next quest, or hides the object when there is none.
    refresh();
    // Sent last, so receivers find the new quest already in place.
    GameMsgManager::send<MsgUICheckAndShowFishMarkers>();
}

void UIMapQuest::onOpenFishInfoWindow() {
    // The window opens only while the single game is idle; at other times the tap is ignored.
    if (!HudSupport::isSingleGameIdle()) return;
    const CurrentQuest q = currentQuest();
    GameUIManager* ui = HudSupport::ui();
    // The row alone is tested, since currentQuest fills it only for an existing quest.
    if (!ui || !q.row) return;
    UIFishInfoWindowCreateData data;
    data.fishId = q.row->questFishId;
    data.forceActiveIcon = true;
    ui->openFishInfoWindow(data);
}

namespace {
const Engine::TemplateFields<UIMapQuest> kTemplateFields =
    Engine::TemplateFields<UIMapQuest>("UIMapQuest")
        .field("m_objQuestPanel", &UIMapQuest::m_objQuestPanel)
        .field("m_objRewardPanel", &UIMapQuest::m_objRewardPanel)
        .field("m_textQuestName", &UIMapQuest::m_textQuestName)
        .field("m_textQuestCount", &UIMapQuest::m_textQuestCount)
        .field("m_fishLayoutGroupItem", &UIMapQuest::m_fishLayoutGroupItem)
        .field("m_textRewardCount", &UIMapQuest::m_textRewardCount)
        .method("onGetReward", &UIMapQuest::onGetReward)
        .method("onOpenFishInfoWindow", &UIMapQuest::onOpenFishInfoWindow);
}  // namespace
