/*
 * Shows the ranking by copying what the ranking service holds into list rows, and the player's own
 * line from the local profile. Opening the window connects its handlers, starts the service's
 * auto-update, asks for missing data and then draws once from whatever is already there. Later
 * drawing comes from the service's signals: refresh and reset rebuild the list and the own line,
 * and the two remaining-time signals change only their texts. The service is looked up again at
 * each use and may be null. Dispose and onDestroy both disconnect the handlers before they stop
 * the auto-update, and either order of the two is fine.
 */
#include "Scripts/UI/Window/UIPVPRankingWindow/UIPVPRankingWindow.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Services/IGameRanking.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItem.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItemCreateData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

namespace {
const Engine::TemplateFields<UIPVPRankingWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPRankingWindow>("UIPVPRankingWindow")
        .base<UIGameWindow>()
        .field("m_textResetRemainTime", &UIPVPRankingWindow::m_textResetRemainTime)
        .field("m_textRefreshRemainTime", &UIPVPRankingWindow::m_textRefreshRemainTime)
        .field("m_rankingLayoutGroup", &UIPVPRankingWindow::m_rankingLayoutGroup)
        .field("m_textMyRank", &UIPVPRankingWindow::m_textMyRank)
        .field("m_textMyScore", &UIPVPRankingWindow::m_textMyScore)
        .field("m_textMyMap", &UIPVPRankingWindow::m_textMyMap)
        .field("m_imgMyMap", &UIPVPRankingWindow::m_imgMyMap)
        .method("onTestFetchRanking", &UIPVPRankingWindow::onTestFetchRanking);

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// The database's 64-bit numbers into a row's 32-bit fields, clamped rather than wrapped.
int narrow(int64_t value) {
    // 3,000,000,000 becomes 2,147,483,647 here; a plain cast would turn it into -1,294,967,296 and
    // show a negative score.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

// How many rows the list is padded to. With no tables loaded the answer is 0, so refreshRanking
// adds no empty rows but still shows the entries it has.
int displayCapacity() {
    GameTableManager& tables = GameTableManager::instance();
    if (!tables.isLoaded()) {
        Corvex::Console::error(Corvex::FormatArg("UIPVPRankingWindow: no data tables, no empty rows"));
        return 0;
    }
    return tables.getCommonIntValue(eCommon::RankingDisplayCapacity);
}
}  // namespace

// Null when no ranking service is registered, so callers test the result and do not keep it past
// the call they are in.
IGameRanking* UIPVPRankingWindow::ranking() { return ServiceSlot<IGameRanking>::current(); }

void UIPVPRankingWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_textResetRemainTime.empty(), "UIPVPRankingWindow m_textResetRemainTime is null");
    Corvex::Console::check(!m_textRefreshRemainTime.empty(), "UIPVPRankingWindow m_textRefreshRemainTime is null");
    Corvex::Console::check(!m_rankingLayoutGroup.empty(), "UIPVPRankingWindow m_rankingLayoutGroup is null");
    Corvex::Console::check(!m_textMyRank.empty(), "UIPVPRankingWindow m_textMyRank is null");
    Corvex::Console::check(!m_textMyScore.empty(), "UIPVPRankingWindow m_textMyScore is null");
    Corvex::Console::check(!m_textMyMap.empty(), "UIPVPRankingWindow m_textMyMap is null");
    Corvex::Console::check(!m_imgMyMap.empty(), "UIPVPRankingWindow m_imgMyMap is null");
}

void UIPVPRankingWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    // The handlers are connected before startAutoUpdate below, so a signal raised while it starts
    // already reaches this window.
    addEvents();
    // The list has to be set up before refreshRanking at the end of this method adds rows to it.
    if (UIRankingLayoutGroup* list = m_rankingLayoutGroup.get()) {
        UILayoutGroupCreateData data;
        list->initialize(&data);
    }
    User& user = User::instance();
    // Cleared before the service is looked up, so the mark goes away even when there is no ranking
    // to show.
    if (user.isInitialized()) user.userProfile().needOpenRankingWindow = false;

    IGameRanking* front = ranking();
    if (!front) {
        Corvex::Console::error(Corvex::FormatArg("UIPVPRankingWindow: no ranking front-end, the season shows empty"));
    } else {
        front->startAutoUpdate();
        // Remembers that this window made the start call; stopAutoUpdate does nothing without it.
        m_isAutoUpdating = true;
        // The two requests are chained: the reset time first, then the list, which is asked for
        // even when the first answer was a failure. The callbacks capture nothing from the window,
        // so they may arrive after it has closed.
        if (!front->isFetchedResetTime()) {
            // The front-end is looked up again in the answers: it may be gone by then.
            front->fetchResetTime([](bool ok) {
                IGameRanking* answered = ranking();
                if (!answered) return;
                answered->setFetchedResetTime(ok);
                if (answered->isFetchedRankingDatas()) return;
                answered->fetchRanking([](bool listed) {
                    if (IGameRanking* r = ranking()) r->setFetchedRankingDatas(listed);
                });
            });
        }
    }
    // Draws at once from the data already held, without waiting for the requests above; with none,
    // the list is just empty rows and the own line shows its placeholders.
    refreshRanking();
    refreshMyRank();
}

// Starts by dropping the old connections, so a second initialize does not make each signal run its
// handler twice. The handlers hold a Ref and test it, so a signal that comes after the window is
// gone does nothing.
void UIPVPRankingWindow::addEvents() {
    removeEvents();
    IGameRanking* front = ranking();
    if (!front) return;
    Engine::Ref<UIPVPRankingWindow> self(this);
    m_onRefresh = front->refreshSignal().connect([self] {
        if (UIPVPRankingWindow* w = self.get()) w->onRefreshRanking();
    });
    m_onRefreshRemainTime = front->refreshRemainTimeSignal().connect([self](Engine::TimeSpan remain) {
        if (UIPVPRankingWindow* w = self.get()) w->onRefreshRankingRemainTime(remain);
    });
    m_onReset = front->resetSignal().connect([self] {
        if (UIPVPRankingWindow* w = self.get()) w->onResetRanking();
    });
    m_onResetRemainTime = front->resetRemainTimeSignal().connect([self](Engine::TimeSpan remain) {
        if (UIPVPRankingWindow* w = self.get()) w->onResetRankingRemainTime(remain);
    });
}

void UIPVPRankingWindow::removeEvents() {
    m_onRefresh.disconnect();
    m_onRefreshRemainTime.disconnect();
    m_onReset.disconnect();
    m_onResetRemainTime.disconnect();
}

// The flag is cleared before the service is called, so when Dispose and onDestroy both run, the
// stop is sent once.
void UIPVPRankingWindow::stopAutoUpdate() {
    if (!m_isAutoUpdating) return;
    m_isAutoUpdating = false;
    if (IGameRanking* front = ranking()) front->stopAutoUpdate();
}

// Rebuilds the whole list. The rank is the entry's position in topRankDatas, counted from 1, so
// the order of that list decides it and equal scores still get different ranks.
void UIPVPRankingWindow::refreshRanking() {
    UIRankingLayoutGroup* list = m_rankingLayoutGroup.get();
    if (!list) return;
    list->removeAll();
    const int capacity = displayCapacity();
    int counter = 1;
    if (IGameRanking* front = ranking()) {
        for (const auto& entry : front->topRankDatas()) {
            UIRankingLayoutGroupItemCreateData data;
            // After the loop counter is the first free rank. With 3 entries and a capacity of 10
            // it is 4, and the padding adds ranks 4 to 10; with 12 entries it is 13 and no padding
            // is added.
            data.rank = counter++;
            data.userId = entry.id;
            data.userGradeId = narrow(entry.userGradeId);
            data.userIconId = narrow(entry.iconId);
            data.userName = entry.nickName;
            data.userFrameId = narrow(entry.frameId);
            data.highestScore = narrow(entry.score);
            data.mapId = narrow(entry.mapId);
            UILayoutGroupPool::add<UIRankingLayoutGroupItem>(*list, data);
        }
    }
    // Empty rows up to the capacity; a longer list is shown whole.
    for (; counter <= capacity; ++counter) {
        UIRankingLayoutGroupItemCreateData data;
        // An empty row gets only its rank; the other fields keep the defaults of the create data.
        data.rank = counter;
        UILayoutGroupPool::add<UIRankingLayoutGroupItem>(*list, data);
    }
}

// Fills the own line from the local profile and does not search the list for the player, so
// someone below the listed places still sees a rank and score.
void UIPVPRankingWindow::refreshMyRank() {
    IGameRanking* front = ranking();
    User& user = User::instance();
    // An empty top list counts as no ranking at all: the placeholders are shown even if the
    // profile still holds a rank or score.
    if (!front || front->topRankDatas().empty() || !user.isInitialized()) {
        setText(m_textMyRank, kNoRank);
        setText(m_textMyScore, "0");
        setText(m_textMyMap, "");
        HudSupport::setActive(m_textMyMap, false);
        HudSupport::setActive(m_imgMyMap, false);
        return;
    }
    const UserProfile& profile = user.userProfile();
    // A rank of 0 or less means the player has no place.
    setText(m_textMyRank, profile.userPVPRank > 0 ? std::to_string(profile.userPVPRank) : std::string(kNoRank));
    setText(m_textMyScore, ExtensionHelper::intComma(profile.userPVPHighScore));
    // Null when no row has the profile's map id. The name and picture are then emptied and hidden,
    // so those of an earlier map do not stay on screen.
    const PVPMapRow* map = UIRankingLayoutGroupItem::findPVPMap(profile.userPVPMapId);
    setText(m_textMyMap, map ? StringHelper::get(map->mapNameId) : std::string());
    if (Engine::Image* image = m_imgMyMap.get()) {
        if (map) HudSupport::setSprite(image, map->iconName);
        else image->setSprite(std::shared_ptr<Engine::Sprite>());
    }
    HudSupport::setActive(m_textMyMap, map != nullptr);
    HudSupport::setActive(m_imgMyMap, map != nullptr);
}

void UIPVPRankingWindow::onRefreshRanking() {
    refreshRanking();
    refreshMyRank();
}

void UIPVPRankingWindow::onResetRanking() {
    refreshRanking();
    refreshMyRank();
}

void UIPVPRankingWindow::onResetRankingRemainTime(Engine::TimeSpan remain) {
    // Zero or negative days both show as 0, so a season past its end never shows a minus sign.
    const int days = remain.days();
    setText(m_textResetRemainTime, StringHelper::get(kTextDayFormat, {days > 0 ? std::to_string(days) : std::string("0")}));
}

void UIPVPRankingWindow::onRefreshRankingRemainTime(Engine::TimeSpan remain) {
    // A refresh that is due but not started yet (the front-end waits between reads, or cannot read at all)
    // reads as due, not as a negative count.
    setText(m_textRefreshRemainTime, TimeHelper::timeSpan_MMSS(remain.ticks() > 0 ? remain : Engine::TimeSpan()));
}

// The signals are cut first, so nothing raised by stopping the update can rebuild a list that is
// about to be disposed. The base class comes last, after this window has let go of its own parts.
void UIPVPRankingWindow::Dispose(bool disposing) {
    if (disposing) {
        removeEvents();
        stopAutoUpdate();
        if (UIRankingLayoutGroup* list = m_rankingLayoutGroup.get()) list->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}

void UIPVPRankingWindow::onDestroy() {
    // Gone with its scene: the rows go with it; the front-end, if it is still there, stops counting.
    removeEvents();
    // After an earlier Dispose this returns at once, as the flag is already cleared.
    stopAutoUpdate();
    UIGameWindow::onDestroy();
}
