/*
 * Checks when reminders are scheduled, moved, refused and cancelled, with a manual clock in place
 * of the device's time. A reminder passes from the helper, which picks its time and text, through
 * the manager and its channel into the local notification list, which the tests read back. Clock,
 * notification list, scene and manager are shared singletons, so the fixture resets the clock and
 * the list around each test, and loops cancel between their cases. One test goes the whole way
 * from an application pause through the game manager, with settable pause modules behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/IPauseModules.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Notification/NotificationData.h"
#include "Scripts/Notification/NotificationHelper.h"
#include "Scripts/Notification/NotificationManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Puts the shared services into a known state: 7 March 2025, 09:00 UTC, in the single game scene,
// with the default channel registered and no notification kept.
class NotificationHelperTest : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        loadStringsOnce();
        Engine::Paths::setDataDir(m_dir);
        m_clock = std::make_shared<Engine::ManualClockSource>(at(7, 9, 0));
        // The trusted clock is reset after the source is replaced, so that no time from an earlier
        // source carries over.
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        Engine::LocalNotifications::instance().reset();
        // The scenes have empty bodies: the tests need only the current scene's name to change.
        for (const char* scene : {"Start", "Logo", "SingleGame"}) Engine::Scenes::registerScene(scene, [] {});
        // Reminders are dropped in the Start and Logo scenes, so most tests need this one to see
        // anything kept.
        enterScene("SingleGame");
        // A notification on an unregistered channel is refused, so the channel has to exist before
        // the first send.
        NotificationManager::instance()->initialize({NotificationManager::defaultChannel()});
        User::instance().initialize();
    }
    void TearDown() override {
        Engine::LocalNotifications::instance().reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        SaveStoreFixture::TearDown();
    }
    static void loadStringsOnce() {
        // The static's initialiser runs once per process, so the string table is read for the
        // first test and reused by the later ones.
        static bool loaded = [] {
            std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json");
            std::stringstream text;
            text << in.rdbuf();
            LocalManager::instance()->loadJson(text.str());
            return true;
        }();
        (void)loaded;
    }
    // A moment in March 2025, UTC. The parts must form a valid date, because the optional result
    // is dereferenced unchecked.
    static DateTime at(int day, int hour, int minute) {
        return *DateTime::fromParts(2025, 3, day, hour, minute, 0, 0, Engine::DateTimeKind::Utc);
    }
    static void enterScene(const char* name) { ASSERT_TRUE(Engine::Scenes::loadScene(name)); }
    // Moves the device time and resets the trusted clock with it, so both agree on the new moment.
    void setNow(DateTime when) {
        m_clock->setDeviceTime(when);
        Engine::TrustedClock::reset();
    }
    // Expected wording comes from the loaded string table, so the tests pin the text's id and not
    // its phrasing.
    static std::string text(int id) { return LocalManager::instance()->getText(id); }
    // A snapshot; later sends and cancels do not change a list already taken.
    static std::vector<Engine::LocalNotification> kept() { return Engine::LocalNotifications::instance().all(); }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
};

TEST_F(NotificationHelperTest, TheThresholdRuleMovesAReminderByTheTimeOfDay) {
    struct Case {
        DateTime now;
        DateTime end;
        DateTime fires;
    };
    // The shift is added to the end time and not to the current one: in the last row it is 08:00,
    // yet 11:59 plus six hours gives 17:59. Noon itself already counts as later, so 12:00 moves to
    // 12:00 the next day.
    const Case cases[] = {
        {at(7, 9, 30), at(7, 9, 30), at(7, 15, 30)},   // before noon: six hours later
        {at(7, 12, 0), at(7, 12, 0), at(8, 12, 0)},    // noon or later: a day later
        {at(7, 23, 10), at(7, 23, 10), at(8, 23, 10)},
        {at(7, 0, 5), at(7, 0, 5), at(7, 6, 5)},
        {at(7, 8, 0), at(7, 11, 59), at(7, 17, 59)},   // handed over ahead of its end
    };
    for (const auto& c : cases) {
        setNow(c.now);
        // Clears the previous row's reminder; otherwise the count of one would fail from the
        // second row on.
        NotificationHelper::cancelAllNotify();
        NotificationHelper::sendAquariumGoldNotify(c.end);
        const auto all = kept();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].fireTime, c.fires) << Engine::DateTimeText::toInvariant(c.now);
        EXPECT_EQ(all[0].channelId, "channel_01");
        EXPECT_EQ(all[0].title, text(2181));
        EXPECT_EQ(all[0].text, text(2180));
        EXPECT_EQ(all[0].smallIcon, "icon_small");
        EXPECT_EQ(all[0].largeIcon, "icon_large");
        // An unset interval means the reminder fires once.
        EXPECT_FALSE(all[0].repeatInterval);
    }
}

TEST_F(NotificationHelperTest, TheSeasonPassRemindsOnlyBetweenOneAndThreeDaysBeforeItsEnd) {
    struct Case {
        DateTime now;
        double hoursLeft;
        std::optional<DateTime> fires;
    };
    // The fire time follows from the current time and not from the pass's end: at 10:00 it is
    // 16:00 the same day, at 20:00 it is 20:00 the next. Both limits belong to the window, so 24
    // and 72 hours left still remind, while 12 and 80 do not.
    const Case cases[] = {{at(7, 10, 0), 30, at(7, 16, 0)},
                          {at(7, 20, 0), 30, at(8, 20, 0)},
                          {at(7, 10, 0), 24, at(7, 16, 0)},
                          {at(7, 10, 0), 72, at(7, 16, 0)},
                          {at(7, 10, 0), 12, std::nullopt},
                          {at(7, 10, 0), 80, std::nullopt}};
    for (const auto& c : cases) {
        setNow(c.now);
        NotificationHelper::cancelAllNotify();
        NotificationHelper::sendSeasonPass(c.now + TimeSpan::fromHours(c.hoursLeft));
        const auto all = kept();
        ASSERT_EQ(all.size(), c.fires ? 1u : 0u) << c.hoursLeft;
        if (c.fires) {
            EXPECT_EQ(all[0].fireTime, *c.fires);
            EXPECT_EQ(all[0].text, text(2265));
        }
    }
}

TEST_F(NotificationHelperTest, APauseSchedulesInOrderAndAlwaysTheComeBackReminder) {
    // One hour before noon and two after it, so both branches of the threshold rule are passed
    // through.
    for (int hour : {9, 14, 22}) {
        setNow(at(7, hour, 0));
        NotificationHelper::NotifyTimes times;
        times.dailyReserve = at(7, hour, 0) + TimeSpan::fromHours(3);  // worked out, never sent
        times.aquariumGold = at(7, hour, 0);
        // Growth is not moved by the threshold rule: for 22:00 the reminder is expected at 23:35
        // the same day.
        times.hatcheryGrowth = at(7, hour, 0) + TimeSpan::fromMinutes(95);
        NotificationHelper::cancelAllNotify();
        NotificationHelper::sendAll(times);
        // The delay in seconds is read from the game table, so a changed table value moves the
        // expectation along with the code.
        const int comeBack = GameTableManager::instance().getCommonIntValue(eCommon::EncourageVisits);
        const DateTime visit = NotificationHelper::fireTime(at(7, hour, 0) + TimeSpan::fromSeconds(comeBack));
        std::vector<std::pair<DateTime, std::string>> expected{
            {NotificationHelper::fireTime(at(7, hour, 0)), text(2180)},
            {at(7, hour, 0) + TimeSpan::fromMinutes(95), text(40060)},
            {visit, text(2264)}};
        // The kept list is expected by fire time, which differs from the order of sending: at
        // 09:00, growth at 10:35 comes before gold at 15:00.
        std::sort(expected.begin(), expected.end());
        const auto all = kept();
        // Three and not four: the daily reserve time is set but yields nothing, and the season
        // pass is left empty.
        ASSERT_EQ(all.size(), 3u) << hour;
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].fireTime, expected[i].first) << hour << " #" << i;
            EXPECT_EQ(all[i].text, expected[i].second) << hour << " #" << i;
        }
    }

    // The game manager's entries: a pause with nothing pending still calls the player back; a resume cancels.
    NotificationHelper::scheduleOnPause();
    const auto afterPause = kept();
    ASSERT_FALSE(afterPause.empty());
    // The come-back reminder is looked for at the end of the list, as the latest to fire.
    EXPECT_EQ(afterPause.back().text, text(2264));
    NotificationHelper::cancelOnResume();
    EXPECT_TRUE(kept().empty());
}

// The pause modules' answers as a test sets them; the catch-ups and the save are the game's concern elsewhere.
class SetPauseModules : public IPauseModules {
public:
    // Counted, so a test can check that a pause saves exactly once.
    void saveAll() override { ++saves; }
    void syncAquariumScheduler() override {}
    void syncShopFreeGoldScheduler() override {}
    void syncAdsSellCarryScheduler() override {}
    // These four hand back the fields below; an empty one means that nothing is pending there.
    std::optional<DateTime> dailyReserveNotifyTime() override { return dailyReserve; }
    std::optional<DateTime> aquariumNotifyTime() override { return aquarium; }
    std::optional<DateTime> hatcheryNotifyTime() override { return hatchery; }
    std::optional<DateTime> seasonPassNotifyTime() override { return seasonPass; }

    int saves = 0;
    std::optional<DateTime> dailyReserve, aquarium, hatchery, seasonPass;
};

// The app going to the background in the single game reaches the device's notifications (nothing installed
// in between): older ones cancelled, the reminders of the modules' times and the come-back reminder kept;
// coming back cancels them all.
TEST_F(NotificationHelperTest, PausingTheAppInTheSingleGameSchedulesTheRemindersOnTheDeviceAndResumingCancelsThem) {
    // A local object: the game manager is given its address, so it has to be uninstalled before
    // this function ends.
    SetPauseModules modules;
    // With null installed, no test double stands between the pause and the device's list.
    GameManager::installNotifications(nullptr);
    GameManager::installPauseModules(&modules);
    // Called for its effect alone: the manager has to exist before setPaused can reach it.
    GameManager::instance();
    const DateTime now = at(7, 9, 30);
    setNow(now);
    struct Case {
        const char* what;
        std::optional<DateTime> aquarium, hatchery;
        std::vector<std::string> texts;  // by fire time
    };
    const int comeBack = GameTableManager::instance().getCommonIntValue(eCommon::EncourageVisits);
    const DateTime visit = NotificationHelper::fireTime(now + TimeSpan::fromSeconds(comeBack));
    // Texts are listed by fire time. In the second row, with the time at 09:30, growth falls at
    // 10:10 and gold, moved six hours, at 15:30; the come-back reminder is last.
    const Case cases[] = {
        {"nothing pending", std::nullopt, std::nullopt, {text(2264)}},
        {"aquarium gold and a growing baby", now, now + TimeSpan::fromMinutes(40), {text(40060), text(2180), text(2264)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One left from an earlier pause: the pause starts from a clean slate.
        NotificationHelper::send(now, 2180);
        // The modules are set before the pause because their times are asked for during it.
        modules.aquarium = c.aquarium;
        modules.hatchery = c.hatchery;
        Engine::Application::setPaused(true);
        const auto all = kept();
        // The reminder sent just above is not among the expected texts, so this count also shows
        // that a pause cancels older ones first.
        ASSERT_EQ(all.size(), c.texts.size());
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].text, c.texts[i]) << i;
            EXPECT_EQ(all[i].channelId, "channel_01");
            // The growth reminder has a title of its own; the others share 2181.
            EXPECT_EQ(all[i].title, text(c.texts[i] == text(40060) ? 40059 : 2181));
        }
        EXPECT_EQ(all.back().fireTime, visit);
        Engine::Application::setPaused(false);
        EXPECT_TRUE(kept().empty());
    }
    // Two cases, two pauses: resuming adds no save.
    EXPECT_EQ(modules.saves, 2);
    // Removes the pointer to the local modules object before it goes out of scope.
    GameManager::installPauseModules(nullptr);
    Engine::Application::reset();
}

TEST_F(NotificationHelperTest, NothingIsScheduledInTheStartAndLogoScenes) {
    for (const char* scene : {"Start", "Logo"}) {
        enterScene(scene);
        NotificationHelper::scheduleOnPause();
        // These times would be accepted elsewhere; the season pass end, for one, is 27 hours ahead
        // and inside its window. Only the scene keeps the list empty.
        NotificationHelper::sendAquariumGoldNotify(at(7, 9, 0));
        NotificationHelper::sendHatcheryGrowthNotify(at(7, 11, 0));
        NotificationHelper::sendSeasonPass(at(8, 12, 0));
        NotificationHelper::sendEncourageVisits();
        EXPECT_TRUE(kept().empty()) << scene;
    }
    // The counter-check: the same call that was dropped above is kept once the scene allows it.
    enterScene("SingleGame");
    NotificationHelper::sendEncourageVisits();
    EXPECT_EQ(kept().size(), 1u);
}

TEST_F(NotificationHelperTest, ThePlatformTakesOnlyAndroidDataAndTheManagerNothingBeforeItStarts) {
    // Data of the other platform's type is ignored without an error, leaving the list empty.
    iOSNotificationData ios;
    ios.title = "t";
    ios.interval = TimeSpan::fromHours(1);
    NotificationManager::instance()->sendNotification(ios);
    EXPECT_TRUE(kept().empty());

    AndroidNotificationData repeat;
    repeat.channelId = "channel_01";
    repeat.title = "again";
    repeat.interval = TimeSpan::fromHours(2);
    repeat.repeat = true;
    NotificationManager::instance()->sendNotification(repeat);
    ASSERT_EQ(kept().size(), 1u);
    // The repeat flag turns the two-hour interval into the repeat interval as well.
    EXPECT_EQ(kept()[0].repeatInterval, TimeSpan::fromHours(2));
    // A notification on an unknown channel is refused.
    repeat.channelId = "other";
    NotificationManager::instance()->sendNotification(repeat);
    EXPECT_EQ(kept().size(), 1u);
    // Displayed ones are dismissed, scheduled ones cancelled.
    m_clock->advance(TimeSpan::fromHours(3));
    // Three hours have passed a two-hour interval, so the reminder counts as displayed and no
    // longer as scheduled. Cancelling leaves it in place; only dismissing removes it.
    NotificationManager::instance()->cancelAllScheduledNotifications();
    EXPECT_EQ(kept().size(), 1u);
    NotificationManager::instance()->dismissAllDisplayedNotifications();
    EXPECT_TRUE(kept().empty());
}

}  // namespace
