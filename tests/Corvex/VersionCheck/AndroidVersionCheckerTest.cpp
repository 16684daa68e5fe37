/*
 * Tests the store version check against a local HTTP server that plays the store page. A check
 * downloads the page, reads the version text from it, counts under that text in the preferences,
 * and answers through a callback whether to ask for an update. The fixture points the checker at
 * the server and at a temporary preferences file, and its check() steps frames until the answer
 * comes. Failed downloads and unreadable pages answer no update and are told apart by their log
 * messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Corvex/VersionCheck/AndroidVersionChecker.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Storage/Preferences.h"
#include "tests/Corvex/Network/NetworkFixture.h"
#include "tests/support/TestSupport.h"

using Corvex::AndroidVersionChecker;

namespace {

// The part of a store page the check reads, padded as a real page would be.
std::string storePage(const std::string& version) {
    return "<html><body><div class=\"hAyfc\"><div class=\"BgcNfc\">Current Version</div><span class=\"htlgb\">"
           "<div class=\"IQ1z0d\"><span class=\"htlgb\">" +
           version + "</span></div></span></div>" + std::string(150, ' ') + "</body></html>";
}

struct Answer {
    bool needUpdate = false;
    // Empty when no update is asked for, be it because the versions are equal or because the count
    // is used up.
    std::optional<std::string> version;
};

class VersionCheckTest : public NetworkTest::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // Fixed here so that the result does not depend on the network of the machine running the
        // tests.
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Application::setIdentifier("com.tidecrest.test");
        // The installed version that store versions are compared with: 2.0.0 asks for an update,
        // 1.0.0 does not.
        Engine::Application::setVersion("1.0.0");
        // m_page is read at request time, so a test can change the page between two checks.
        m_server.Get("/store", [this](const httplib::Request& req, httplib::Response& res) {
            m_lastQuery = req.get_param_value("id") + "|" + req.get_param_value("hl");
            res.set_content(m_page, "text/html");
        });
        m_server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            holdAnswer();
            // Newer than 1.0.0, so if this answer were used, the check would ask for an update and
            // the time-out test would fail.
            res.set_content(storePage("9.9.9"), "text/html");
        });
        startServer();
        m_dir = TestSupport::makeTempDir("versioncheck");
        m_prefs = std::make_unique<Engine::Preferences>(m_dir + "/prefs.db");
        m_checker = Engine::Object::create("VersionChecker")->addComponent<AndroidVersionChecker>();
        // The checker gets a plain pointer; the fixture keeps ownership.
        m_checker->setPreferences(m_prefs.get());
        m_checker->setStorePageUrl(url("/store?id="));
    }
    void TearDown() override {
        Engine::Network::clearOverride();
        Engine::Application::reset();
        stopServer();
        // The preferences are closed before their directory is deleted, since some platforms
        // refuse to remove a file that is still open.
        m_prefs.reset();
        std::filesystem::remove_all(m_dir);
        NetworkFixture::TearDown();
    }

    // Runs one check to its answer; fails when it does not answer exactly once within the frames.
    Answer check(int maxCheckCount, float timeOut = 2.0f, int maxFrames = 600) {
        int calls = 0;
        Answer answer;
        m_checker->check(maxCheckCount, timeOut, [&](bool needUpdate, std::optional<std::string> version) {
            ++calls;
            answer = {needUpdate, std::move(version)};
        });
        for (int i = 0; i < maxFrames && calls == 0; ++i) {
            // Gives the download real time to finish before each frame. The time-out counts frame
            // time, so frames run without a pause could use it up before the server has replied.
            Engine::HttpClient::instance().waitIdle(0.02);
            Engine::Driver::step();
        }
        EXPECT_EQ(calls, 1);
        // A few frames more, to catch a second answer arriving late.
        Engine::Driver::run(3);
        EXPECT_EQ(calls, 1) << "one answer per check";
        return answer;
    }

    AndroidVersionChecker* m_checker = nullptr;
    std::string m_page;
    std::string m_lastQuery;
    std::string m_dir;
    std::unique_ptr<Engine::Preferences> m_prefs;
};

}  // namespace

TEST_F(VersionCheckTest, AsksForTheUpdateOnlyMaxCheckCountTimesPerStoreVersion) {
    m_page = storePage("2.0.0");
    for (int i = 0; i < 3; ++i) {
        Answer a = check(3);
        EXPECT_TRUE(a.needUpdate) << "check " << i;
        EXPECT_EQ(a.version, "2.0.0");
    }
    EXPECT_EQ(m_lastQuery, "com.tidecrest.test|en");
    Answer fourth = check(3);
    // The counter reached 3 with the third check, so this one no longer asks, and it leaves the
    // stored count at 3.
    EXPECT_FALSE(fourth.needUpdate);
    EXPECT_FALSE(fourth.version.has_value());
    EXPECT_EQ(m_prefs->getInt("2.0.0"), 3);

    // Equal versions count too, and a new store version starts its own counter.
    m_page = storePage("1.0.0");
    EXPECT_FALSE(check(3).needUpdate);
    EXPECT_EQ(m_prefs->getInt("1.0.0"), 1);
}

TEST_F(VersionCheckTest, TrailingBlankStillMatchesButKeepsItsKey) {
    m_page = storePage("1.0.0 ");
    Answer a = check(3);
    EXPECT_FALSE(a.needUpdate);
    EXPECT_FALSE(a.version.has_value());
    // The comparison ignores the blank, but the counter's key is the text as read, so \"1.0.0 \"
    // and \"1.0.0\" would count separately.
    EXPECT_EQ(m_prefs->getInt("1.0.0 "), 1);
    EXPECT_FALSE(m_prefs->hasKey("1.0.0"));
}

TEST_F(VersionCheckTest, PagesThatDoNotReadAnswerNoUpdateAndStoreNothing) {
    struct Case {
        std::string page;
        std::string trace;
    };
    const std::vector<Case> cases{
        {"<html>no marker here</html>", "version parts is null or length is 0 ~ 1"},
        {"Current Version <span class=\"htlgb\">short</span>", "client version check error : "},
        {storePage("a'); DELETE FROM prefs; --"), "client version check error : not a version text"},
        {storePage("../../save"), "client version check error : not a version text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        m_page = c.page;
        // A new capture for each page, so a message logged for an earlier one cannot satisfy the
        // check.
        Engine::LogCapture log;
        Answer a = check(3);
        EXPECT_FALSE(a.needUpdate);
        EXPECT_FALSE(a.version.has_value());
        EXPECT_TRUE(log.contains(c.trace));
    }
    // The version text becomes a preferences key, so it has to be refused before anything is
    // counted; after all four pages no key exists.
    EXPECT_TRUE(m_prefs->keys().empty());
}

TEST_F(VersionCheckTest, DownloadErrorAnswersNoUpdate) {
    m_checker->setStorePageUrl(url("/gone?id="));
    Engine::LogCapture log;
    Answer a = check(3);
    EXPECT_FALSE(a.needUpdate);
    EXPECT_TRUE(log.contains("client version check error : HTTP 404"));
}

TEST_F(VersionCheckTest, WithoutNetworkTheAnswerComesAtOnce) {
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    int calls = 0;
    m_checker->check(3, 2.0f, [&](bool needUpdate, std::optional<std::string> version) {
        ++calls;
        EXPECT_FALSE(needUpdate);
        EXPECT_FALSE(version.has_value());
    });
    // The callback runs inside check() itself, so a caller must have everything it uses ready
    // before making the call.
    EXPECT_EQ(calls, 1) << "before any frame";
}

TEST_F(VersionCheckTest, SilentStoreTimesOutAfterTwoSecondsOfFrames) {
    m_checker->setStorePageUrl(url("/slow?id="));
    Engine::LogCapture log;
    int calls = 0;
    m_checker->check(3, 2.0f, [&](bool needUpdate, std::optional<std::string>) {
        ++calls;
        EXPECT_FALSE(needUpdate);
    });
    // 100 * 0.02 s only reaches the limit, which does not yet count as over. The 5 frames after it
    // add 0.1 s, enough to pass it whatever the float sum rounds to.
    Engine::Driver::run(100, 0.02f);  // 2.0 s of frames: still waiting
    EXPECT_EQ(calls, 0);
    Engine::Driver::run(5, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains("Version check time out"));
}

TEST(StoreVersionText, DigitsAndDotsOnly) {
    EXPECT_TRUE(AndroidVersionChecker::isValidStoreVersion("1.2.30"));
    // Blanks around the version are accepted, but blanks alone are not. The last case has only
    // digits and is refused for its length.
    EXPECT_TRUE(AndroidVersionChecker::isValidStoreVersion(" 1.2 "));
    EXPECT_FALSE(AndroidVersionChecker::isValidStoreVersion(""));
    EXPECT_FALSE(AndroidVersionChecker::isValidStoreVersion("   "));
    EXPECT_FALSE(AndroidVersionChecker::isValidStoreVersion("Varies with device"));
    EXPECT_FALSE(AndroidVersionChecker::isValidStoreVersion(std::string(40, '1')));
}
