/*
 * Checks saved games from opening a slot through committing and reading back, with the neutral
 * answers given for bad names, damaged records and signed-out players. Opening needs a signed-in
 * player, so the fixture signs in before each test, and answers arrive when the dispatcher is
 * drained. Slots are JSON files in the data folder, which lets a test place a damaged one there
 * directly. The last test covers package names and the launching of other apps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Services/AndroidPackages.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/SavedGames.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/DataFiles.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class SavedGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::setDataDir(TestSupport::makeTempDir("saved-games"));
        DeviceInfo::overrideDeviceIdentifier("0123456789abcdef0123456789abcdef01234567");
        GamesService::instance().reset();
        SavedGames::instance().reset();
        ServiceDispatcher::clear();
        // No callback is passed, as only the resulting signed-in state matters; it takes effect
        // with the drain on the next line.
        GamesService::instance().authenticate(nullptr);
        ServiceDispatcher::drain();
    }
    void TearDown() override {
        SavedGames::instance().reset();
        GamesService::instance().reset();
        DeviceInfo::overrideDeviceIdentifier(std::nullopt);
        AndroidPackages::reset();
    }
    // Turns the callback-style open into a plain return value by draining once. It also checks
    // that the answer did not come before the drain.
    std::pair<eSavedGameStatus, SavedGameMetadata> open(const std::string& name) {
        std::optional<std::pair<eSavedGameStatus, SavedGameMetadata>> answer;
        SavedGames::instance().open(name, eSavedGameSource::ReadNetworkOnly, eSavedGameConflict::UseLongestPlaytime,
                                    [&](eSavedGameStatus s, const SavedGameMetadata& g) { answer = std::make_pair(s, g); });
        EXPECT_FALSE(answer) << "answers on the next drain";
        ServiceDispatcher::drain();
        // If no callback ran, InternalError is returned instead of reading an empty optional, so
        // the caller's status check fails cleanly.
        return answer.value_or(std::make_pair(eSavedGameStatus::InternalError, SavedGameMetadata{}));
    }
};

}  // namespace

TEST_F(SavedGamesTest, ACommittedVersionIsReadBackAfterTheNextOpen) {
    auto [status, game] = open("Slot_1");
    ASSERT_EQ(status, eSavedGameStatus::Success);
    // A slot that was never written opens successfully with zero played time; a new save is no
    // error.
    EXPECT_EQ(game.playedTimeTicks, 0);
    std::optional<eSavedGameStatus> committed;
    SavedGames::instance().commitUpdate(game, 1234, "Mar 7", {9, 8, 7}, [&](eSavedGameStatus s, const SavedGameMetadata&) { committed = s; });
    ServiceDispatcher::drain();
    EXPECT_EQ(committed, eSavedGameStatus::Success);
    // The slot is opened again because `game` still describes it as it was before the commit.
    auto [again, reopened] = open("Slot_1");
    EXPECT_EQ(reopened.playedTimeTicks, 1234);
    EXPECT_EQ(reopened.description, "Mar 7");
    Bytes data;
    SavedGames::instance().readBinaryData(reopened, [&](eSavedGameStatus, const Bytes& d) { data = d; });
    ServiceDispatcher::drain();
    EXPECT_EQ(data, (Bytes{9, 8, 7}));
}

TEST_F(SavedGamesTest, BadNamesSignedOutPlayersAndDamagedRecordsGetNeutralAnswers) {
    // Names that could lead out of the folder, hide the file or hold a blank are refused, as is
    // the empty name.
    for (const char* name : {"../escape", "a/b", "", ".hidden", "name with blank"})
        EXPECT_EQ(open(name).first, eSavedGameStatus::BadInputError) << name;
    // Unreadable text, and played times that are no whole 64-bit number (converting them would be undefined).
    for (const char* damaged : {"{ damaged", R"({"playedTime": 1e300, "description": "", "data": ""})",
                                R"({"playedTime": 12.5, "description": "", "data": ""})",
                                R"({"playedTime": 18446744073709551615, "description": "", "data": ""})",
                                R"({"playedTime": "7", "description": "", "data": ""})"}) {
        // Written straight to the slot's file, past the commit path, which would not produce such
        // content. The numbers fail in different ways: 1e300 is far too large, 12.5 has a
        // fraction, 18446744073709551615 is above the signed limit of 9223372036854775807, and "7"
        // is a text.
        ASSERT_TRUE(DataFiles::writeText("savedgames/Slot_2.json", damaged));
        // A new capture for each record, so the message of an earlier one cannot satisfy the
        // check.
        LogCapture log;
        auto [status, game] = open("Slot_2");
        EXPECT_EQ(status, eSavedGameStatus::Success) << damaged;
        EXPECT_EQ(game.playedTimeTicks, 0) << "a damaged record reads as no save: " << damaged;
        EXPECT_TRUE(log.contains(LogType::Error, "saved games: unreadable")) << damaged;
    }
    GamesService::instance().signOut();
    // The name is valid, so the refusal can only come from the missing sign-in.
    EXPECT_EQ(open("Slot_1").first, eSavedGameStatus::AuthenticationError);
}

TEST(AndroidPackagesTest, OnlyPackageNamesAreTakenAndStartingAMissingAppThrows) {
    // A valid name has at least two parts joined by dots, each starting with a letter; digits and
    // underscores may follow, as in `Maker_2` and `x9`.
    for (const char* good : {"com.maker.tidecrest", "a.b", "Com.Maker_2.x9"}) EXPECT_TRUE(AndroidPackages::isValidPackageName(good)) << good;
    for (const char* bad : {"", "single", "com..maker", ".com.maker", "com.maker.", "com.9maker", "com.maker;rm", "com/maker.x"})
        EXPECT_FALSE(AndroidPackages::isValidPackageName(bad)) << bad;
    AndroidPackages::setInstalled({"com.maker.sailing"});
    EXPECT_TRUE(AndroidPackages::hasLaunchIntent("com.maker.sailing"));
    EXPECT_FALSE(AndroidPackages::hasLaunchIntent("com.maker.diving"));
    EXPECT_THROW(AndroidPackages::startLaunchIntent("com.maker.diving"), std::runtime_error);
    AndroidPackages::startLaunchIntent("com.maker.sailing");
    // Holds one entry: the start that threw was not recorded.
    EXPECT_EQ(AndroidPackages::started(), std::vector<std::string>{"com.maker.sailing"});
    AndroidPackages::reset();
}
