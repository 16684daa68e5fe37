/*
 * Saves the player's data to the games service's cloud, loads it back, opens the leaderboard and
 * achievement pages and reports achievements. The service answers through callbacks, so a save or
 * load is a chain: online check, login if needed, open the saved game, then commit or read.
 * m_isLogining marks any running step, not just a login, and a save or load requested meanwhile is
 * answered Loading. m_callback keeps the caller's callback during the last two steps and has room
 * for only one, which is why that flag must be up while it is in use.
 */
#include "Scripts/Social/GameSocialGoogle.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TextFormat.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/MessageWindowCreateData.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Local/eString.h"
#include "Scripts/Social/LoadDataLoadSceneData.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {

constexpr Engine::eSavedGameSource kSource = Engine::eSavedGameSource::ReadNetworkOnly;
// openForSave() writes the current clock ticks as the played time, so the longest playtime is in
// effect the latest save. Storing a real play duration there would change which copy wins a
// conflict.
constexpr Engine::eSavedGameConflict kConflict = Engine::eSavedGameConflict::UseLongestPlaytime;

// Lets callers pass an empty callback; calling an empty std::function would throw.
void answer(const GameSocialGoogle::ResultCallback& callback, eSocialResult result, const std::string& text) {
    if (callback) callback(result, text);
}

std::string guestName() { return "Guest" + std::to_string(Engine::Random::range(1000, 10000)); }

}  // namespace

void GameSocialGoogle::initialize(InitCallback callback) {
    (void)callback;  // the games service answers nothing at start-up
    Corvex::Console::trace("GameSocialGoogle DebugLogEnabled");
    Corvex::Console::trace("GameSocialGoogle Activate");
}

void GameSocialGoogle::setNotLoginPlatformUser() {
    const int id = Engine::Random::range(10000000, 100000000);
    setUser(std::make_shared<Corvex::SocialUser>(type(), std::to_string(id), "G-" + guestName(), std::string(), false));
}

void GameSocialGoogle::saveToCloud(ResultCallback callback) {
    if (!Corvex::SystemHelper::isInternetReachable()) {
        answer(callback, eSocialResult::InternetReachable, "InternetReachable");
        return;
    }
    // A save that meets a running step answers at once instead of waiting unanswered or taking the
    // running step's answer from its caller.
    if (m_isLogining) {
        answer(callback, eSocialResult::Loading, "Loading");
        return;
    }
    // A logged-in user goes straight to the open step; the login below is needed only once per
    // session that stays logged in.
    if (isLoggedIn()) {
        openForSave(std::move(callback));
        return;
    }
    m_isLogining = true;
    auto me = self();
    login([me, callback](bool success, const std::optional<std::string>& error) {
        auto* platform = me.get();
        if (!platform) return;
        // Lowered before the result is looked at, so a failed login does not block later requests.
        platform->m_isLogining = false;
        if (!success) {
            answer(callback, eSocialResult::Fail, error.value_or(std::string()));
            return;
        }
        platform->m_isLogining = true;
        platform->openForSave(callback);
    });
}

// Opens the saved game, then commits fresh data to it. The caller must have checked that no step
// is running, because m_callback is overwritten here.
void GameSocialGoogle::openForSave(ResultCallback callback) {
    m_isLogining = true;
    m_callback = std::move(callback);
    auto me = self();
    Engine::SavedGames::instance().open(
        SaveFileName, kSource, kConflict, [me](Engine::eSavedGameStatus status, const Engine::SavedGameMetadata& game) {
            auto* platform = me.get();
            if (!platform) return;
            platform->m_isLogining = false;
            // The callback is moved to a local and the member cleared before anything is answered.
            // A callback that starts a new save or load then finds the slot free, and its own
            // callback is not wiped afterwards.
            ResultCallback callback = std::move(platform->m_callback);
            platform->m_callback = nullptr;
            if (status != Engine::eSavedGameStatus::Success) {
                answer(callback, eSocialResult::Fail, Engine::SavedGames::statusName(status));
                return;
            }
            // Raised again because the commit is a second asynchronous step; a request arriving
            // during it must still be answered Loading.
            platform->m_isLogining = true;
            // The order matters: the user's data is saved before the serializer reads, so the blob
            // is built after the latest changes are stored.
            User::instance().saveAll();
            UserDataSerializer serializer;
            serializer.readAllData();
            std::vector<uint8_t> blob = serializer.getParseCloudDataToByte();
            const Engine::DateTime now = Engine::TrustedClock::now();
            const std::string description = Engine::DateTimeText::format(Engine::TrustedClock::now(), "G");
            platform->m_callback = std::move(callback);
            // The second argument is the played time of the saved game. The clock's ticks go in
            // here and come back through getSavedDataTime() as the date shown in the load
            // question.
            Engine::SavedGames::instance().commitUpdate(
                game, now.ticks(), description, std::move(blob),
                [me](Engine::eSavedGameStatus committed, const Engine::SavedGameMetadata&) {
                    auto* platform = me.get();
                    if (!platform) return;
                    // The save ends here, whether it succeeded or not: flag down, slot emptied,
                    // then one answer to the caller.
                    platform->m_isLogining = false;
                    ResultCallback done = std::move(platform->m_callback);
                    platform->m_callback = nullptr;
                    if (committed == Engine::eSavedGameStatus::Success) answer(done, eSocialResult::Success, "Success");
                    else answer(done, eSocialResult::Fail, Engine::SavedGames::statusName(committed));
                });
        });
}

// Runs the same checks as a save, then loadWork(). cancelCallback is for a declined question only;
// failures go to callback.
void GameSocialGoogle::loadFromCloud(ResultCallback callback, std::function<void()> cancelCallback) {
    if (!Corvex::SystemHelper::isInternetReachable()) {
        answer(callback, eSocialResult::InternetReachable, "InternetReachable");
        return;
    }
    if (m_isLogining) {
        answer(callback, eSocialResult::Loading, "Loading");
        return;
    }
    if (isLoggedIn()) {
        loadWork(std::move(callback), std::move(cancelCallback));
        return;
    }
    m_isLogining = true;
    auto me = self();
    login([me, callback, cancelCallback](bool success, const std::optional<std::string>& error) {
        auto* platform = me.get();
        if (!platform) return;
        // Has to be lowered before loadWork(), which tests the flag itself and would otherwise
        // answer Loading to its own caller.
        platform->m_isLogining = false;
        if (!success) {
            answer(callback, eSocialResult::Fail, error.value_or(std::string()));
            return;
        }
        platform->loadWork(callback, cancelCallback);
    });
}

// Looks for a saved game, fetches its time and asks the player before anything is loaded. The flag
// stays up across both lookups; the data itself is read only after a yes.
void GameSocialGoogle::loadWork(ResultCallback callback, std::function<void()> cancelCallback) {
    if (m_isLogining) {
        answer(callback, eSocialResult::Loading, "Loading");
        return;
    }
    m_isLogining = true;
    auto me = self();
    // existData() and the time lookup after it each open the saved game, and openForLoad() opens
    // it once more, so no metadata is carried from one step to the next.
    existData([me, callback, cancelCallback](bool exist) {
        auto* platform = me.get();
        if (!platform) return;
        if (!exist) {
            platform->m_isLogining = false;
            answer(callback, eSocialResult::NoCloudData, "NoCloudData");
            return;
        }
        platform->getSavedDataTime([me, callback, cancelCallback](int64_t ticks) {
            auto* platform = me.get();
            if (!platform) return;
            // Lowered before the question appears, since the player may leave it open for any
            // length of time and other requests should work meanwhile.
            platform->m_isLogining = false;
            platform->askLoad(ticks, callback, cancelCallback);
        });
    });
}

// Asks whether to load the save made at the given time. Yes leads to openForLoad(), no to
// cancelCallback.
void GameSocialGoogle::askLoad(int64_t ticks, ResultCallback callback, std::function<void()> cancelCallback) {
    // These are the ticks that openForSave() stored as played time, so they turn back into the
    // moment of the save.
    const std::string when = Engine::DateTimeText::format(Engine::DateTime(ticks), "MMM dd, yyyy(H:mm:ss)");
    IGameUIManager* ui = GameServices::uiManager();
    if (!ui) {
        // Without a window to ask in, the load is treated as declined rather than left unanswered.
        Corvex::Console::error("GameSocialGoogle: no message window to confirm the cloud load");
        if (cancelCallback) cancelCallback();
        return;
    }
    UIMessageWindowCreateData data;
    data.messageType = UIMessageWindowCreateData::eType::YesNo;
    // The localized text is a pattern, and the formatted date is its first argument.
    data.desc = Engine::TextFormat::format(LocalManager::instance()->getText(static_cast<int>(eString::MsgAskLoad)), when);
    auto me = self();
    data.yesCallback = [me, callback] {
        auto* platform = me.get();
        if (!platform) return;
        // Tested again because the flag was down while the window was open: a save may have
        // started since, and openForLoad() would overwrite its callback.
        if (platform->m_isLogining) {
            answer(callback, eSocialResult::Loading, "Loading");
            return;
        }
        platform->openForLoad(callback);
    };
    data.noCallback = [cancelCallback] {
        if (cancelCallback) cancelCallback();
    };
    ui->openMessageWindow(data);
}

// Opens the saved game, reads its bytes and hands them to the current scene. Unlike the save, the
// flag stays up from the open to the end of the read, so only the failure branch and the last step
// lower it.
void GameSocialGoogle::openForLoad(ResultCallback callback) {
    m_isLogining = true;
    m_callback = std::move(callback);
    auto me = self();
    Engine::SavedGames::instance().open(
        SaveFileName, kSource, kConflict, [me](Engine::eSavedGameStatus status, const Engine::SavedGameMetadata& game) {
            auto* platform = me.get();
            if (!platform) return;
            if (status != Engine::eSavedGameStatus::Success) {
                platform->m_isLogining = false;
                // The same handover as in the save: slot emptied first, then the answer.
                ResultCallback callback = std::move(platform->m_callback);
                platform->m_callback = nullptr;
                answer(callback, eSocialResult::Fail, Engine::SavedGames::statusName(status));
                return;
            }
            Engine::SavedGames::instance().readBinaryData(
                game, [me](Engine::eSavedGameStatus read, const Engine::Bytes& data) {
                    auto* platform = me.get();
                    if (!platform) return;
                    platform->m_isLogining = false;
                    ResultCallback done = std::move(platform->m_callback);
                    platform->m_callback = nullptr;
                    // Tested before the status, so a read without bytes is answered NoCloudData
                    // whatever its status; the status name goes along as text.
                    if (data.empty()) {
                        answer(done, eSocialResult::NoCloudData, Engine::SavedGames::statusName(read));
                        return;
                    }
                    if (read != Engine::eSavedGameStatus::Success) {
                        answer(done, eSocialResult::Fail, Engine::SavedGames::statusName(read));
                        return;
                    }
                    // The slot holds whichever scene can currently take cloud data and may be
                    // empty, in which case the bytes are dropped and the load fails.
                    ICloudDataScene* scene = ServiceSlot<ICloudDataScene>::current();
                    if (!scene) {
                        Corvex::Console::error("GameSocialGoogle: no scene to load the cloud data in");
                        answer(done, eSocialResult::Fail, "NoLoadScene");
                        return;
                    }
                    LoadDataLoadSceneData sceneData;
                    sceneData.data = data;
                    scene->loadDataScene(sceneData);
                    // Success means that the scene was given the data and loadDataScene()
                    // returned.
                    answer(done, eSocialResult::Success, "Success");
                });
        });
}

// Answers the played time of the saved game, or 0 when offline, not logged in or unable to open
// it. It leaves m_isLogining and m_callback alone, which is what lets loadWork() call it while its
// own step is running.
void GameSocialGoogle::getSavedDataTime(TimeCallback callback) {
    if (!Corvex::SystemHelper::isInternetReachable() || !isLoggedIn()) {
        if (callback) callback(0);
        return;
    }
    Engine::SavedGames::instance().open(
        SaveFileName, kSource, kConflict,
        [callback](Engine::eSavedGameStatus status, const Engine::SavedGameMetadata& game) {
            if (callback) callback(status == Engine::eSavedGameStatus::Success ? game.playedTimeTicks : 0);
        });
}

// Since 0 also stands for a failed open, a service error looks the same to the caller as having no
// save.
void GameSocialGoogle::existData(ExistCallback callback) {
    getSavedDataTime([callback](int64_t ticks) {
        if (callback) callback(ticks != 0);
    });
}

void GameSocialGoogle::showLeaderboardUI(ShowCallback callback) { showPage(true, std::move(callback)); }

void GameSocialGoogle::showAchievementsUI(ShowCallback callback) { showPage(false, std::move(callback)); }

// Shows a page at once for a logged-in user, otherwise after a login behind the loading display.
void GameSocialGoogle::showPage(bool leaderboard, ShowCallback callback) {
    auto show = [leaderboard](GameSocialGoogle& platform) {
        // The qualified name picks the framework's method; the unqualified one belongs to this
        // class and leads back here.
        if (leaderboard) platform.SocialGoogleApple::showLeaderboardUI();
        else platform.SocialGoogleApple::showAchievementsUI();
    };
    if (!Corvex::SystemHelper::isInternetReachable()) {
        if (callback) callback(eSocialResult::InternetReachable);
        return;
    }
    // Comes before the flag test, so a logged-in user can open a page even while a save or load is
    // running.
    if (isLoggedIn()) {
        show(*this);
        if (callback) callback(eSocialResult::Success);
        return;
    }
    if (m_isLogining) {
        if (callback) callback(eSocialResult::Loading);
        return;
    }
    // There may be no screens service, hence the test. The display starts only once a login is
    // certain to follow, so each start has its stop in the login's answer.
    if (auto* screens = GameServices::screens()) screens->showLoadingDefault(false);
    m_isLogining = true;
    auto me = self();
    login([me, callback, show](bool success, const std::optional<std::string>&) {
        // Stopped before the platform check, so the loading display goes away even if this object
        // no longer exists. The service is looked up again because it may have changed during the
        // login.
        if (auto* screens = GameServices::screens()) screens->stopLoadingDefault(false);
        auto* platform = me.get();
        if (!platform) return;
        platform->m_isLogining = false;
        if (success) show(*platform);
        if (callback) callback(success ? eSocialResult::Success : eSocialResult::Fail);
    });
}

void GameSocialGoogle::setLeaderboard(int64_t caughtFishCount) {
    SocialGoogleApple::setLeaderboard(caughtFishCount, m_leaderboardId, nullptr);
}

// Reports every count achievement reached so far, not just the newest. With 120 caught, rows at 50
// and 100 are reported and one at 500 is not; no record is kept here, so reached rows are sent
// again on each call.
void GameSocialGoogle::setAchievementCaughtFishCount() {
    auto* table = GameTableManager::instance().getTable<AchievementsTable>(eTable::Achievements);
    // Without the table there is nothing to compare against, and the call ends quietly.
    if (!table) return;
    const int64_t caught = User::instance().userInfo().caughtFishCount();
    for (const auto& row : *table) {
        if (row.achievementType == eAchievementType::CaughtFishCount && row.value <= caught)
            setAchievement(row.achievementId, 100.0, nullptr);
    }
}

void GameSocialGoogle::setAchievementCaughtFish(int fishId) {
    auto* table = GameTableManager::instance().getTable<AchievementsTable>(eTable::Achievements);
    if (!table) return;
    for (const auto& row : *table) {
        // In rows of this type the value is a fish id, not a count, hence equality instead of a
        // threshold. The loop does not stop at a match, so several achievements for one fish are
        // all reported.
        if (row.achievementType == eAchievementType::CaughtFish && row.value == fishId)
            setAchievement(row.achievementId, 100.0, nullptr);
    }
}
