// Sign-in through the games service, the friend list and profile pictures fetched from a local server.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "Corvex/Social/SocialFaceBook.h"
#include "Corvex/Social/SocialGoogleApple.h"
#include "Corvex/Social/SocialManager.h"
#include "Engine/Codec/Png.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvex::ePlatform;
using Corvex::SocialPlatform;
using Corvex::SocialUser;

// The manager is a template over its own derived class, so an empty subclass is enough to give the
// tests a concrete type with an instance() to call.
class TestSocialManager : public Corvex::SocialManager<TestSocialManager> {};

// The base platform with its friend list open to the test.
class ListPlatform : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::Line; }
    // The names are gathered before the call because the friends vector is moved away in it. Both
    // lists keep the same order, so one index means the same friend in each.
    void giveFriends(std::vector<UserPtr> friends) {
        std::vector<std::string> names;
        for (const auto& f : friends) names.push_back(f->name());
        setFriends(std::move(friends), std::move(names));
    }
};

// One call of the photo callback, stored with its four arguments. In a single download the tests
// take cur 0 as an interim report and cur 1 as the final one; in a batch cur is the one-based
// position of the friend.
struct Report {
    SocialPlatform::UserPtr user;
    int cur = 0;
    int max = 0;
    float progress = 0;
};

// Runs an HTTP server on its own thread while the test body steps engine frames on the main one.
// Requests go to the local port, and answers come back through the frame hook, so a test sees
// results only by stepping, usually through until().
class SocialPlatformTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::GamesService::instance().reset();
        Engine::ServiceDispatcher::clear();
        Engine::PngImage image;
        image.width = 2;
        image.height = 2;
        // Two by two pixels at four bytes each make the 16 bytes.
        image.pixels.assign(16, 200);
        auto png = Engine::Png::encode(image);
        ASSERT_TRUE(png);
        std::string body(png->begin(), png->end());
        // The handler holds its own copy of the encoded picture, since it answers requests long
        // after SetUp() has returned and the local string is gone.
        m_server.Get("/face.png", [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "image/png"); });
        // Binding happens here rather than on the thread, so the port is known to url() before the
        // server starts to listen.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the listen began would leave the thread listening for ever.
        while (!m_server.is_running()) std::this_thread::yield();
        // Finished transfers and queued service answers are handed out early in each frame, so a
        // test's callbacks run while it steps the driver.
        m_hooks.push_back(Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] {
            Engine::HttpClient::instance().dispatchCompletions();
            Engine::ServiceDispatcher::drain();
        }));
        caller = Engine::Object::create("caller")->addComponent<Engine::Component>();
    }
    // This runs even when an assertion ended SetUp() early, so each step has to cope with a server
    // that was never started.
    void TearDown() override {
        for (int hook : m_hooks) Engine::Frame::removeHook(hook);
        // The thread stays inside listen_after_bind() until the server stops, so joining before
        // this call would hang.
        m_server.stop();
        // The thread is not joinable if SetUp() failed before starting it, and joining it then
        // would throw.
        if (m_thread.joinable()) m_thread.join();
        Engine::GamesService::instance().reset();
        EngineFixture::TearDown();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // The callback writes into the fixture through this, so reports pile up in order of arrival
    // and a test clears m_reports before starting its next download.
    SocialPlatform::PhotoCallback recorder() {
        return [this](const SocialPlatform::UserPtr& u, int cur, int max, float p) { m_reports.push_back({u, cur, max, p}); };
    }
    // Frames until the condition holds, the transfers given time between frames.
    bool until(const std::function<bool()>& done) {
        // The condition is tested before each round, so one that already holds costs no frame.
        // After 200 rounds the loop gives up, and the last done() call tells success from running
        // out of tries.
        for (int i = 0; i < 200 && !done(); ++i) {
            Engine::HttpClient::instance().waitIdle(0.05);
            Engine::Driver::step();
        }
        return done();
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::vector<int> m_hooks;
    Engine::Component* caller = nullptr;
    std::vector<Report> m_reports;
};

TEST_F(SocialPlatformTest, ARefusedSignInLeavesAGuestWithAnEightDigitId) {
    Engine::GamesService::instance().failSignIn("no network");
    auto* google = TestSocialManager::instance()->createPlatform<Corvex::SocialGoogle>({});
    // The outer optional is empty until the callback has run; the inner one is the error the
    // callback received, which may itself be absent.
    std::optional<std::pair<bool, std::optional<std::string>>> answer;
    TestSocialManager::instance()->login(ePlatform::Google, [&](bool ok, const std::optional<std::string>& error) { answer = {ok, error}; });
    ASSERT_TRUE(until([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
    // The fallback to an empty text turns a missing error into a failed comparison instead of an
    // exception.
    EXPECT_EQ(answer->second.value_or(""), "no network");
    // A refusal still leaves a user behind: a guest marked with the Google platform, while
    // isLoggedIn() stays false. Having a user is therefore no sign of being signed in.
    ASSERT_NE(google->user(), nullptr);
    EXPECT_EQ(google->user()->name(), "Guest");
    EXPECT_EQ(google->user()->id().size(), 8u);
    EXPECT_EQ(google->user()->platform(), ePlatform::Google);
    EXPECT_FALSE(TestSocialManager::instance()->isLoggedIn(ePlatform::Google));
}

TEST_F(SocialPlatformTest, ASignInWithoutAPictureAnswersAfterThePictureStep) {
    Engine::GamesService::instance().setLocalUser("p-17", "Mira");
    auto* google = TestSocialManager::instance()->createPlatform<Corvex::SocialGoogle>({});
    std::optional<bool> answer;
    google->login([&](bool ok, const std::optional<std::string>& error) {
        answer = ok;
        EXPECT_FALSE(error.has_value());
    });
    ASSERT_TRUE(until([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(google->user()->id(), "p-17");
    EXPECT_EQ(google->user()->name(), "Mira");
    EXPECT_TRUE(google->isLoggedIn());
    // Each kind can be created once; asking the manager for a second Google platform throws
    // instead of replacing the first.
    EXPECT_THROW(TestSocialManager::instance()->createPlatform<Corvex::SocialGoogle>({}), std::invalid_argument);
}

TEST_F(SocialPlatformTest, TheManagerAnswersForAKindNeverCreated) {
    std::optional<bool> answer;
    TestSocialManager::instance()->login(ePlatform::Apple, [&](bool ok, const std::optional<std::string>& error) {
        answer = ok;
        EXPECT_FALSE(error.has_value());
    });
    // No frame is stepped before this check, so the manager must call back before login() returns.
    // The answer is false with no error text.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    TestSocialManager::instance()->downloadFriendProfilePhotos(ePlatform::Apple, caller, 3, recorder());
    // The photo request is also answered at once, with a single report whose max is 0, so a caller
    // waiting for a report is not left hanging.
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].max, 0);
    TestSocialManager::instance()->loginGuest();
    EXPECT_EQ(TestSocialManager::instance()->guest()->id(), "guest");
}

TEST_F(SocialPlatformTest, FriendsAndTheirPicturesComeFromTheService) {
    Engine::GamesService::instance().setFriends({{"f1", "Ana", ""}, {"f2", "Bo", ""}});
    auto* google = TestSocialManager::instance()->createPlatform<Corvex::SocialGoogle>({});
    bool signedIn = false, loaded = false;
    google->login([&](bool ok, const std::optional<std::string>&) { signedIn = ok; });
    // The flag is set from ok, so a failed sign-in would run out of tries here rather than go on
    // to ask for friends.
    ASSERT_TRUE(until([&] { return signedIn; }));
    google->getFriends(10, [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(until([&] { return loaded; }));
    EXPECT_EQ(google->friendCount(), 2);
    EXPECT_EQ(google->friendNames(), (std::vector<std::string>{"Ana", "Bo"}));
    EXPECT_EQ(google->getFriend(1)->id(), "f2");
    // An index past the two friends gives null and does not throw.
    EXPECT_EQ(google->getFriend(5), nullptr);
}

TEST_F(SocialPlatformTest, FriendPicturesStartOnePerFrameUpToTheCount) {
    auto* platform = Engine::Object::create("line")->addComponent<ListPlatform>();
    std::vector<SocialPlatform::UserPtr> friends;
    for (int i = 0; i < 5; ++i) {
        // These users get a finished sprite instead of an address, so no transfer is involved and
        // the reports depend on frames alone.
        auto sprite = std::make_shared<Engine::Sprite>("s", Engine::Vector2(1, 1));
        friends.push_back(std::make_shared<SocialUser>(ePlatform::Line, "id" + std::to_string(i), "n" + std::to_string(i), sprite, false));
    }
    platform->giveFriends(friends);
    platform->downloadFriendProfilePhotos(caller, 3, recorder());
    ASSERT_EQ(m_reports.size(), 1u);  // the first starts at once
    Engine::Driver::step();
    ASSERT_EQ(m_reports.size(), 2u);
    Engine::Driver::step();
    // Two frames pass but only one report is added, because the requested count of 3 is reached
    // although five friends exist.
    Engine::Driver::step();
    ASSERT_EQ(m_reports.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The pointers are compared, so the very same user objects must come back in list order.
        // For i = 1 that is the second friend, reported as 2 of 3.
        EXPECT_EQ(m_reports[static_cast<size_t>(i)].user, friends[static_cast<size_t>(i)]);
        EXPECT_EQ(m_reports[static_cast<size_t>(i)].cur, i + 1);
        EXPECT_EQ(m_reports[static_cast<size_t>(i)].max, 3);
    }
    m_reports.clear();
    // The explicit std::string picks the lookup by text instead of by index. A stranger gives one
    // immediate report with no user and full progress, so the request still counts as finished.
    platform->downloadFriendProfilePhoto(std::string("stranger"), caller, recorder());
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].user, nullptr);
    EXPECT_EQ(m_reports[0].cur + m_reports[0].max, 2);
    EXPECT_FLOAT_EQ(m_reports[0].progress, 1.0f);
}

TEST_F(SocialPlatformTest, APictureDownloadReportsOnlyToACallerStillThere) {
    auto* platform = Engine::Object::create("line")->addComponent<ListPlatform>();
    auto ana = std::make_shared<SocialUser>(ePlatform::Line, "a", "Ana", url("/face.png"), false);
    // The server has no handler for this path, so the request ends in a not-found answer.
    auto bo = std::make_shared<SocialUser>(ePlatform::Line, "b", "Bo", url("/missing.png"), false);
    platform->giveFriends({ana, bo});
    platform->downloadFriendProfilePhoto(0, caller, recorder());
    // Interim reports may come first, so the wait is for one with cur 1 and not merely for any
    // report.
    ASSERT_TRUE(until([&] { return !m_reports.empty() && m_reports.back().cur == 1; }));
    EXPECT_EQ(m_reports.back().user, ana);
    ASSERT_NE(ana->profilePhotoSprite(), nullptr);
    EXPECT_EQ(ana->profilePhotoSprite()->pixelSize(), Engine::Vector2(2, 2));

    // A failure reports even with the caller gone; a success does not.
    m_reports.clear();
    Engine::LogCapture log;
    auto* gone = Engine::Object::create("gone")->addComponent<Engine::Component>();
    platform->downloadFriendProfilePhoto(1, gone, recorder());
    // The caller is destroyed before another frame runs, so it is already gone when the result is
    // handed out.
    Engine::Object::destroyImmediate(gone->object());
    ASSERT_TRUE(until([&] { return !m_reports.empty() && m_reports.back().cur == 1; }));
    EXPECT_EQ(m_reports.back().user, nullptr);
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "Failed download profile photo"));

    m_reports.clear();
    auto cy = std::make_shared<SocialUser>(ePlatform::Line, "c", "Cy", url("/face.png"), false);
    platform->addFriend(cy, "Cy");
    auto* leaving = Engine::Object::create("leaving")->addComponent<Engine::Component>();
    platform->downloadFriendProfilePhoto(std::string("Cy"), leaving, recorder());
    Engine::Object::destroyImmediate(leaving->object());
    // The wait is on the sprite, since no final report is expected to signal the end. Its result
    // is not used because the sprite is checked below.
    until([&] { return cy->profilePhotoSprite() != nullptr; });
    // Three more frames give a late report the chance to arrive before the loop below concludes
    // that none did.
    Engine::Driver::run(3);
    EXPECT_NE(cy->profilePhotoSprite(), nullptr);
    for (const auto& r : m_reports) EXPECT_EQ(r.cur, 0);  // no final report
}

}  // namespace
