/*
 * Checks how a sign-in gives the player a name and how a win count maps to a grade.
 * SocialHelper::runLoginWork asks the games service to sign in, whose answer waits in
 * ServiceDispatcher until drain() delivers it, and the name then lands in the user profile. The
 * service, the dispatcher and the user are shared by the process, so the fixture resets the
 * service and empties the name before a test, and drops waiting answers afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Services/GamesService.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Scripts/Social/SocialHelper.h"
#include "Scripts/Helper/UserGradeHelper.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserProfile.h"
#include "tests/support/UserModuleFixture.h"

namespace {
class SocialHelperTest : public UserModuleFixture {
protected:
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::GamesService::instance().reset();
        Engine::GamesService::instance().setLocalUser("p1", "Captain Ahn");
        User::instance().userProfile().userName.clear();
    }
    void TearDown() override {
        Engine::ServiceDispatcher::clear();
        Engine::GamesService::instance().reset();
        UserModuleFixture::TearDown();
    }
    static std::string& userName() { return User::instance().userProfile().userName; }
};
}  // namespace

TEST_F(SocialHelperTest, ASignInNamesThePlayerAfterTheCallbackRan) {
    std::string nameAtCallback = "unset";
    SocialHelper::runLoginWork([&] { nameAtCallback = userName(); });
    EXPECT_EQ(nameAtCallback, "");  // the callback does not wait for the answer
    Engine::ServiceDispatcher::drain();
    EXPECT_EQ(userName(), "Captain Ahn");

    // Already signed in: named at once.
    userName().clear();
    // An empty callback is accepted, and no drain follows because a signed-in player needs no
    // queued answer.
    SocialHelper::runLoginWork({});
    EXPECT_EQ(userName(), "Captain Ahn");
}

TEST_F(SocialHelperTest, AFailedSignInGivesAGuestName) {
    Engine::GamesService::instance().failSignIn("offline");
    int calls = 0;
    SocialHelper::runLoginWork([&] { ++calls; });
    Engine::ServiceDispatcher::drain();
    EXPECT_EQ(calls, 1);
    // A bare "G-" would pass the digit check below, since searching an empty string finds nothing,
    // so the length is asserted first.
    ASSERT_GT(userName().size(), 2u);
    EXPECT_EQ(userName().substr(0, 2), "G-");
    EXPECT_EQ(userName().substr(2).find_first_not_of("0123456789"), std::string::npos) << userName();
}

TEST_F(SocialHelperTest, GradesComeFromTheFirstMatchingRowOrTheLast) {
    const auto* table = UserModuleSupport::table<UserGradeTable>(eTable::UserGrade);
    ASSERT_NE(table, nullptr);
    // With a single row, first and last would be the same and the fallback could not be told from
    // a match.
    ASSERT_GT(table->rowCount(), 1);
    const auto& first = table->rows().front();
    const auto& last = table->rows().back();
    // Both ends of a row's win range belong to it, and a count above the last range falls back to
    // the last row.
    EXPECT_EQ(UserGradeHelper::getGradeIdByWin(first.minWin), first.id);
    EXPECT_EQ(UserGradeHelper::getGradeIdByWin(first.maxWin), first.id);
    EXPECT_EQ(UserGradeHelper::getGradeIdByWin(last.maxWin + 1000), last.id);
}
