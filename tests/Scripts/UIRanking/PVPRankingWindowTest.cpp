// The season ranking window as a player meets it: the real window template and rows over the ranking
// front-end and its database client, on a fresh embedded ranking store whose close time and list the
// server side writes before the client starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Net/CloudDatabase.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Services/IGameRanking.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItem.h"
#include "Scripts/UI/Window/UIPVPRankingWindow/UIPVPRankingWindow.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserRod.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/CloudStores.h"

using Engine::CloudDatabase;
using Engine::CloudDbResult;
using Kesh::Ranking::Tidecrest::RankingManager;
using Json = nlohmann::json;

namespace {

constexpr int kCapacity = 50;  // Common RankingDisplayCapacity

class PVPRankingWindowTest : public PayTest::PayFixture {
protected:
    void SetUp() override {
        TestSupport::resetEngine();
        PayFixture::SetUp();
        m_dir = TestSupport::makeTempDir("ranking-window");
        std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
        m_settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        std::string error;
        ASSERT_TRUE(TestSupport::SqliteStore::prepare(m_settings, m_dir, error)) << error;
        auto open = m_settings;
        open.m_rules.clear();
        open.m_operator = true;
        m_server = std::make_shared<CloudDatabase>(open);
        profile().userId = "me-0001";
        profile().userName = "me";
        // The ranking opens at this rod level; below it the front-end reads nothing on its own.
        for (int i = 0; i < 50 && user().userRod().level() < 5; ++i) user().userRod().upgrade();
        m_logs = Engine::Log::listen([this](Engine::LogType type, std::string_view text) {
            if (type == Engine::LogType::Error) m_errors.emplace_back(text);
        });
    }
    void TearDown() override {
        m_logs.disconnect();
        m_db.reset();
        m_server.reset();
        PayFixture::TearDown();
        TestSupport::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    static UserProfile& profile() { return User::instance().userProfile(); }

    void settle() {
        for (int i = 0; i < 20; ++i) {
            if (m_db) {
                ASSERT_TRUE(m_db->waitIdle(30.0));
            }
            ASSERT_TRUE(m_server->waitIdle(30.0));
            if (CloudDatabase::dispatchCompletions() == 0) return;
        }
    }
    // Frames with the database's answers handed over before each, as the game's frame hook does.
    void netFrames(int n) {
        for (int i = 0; i < n; ++i) {
            settle();
            frame();
        }
    }
    void serverWrites(const std::string& path, Json value) {
        bool ok = false;
        m_server->setValue(path, std::move(value), [&](const CloudDbResult& r) { ok = r.ok(); });
        settle();
        ASSERT_TRUE(ok);
    }
    static Json entry(const std::string& player, const std::string& name, long long score, long long map,
                      long long grade = 3) {
        return {{"i", RankingManager::entryId(player)}, {"f", 1}, {"c", 2}, {"k", grade}, {"n", name},
                {"s", score}, {"m", map}, {"t", 1000}};
    }

    // The front-end as the logo scene brings it up: the client signed in, the close time read once.
    GameRankingManager* start() {
        m_db = std::make_shared<CloudDatabase>(m_settings);
        auto* client = Engine::Object::create("RankingManager")->addComponent<RankingManager>();
        client->setDatabase(m_db);
        GameRankingManager* ranking = GameRankingManager::instance();
        ranking->initialize();
        settle();
        EXPECT_TRUE(client->isInit());
        return ranking;
    }
    UIPVPRankingWindow* open() {
        UIGameWindowCreateData data;
        manager->openPVPRankingWindow(data);
        netFrames(5);
        return manager->getWindowByPath<UIPVPRankingWindow>(eWindow::PVPRankingWindow);
    }
    static std::vector<UIRankingLayoutGroupItem*> rows(UIPVPRankingWindow* window) {
        std::vector<UIRankingLayoutGroupItem*> out;
        if (!window || !window->rankingLayoutGroup()) return out;
        for (UILayoutGroupItem* item : window->rankingLayoutGroup()->items())
            if (auto* row = dynamic_cast<UIRankingLayoutGroupItem*>(item)) out.push_back(row);
        return out;
    }
    template <class C>
    static bool shown(const Engine::Ref<C>& ref) {
        return ref && ref->object()->activeInHierarchy();
    }
    static std::string spriteOf(const Engine::Ref<Engine::Image>& image) { return image ? image->spriteName() : "<none>"; }
    // A hidden image as "-": one without a sprite must not be drawn as a blank plate.
    static std::string pictureOf(const Engine::Ref<Engine::Image>& image) { return shown(image) ? spriteOf(image) : "-"; }
    // What a row shows, in one line: place, then name, score, grade picture, map picture and map name.
    static std::string rowText(UIRankingLayoutGroupItem* row) {
        std::string place = shown(row->m_imgRank) ? spriteOf(row->m_imgRank) : textOf(row->m_textRank);
        if (!activeOf(row->m_objInfoPanel)) return place + (activeOf(row->m_objEmptyPanel) ? " | empty" : " | ?");
        return place + " | " + textOf(row->m_textUserName) + " | " + textOf(row->m_textScore) + " | " +
               pictureOf(row->m_imgGrade) + " | " + pictureOf(row->m_imgMapIcon) + " | " + textOf(row->m_textMapName);
    }
    bool loggedError(const std::string& part) const {
        for (const auto& e : m_errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::string m_dir;
    Engine::CloudDatabaseSettings m_settings;
    std::shared_ptr<CloudDatabase> m_server;
    std::shared_ptr<CloudDatabase> m_db;
    Engine::SignalConnection m_logs;
    std::vector<std::string> m_errors;
};

TEST_F(PVPRankingWindowTest, AFreshSeasonShowsEmptyRowsUpToTheCapacityNoOwnPlaceAndZeroDays) {
    // A fresh install: no close time on the server or in the preferences.
    GameRankingManager* ranking = start();
    profile().needOpenRankingWindow = true;
    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(profile().needOpenRankingWindow);
    EXPECT_TRUE(window->useBlur());

    const auto list = rows(window);
    ASSERT_EQ(list.size(), static_cast<size_t>(kCapacity));
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->rank(), static_cast<int>(i + 1));
    // The first three places have their medals even when nobody holds them.
    EXPECT_EQ(rowText(list[0]), "icon_user_rank_1 | empty");
    EXPECT_EQ(rowText(list[1]), "icon_user_rank_2 | empty");
    EXPECT_EQ(rowText(list[2]), "icon_user_rank_3 | empty");
    EXPECT_EQ(rowText(list[3]), "4 | empty");
    EXPECT_EQ(rowText(list[49]), "50 | empty");

    EXPECT_EQ(textOf(window->m_textMyRank), "...");
    EXPECT_EQ(textOf(window->m_textMyScore), "0");
    EXPECT_FALSE(shown(window->m_textMyMap));
    EXPECT_FALSE(shown(window->m_imgMyMap));
    // A close time before 1970 counts no days.
    EXPECT_EQ(textOf(window->m_textResetRemainTime), "0 days");
    EXPECT_TRUE(ranking->isAutoUpdating());
    shot("pvp_ranking_empty");
}

TEST_F(PVPRankingWindowTest, ListedPlayersFillTheFirstRowsWithTheirPVPMapsAndThePlayerSeesTheirOwnPlace) {
    serverWrites(RankingManager::ScoreDataClosePath, now().toUnixMilliseconds() + 3LL * 86400000);
    // PVP map ids: 2 and 1 are PVPMap rows (whose names differ from the field maps of the same ids), 0 is no
    // map, 9 has no row.
    serverWrites(RankingManager::ScoreDataPath,
                 Json::array({entry("rival-a", "Marlin", 1200, 2, 5), entry("me-0001", "me", 950, 1, 2),
                              entry("rival-b", "Skipper", 700, 0, 1), entry("rival-c", "Gull", 420, 9, 99),
                              entry("rival-d", "Reef", 90, 1, 7)}));
    GameRankingManager* ranking = start();
    EXPECT_FALSE(ranking->isFetchedRankingDatas());
    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Opened before the list was read: the window read the close time and then the list.
    EXPECT_TRUE(ranking->isFetchedResetTime());
    EXPECT_TRUE(ranking->isFetchedRankingDatas());

    const auto list = rows(window);
    ASSERT_EQ(list.size(), static_cast<size_t>(kCapacity));
    const std::vector<std::string> expected = {
        "icon_user_rank_1 | Marlin | 1,200 | icon_user_grade_05 | icon_pvpmap_0002 | Champion's Strait",
        "icon_user_rank_2 | me | 950 | icon_user_grade_02 | icon_pvpmap_0001 | Duel Cove",
        "icon_user_rank_3 | Skipper | 700 | icon_user_grade_01 | - | ",
        "4 | Gull | 420 | - | - | ",
        "5 | Reef | 90 | icon_user_grade_07 | icon_pvpmap_0001 | Duel Cove",
        "6 | empty",
    };
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rowText(list[i]), expected[i]) << "row " << i + 1;
    EXPECT_EQ(list[0]->userId(), RankingManager::entryId("rival-a"));
    EXPECT_TRUE(loggedError("no PVPMap row 9"));
    EXPECT_TRUE(loggedError("no UserGrade row 99"));
    // The listed rows carry their players' pictures.
    ASSERT_NE(list[0]->m_userProfile.get(), nullptr);
    EXPECT_NE(list[0]->m_userProfile->userIcon(), nullptr);

    EXPECT_EQ(textOf(window->m_textMyRank), "2");
    EXPECT_EQ(textOf(window->m_textMyScore), "950");
    EXPECT_TRUE(shown(window->m_textMyMap));
    EXPECT_EQ(textOf(window->m_textMyMap), "Duel Cove");
    EXPECT_EQ(spriteOf(window->m_imgMyMap), "icon_pvpmap_0001");
    EXPECT_EQ(textOf(window->m_textResetRemainTime), "2 days");
    shot("pvp_ranking");

    // A player placed nowhere sees "..." for the place; an unknown map of their own hides the map.
    profile().userPVPRank = 0;
    profile().userPVPMapId = 9;
    window->refreshMyRank();
    EXPECT_EQ(textOf(window->m_textMyRank), "...");
    EXPECT_FALSE(shown(window->m_textMyMap));
    EXPECT_FALSE(shown(window->m_imgMyMap));

    // A new best of the player's own, made on no map, comes back in a new list: the rows are rebuilt from
    // the pool, and the first row, which showed another player's grade and map, shows none of that map now.
    profile().userPVPGradeId = 1;
    ranking->setScore(1300, 0);
    netFrames(5);
    const auto after = rows(window);
    ASSERT_EQ(after.size(), static_cast<size_t>(kCapacity));
    EXPECT_EQ(rowText(after[0]), "icon_user_rank_1 | me | 1,300 | icon_user_grade_01 | - | ");
    EXPECT_EQ(rowText(after[1]), "icon_user_rank_2 | Marlin | 1,200 | icon_user_grade_05 | icon_pvpmap_0002 | Champion's Strait");
    EXPECT_EQ(rowText(after[5]), "6 | empty");
    EXPECT_EQ(textOf(window->m_textMyRank), "1");
    EXPECT_EQ(textOf(window->m_textMyScore), "1,300");
    EXPECT_FALSE(shown(window->m_imgMyMap));
}

TEST_F(PVPRankingWindowTest, TheSeasonDaysAndTheRefreshCountDownFollowTheClock) {
    const Engine::DateTime close = now() + Engine::TimeSpan::fromHours(3 * 24 + 5);
    serverWrites(RankingManager::ScoreDataClosePath, close.toUnixMilliseconds());
    GameRankingManager* ranking = start();
    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window->m_textResetRemainTime), "3 days");

    // The refresh count-down as minutes and seconds; each frame moves the clock 0.1 s before it counts.
    struct Case {
        double secondsBeforeRefresh;
        const char* text;
    };
    for (const Case& c : {Case{245.0, "4:04"}, Case{60.05, "0:59"}, Case{9.5, "0:09"}}) {
        moveTo(ranking->refreshTime() - Engine::TimeSpan::fromSeconds(c.secondsBeforeRefresh));
        frame();
        EXPECT_EQ(textOf(window->m_textRefreshRemainTime), c.text) << c.secondsBeforeRefresh;
    }
    // Once the refresh time passes the list is read again and the count starts from the full interval.
    const Engine::DateTime firstRefresh = ranking->refreshTime();
    moveTo(firstRefresh + Engine::TimeSpan::fromSeconds(1));
    netFrames(3);
    EXPECT_GT(ranking->refreshTime(), firstRefresh);
    EXPECT_EQ(textOf(window->m_textRefreshRemainTime).substr(0, 2), "9:");

    // Whole days left in the season.
    for (const auto& [hoursBeforeClose, text] :
         std::vector<std::pair<int, std::string>>{{25, "1 days"}, {23, "0 days"}}) {
        moveTo(close - Engine::TimeSpan::fromHours(hoursBeforeClose));
        frame();
        EXPECT_EQ(textOf(window->m_textResetRemainTime), text) << hoursBeforeClose;
    }
    shot("pvp_ranking_countdown");
}

TEST_F(PVPRankingWindowTest, ARefreshThatIsDueButCannotRunReadsAsDueNotAsANegativeCount) {
    GameRankingManager* ranking = start();
    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    // No close time: the front-end reads nothing on its own, so the refresh time passes and stays passed.
    EXPECT_FALSE(ranking->canUpdate());
    moveTo(ranking->refreshTime() + Engine::TimeSpan::fromSeconds(75));
    frame();
    EXPECT_EQ(textOf(window->m_textRefreshRemainTime), "0:00");
}

TEST_F(PVPRankingWindowTest, TheCountDownsRunOnlyWhileTheWindowIsOpenEvenWhenAnotherOpensInTheSameFrame) {
    serverWrites(RankingManager::ScoreDataClosePath, now().toUnixMilliseconds() + 86400000LL * 5);
    GameRankingManager* ranking = start();
    const int listeners = ranking->onRefresh.listenerCount();
    EXPECT_FALSE(ranking->isAutoUpdating());

    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ranking->isAutoUpdating());
    EXPECT_EQ(ranking->onRefresh.listenerCount(), listeners + 1);
    EXPECT_EQ(ranking->onResetRemainTime.listenerCount(), 1);
    window->back();
    netFrames(10);
    ASSERT_FALSE(manager->isOpenedByPath(eWindow::PVPRankingWindow));
    EXPECT_FALSE(ranking->isAutoUpdating());
    EXPECT_EQ(ranking->onRefresh.listenerCount(), listeners);
    EXPECT_EQ(ranking->onRefreshRemainTime.listenerCount(), 0);
    EXPECT_EQ(ranking->onReset.listenerCount(), 0);
    EXPECT_EQ(ranking->onResetRemainTime.listenerCount(), 0);
    // Nothing is read while it is closed, however long the refresh has been due.
    moveTo(ranking->refreshTime() + Engine::TimeSpan::fromMinutes(3));
    const Engine::DateTime due = ranking->refreshTime();
    netFrames(5);
    EXPECT_EQ(ranking->refreshTime(), due);

    // Closed at once and opened again before the old one is freed at the end of the frame.
    window = open();
    ASSERT_NE(window, nullptr);
    window->onCloseImmediate();
    UIGameWindowCreateData data;
    manager->openPVPRankingWindow(data);
    netFrames(5);
    UIPVPRankingWindow* second = manager->getWindowByPath<UIPVPRankingWindow>(eWindow::PVPRankingWindow);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(ranking->isAutoUpdating());
    EXPECT_EQ(ranking->onResetRemainTime.listenerCount(), 1);
    second->back();
    netFrames(10);
    EXPECT_FALSE(ranking->isAutoUpdating());
}

TEST_F(PVPRankingWindowTest, WithoutTheRankingFrontEndTheWindowShowsAnEmptySeasonAndSaysWhy) {
    // The front-end went (its object destroyed): nothing is installed for the window to reach.
    GameRankingManager* ranking = start();
    Engine::Object::destroyImmediate(ranking->object());
    ASSERT_EQ(ServiceSlot<IGameRanking>::current(), nullptr);
    UIPVPRankingWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(loggedError("no ranking front-end"));
    EXPECT_EQ(rows(window).size(), static_cast<size_t>(kCapacity));
    EXPECT_EQ(textOf(window->m_textMyRank), "...");
    window->back();
    netFrames(10);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::PVPRankingWindow));
}

}  // namespace
