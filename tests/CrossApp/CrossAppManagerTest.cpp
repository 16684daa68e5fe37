/*
 * Tests the cross-promotion list from download to taps, against a small HTTP server inside the
 * test process. The fixture gives each test its own data folder and preferences, a list with three
 * other apps and two icons. Requests complete asynchronously, so helpers pump the HTTP client and
 * the engine until the callback has come. The download counts tell whether an answer came from the
 * network, memory or the icon file. The second half builds the portrait and landscape views in
 * code and follows what they show and what a tap opens.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "CrossApp/CrossAppManager.h"
#include "Engine/Codec/Png.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/AndroidPackages.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Storage/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using namespace CrossApp;

namespace {

// Four opaque pixels of one colour. The width of 2 is what icon() checks after decoding. A failed
// encode gives an empty string, which would then not decode as a picture.
std::string pngOf(uint8_t red) {
    Engine::PngImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255};
    auto bytes = Engine::Png::encode(image);
    return bytes ? Engine::asText(*bytes) : std::string();
}

// The file host on 127.0.0.1: files by id under /files/, with a count of the downloads of each.
class CrossAppManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // List version and icons are saved on disk, so a fresh folder per test keeps one test's
        // cache from answering another's request. The paths are set before the manager is created.
        m_dir = TestSupport::makeTempDir("crossapp");
        Engine::Paths::setDataDir(m_dir);
        Engine::Preferences::resetShared(m_dir + "/prefs.db");
        Engine::AndroidBridge::setOpener({});
        Engine::AndroidBridge::clearOpenedUrls();
        Engine::AndroidPackages::reset();
        // Of the apps in the default list only Sailing counts as installed; the checks on starting
        // an app and on row markers rest on this.
        Engine::AndroidPackages::setInstalled({"com.maker.sailing"});
        m_server.Get(R"(/files/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test changes the files, so both maps
            // are used under the mutex.
            std::lock_guard lock(m_mutex);
            const std::string id = req.matches[1];
            // Counted before the lookup, so a request for an id that is not served counts too.
            ++m_downloads[id];
            const auto it = m_files.find(id);
            if (it == m_files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // The system picks a free port, so parallel runs do not collide; the manager's address
        // prefix is built from it below.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        // listen_after_bind blocks until stop, hence the thread of its own. The loop after it
        // waits until the server runs, so that no request comes too early.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        m_manager = Engine::Object::create("CrossAppManager")->addComponent<CrossAppManager>();
        m_manager->UrlPrefix = "http://127.0.0.1:" + std::to_string(m_port) + "/files/";
        m_manager->InfoFieldId = "list";
        serveList(3, "icon-main", "icon-a");
        serve("icon-main", pngOf(10));
        serve("icon-a", pngOf(20));
    }
    void TearDown() override {
        // The server is stopped and its thread joined first, since its handler uses members of
        // this fixture.
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
        Engine::AndroidPackages::reset();
        Engine::AndroidBridge::clearOpenedUrls();
        // Moves the shared preferences off the temporary folder before that folder is deleted.
        Engine::Preferences::resetShared();
        EngineFixture::TearDown();
        std::error_code ec;
        // With the error code, a file that cannot be removed does not throw out of TearDown.
        std::filesystem::remove_all(m_dir, ec);
    }

    // Replaces an id already served, so a test can swap the list or an icon after SetUp.
    void serve(const std::string& id, std::string bytes) {
        std::lock_guard lock(m_mutex);
        m_files[id] = std::move(bytes);
    }
    void serveList(int ver, const std::string& mainIcon, const std::string& listedIcon,
                   const std::string& extraApps = "") {
        // Three other apps follow the main one: Sailing with the given icon, Diving with an
        // address of its own, and Rowing with neither an install nor an address. extraApps is
        // pasted in straight after Rowing, so a non-empty value has to begin with a comma.
        serve("list", R"({"ver":)" + std::to_string(ver) +
                          R"(,"mainData":{"package":"com.maker.tidecrest","title":"Tidecrest","desc":"Fish","icon":")" +
                          mainIcon + R"("},"normalDatas":[{"package":"com.maker.sailing","title":"Sailing","icon":")" +
                          listedIcon + R"("},{"package":"com.maker.diving","title":"Diving","icon":"icon-a",)" +
                          R"("useCustomUrl":true,"customUrl":"https://maker.example/diving"}, {"package":"com.maker.rowing","title":"Rowing","icon":"icon-a"})" +
                          extraApps + "]}");
    }
    int downloads(const std::string& id) {
        std::lock_guard lock(m_mutex);
        // An id that was never requested reads as 0.
        return m_downloads[id];
    }
    // Each round waits for the network, runs the finished callbacks on this thread and then steps
    // the engine, since one request may lead to the next. It gives up after 200 rounds.
    void pump(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            Engine::HttpClient::instance().waitIdle(10.0);
            Engine::HttpClient::instance().dispatchCompletions();
            Engine::Driver::step();
        }
        // A fatal assertion only leaves this function, not the calling test, so the callers below
        // also cope with a missing answer.
        ASSERT_TRUE(done());
    }
    // True only if the callback came and reported success; the optional keeps no answer apart from
    // a negative one.
    bool requestList() {
        std::optional<bool> ok;
        m_manager->RequestAppData([&](bool answer) { ok = answer; });
        pump([&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    // Returns the callback's answer and checks on the way that a picture comes exactly when the
    // answer is true.
    std::optional<bool> icon(const std::string& id) {
        std::optional<bool> ok;
        m_manager->RequestImage(id, [&](bool answer, std::shared_ptr<Engine::Texture2D> picture) {
            ok = answer;
            EXPECT_EQ(answer, picture != nullptr);
            if (picture) {
                EXPECT_EQ(picture->width(), 2);
            }
        });
        pump([&] { return ok.has_value(); });
        return ok;
    }
    std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const auto& u : Engine::AndroidBridge::openedUrls()) urls.push_back(u.url);
        return urls;
    }

    std::string m_dir;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    // Guards m_files and m_downloads, which the test and the server's threads share.
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_downloads;
    CrossAppManager* m_manager = nullptr;
};

}  // namespace

TEST_F(CrossAppManagerTest, TheLiveListIsLoadedOncePerRunWithItsVersionAndInstalls) {
    EXPECT_EQ(CrossAppManager::instance(), m_manager);
    ASSERT_TRUE(requestList());
    ASSERT_TRUE(m_manager->appData);
    // A successful load stores the list's version under this key; the served list has version 3.
    EXPECT_EQ(Engine::Preferences::shared().getInt(CrossAppManager::VersionSaveKey), 3);
    const auto& apps = m_manager->appData->normalDatas;
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_TRUE(apps[0].installed);
    EXPECT_FALSE(apps[1].installed);
    // Answered with success from the list in memory; the count stays at one.
    EXPECT_TRUE(requestList());
    EXPECT_EQ(downloads("list"), 1) << "a loaded list is not loaded again in the same run";
}

TEST_F(CrossAppManagerTest, IconsAreCachedByListVersionAndAFileThatNoLongerDecodesIsFetchedAgain) {
    ASSERT_TRUE(requestList());
    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 1);
    // An icon leaves two traces: the file named after its id, and a preference with the list
    // version it was fetched for. Both must fit before the file is used again.
    EXPECT_TRUE(Engine::DataFiles::exists("icon-a.png"));
    EXPECT_EQ(Engine::Preferences::shared().getInt("ca_icon_icon-a"), 3);

    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 1) << "same version with the file present: from the file";

    // The version still matches and the file exists, so only the failing decode can show that the
    // copy is bad.
    ASSERT_TRUE(Engine::DataFiles::writeText("icon-a.png", "not a picture any more"));
    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 2) << "a damaged cache file is fetched again";
    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 2) << "and the fresh copy serves from then on";

    ASSERT_TRUE(Engine::DataFiles::remove("icon-a.png"));
    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 3) << "a missing file is fetched again";

    // A list of version 4 makes every icon come once more.
    m_manager->appData->ver = 4;
    // The file is good, but its stored version 3 differs from the list's 4, so it is downloaded
    // again and the preference moves to 4.
    EXPECT_EQ(icon("icon-a"), true);
    EXPECT_EQ(downloads("icon-a"), 4);
    EXPECT_EQ(Engine::Preferences::shared().getInt("ca_icon_icon-a"), 4);

    // A failed download stores nothing.
    EXPECT_EQ(icon("icon-gone"), false);
    // If the version were saved without a picture, the failure would look like a valid cache
    // entry.
    EXPECT_FALSE(Engine::DataFiles::exists("icon-gone.png"));
    EXPECT_FALSE(Engine::Preferences::shared().hasKey("ca_icon_icon-gone"));
}

TEST_F(CrossAppManagerTest, AHostileListNamesNoFileAndOpensNothingOdd) {
    serveList(3, "../../prefs", "icon-a",
              R"J(,{"package":"com.maker.evil;rm -rf","title":"Evil","icon":"a/b"})J"
              R"J(,{"package":"com.maker.js","title":"Js","icon":"x","useCustomUrl":true,"customUrl":"javascript:alert(1)"})J"
              R"J(,{"package":"com.maker.file","title":"File","icon":"x","useCustomUrl":true,"customUrl":"file:///etc/passwd"})J"
              R"J(,{"package":"com.maker.intent","title":"Intent","icon":"x","useCustomUrl":true,"customUrl":"intent://x#Intent;end"})J"
              R"J(,{"package":"com.maker.mail","title":"Mail","icon":"x","useCustomUrl":true,"customUrl":"mailto:a@b.c"})J");
    ASSERT_TRUE(requestList());
    // Starts after the list has loaded, so the log holds only what the icon and app calls write.
    Engine::LogCapture log;
    // Icon ids become both file names and parts of an address. Ids with slashes, backslashes, dots
    // or percent signs, and the empty id, are turned down.
    for (const std::string id : {"../../prefs", "a/b", "..", "", "x.png", "%2e%2e", "/etc/passwd", "a\\b"}) {
        EXPECT_EQ(icon(id), false) << id;
        // Zero downloads means the id was refused before any request went out, not answered with a
        // 404.
        EXPECT_EQ(downloads(id), 0) << id;
    }
    EXPECT_TRUE(log.contains("icon id refused"));
    // The preferences file lies in the data folder; it must survive ids that point at paths
    // outside the icon names.
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/prefs.db"));

    // Starts at true, so the first call has to write false itself.
    bool installed = true;
    // The first five are in the list, four of them with a custom address whose scheme is not a web
    // one. The last three are not listed at all.
    for (const char* package : {"com.maker.evil;rm -rf", "com.maker.js", "com.maker.file", "com.maker.intent",
                                "com.maker.mail", "../com", "justone", "com..maker"}) {
        m_manager->StartApp(package, installed);
        EXPECT_FALSE(installed) << package;
    }
    // The ampersand would add a second id parameter to the store address, so the name is refused
    // as a package.
    m_manager->StartStore("com.maker.x&id=other");
    // Upper case makes no difference to the scheme check.
    m_manager->OpenUrl("JAVASCRIPT:alert(1)");
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(Engine::AndroidPackages::started().empty());
}

TEST_F(CrossAppManagerTest, StartingAnAppOpensItOrItsStorePageOrItsAddress) {
    ASSERT_TRUE(requestList());
    bool installed = false;
    // The three ways in turn: an installed app is started, one with a custom address opens that,
    // and any other opens its store page. The flag reports only whether the app was installed.
    m_manager->StartApp("com.maker.sailing", installed);
    EXPECT_TRUE(installed);
    EXPECT_EQ(Engine::AndroidPackages::started(), std::vector<std::string>{"com.maker.sailing"});
    m_manager->StartApp("com.maker.diving", installed);
    EXPECT_FALSE(installed);
    m_manager->StartApp("com.maker.rowing", installed);
    EXPECT_FALSE(installed);
    Engine::LogCapture log;
    // For a package outside the list the failure is caught and logged; nothing is added to the
    // opened addresses.
    m_manager->StartApp("com.maker.unlisted", installed);
    EXPECT_FALSE(installed);
    EXPECT_TRUE(log.contains("exception"));
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://maker.example/diving", "market://details?id=com.maker.rowing"}));
}

TEST_F(CrossAppManagerTest, TheLocalBuildChecksInstallsOnEveryRequestAndReadsBuiltInIcons) {
    m_manager->setBuildType(BuildType::Local);
    // The Local build takes its list from this text, so the server is not asked; the download
    // count of 0 below confirms it.
    m_manager->SetRawJson(R"({"ver":9,"mainData":{"package":"com.maker.tidecrest"},"normalDatas":[{"package":"com.maker.sailing"}]})");
    ASSERT_TRUE(requestList());
    EXPECT_TRUE(m_manager->appData->normalDatas[0].installed);
    EXPECT_FALSE(m_manager->recvSuccess());
    // Sailing is gone between two requests, and the second reports it: this build looks at the
    // installed packages anew each time.
    Engine::AndroidPackages::setInstalled({});
    ASSERT_TRUE(requestList());
    EXPECT_FALSE(m_manager->appData->normalDatas[0].installed);
    EXPECT_EQ(downloads("list"), 0);
    EXPECT_EQ(Engine::Preferences::shared().getInt(CrossAppManager::VersionSaveKey), 0) << "no version check";

    std::optional<bool> found;
    // No pumping here: the answer for a built-in icon comes before the call returns.
    m_manager->RequestLocalImage("NoSuchIcon", [&](bool ok, std::shared_ptr<Engine::Texture2D>) { found = ok; });
    EXPECT_EQ(found, false);
}

#include "CrossApp/Edit.h"
#include "CrossApp/UGUI/UILandScapeController.h"
#include "CrossApp/UGUI/UINormalData.h"
#include "CrossApp/UGUI/UIPortraitController.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace CrossApp::UGUI;

Engine::Object* uiObject(const std::string& name, Engine::Object* parent) {
    auto* object = Engine::Object::create(name, parent);
    object->addComponent<Engine::RectTransform>();
    return object;
}

// A row as the list template builds it.
Engine::Object* buildRow() {
    auto* root = uiObject("Row", nullptr);
    auto* row = root->addComponent<UINormalData>();
    // The row's parts are wired by hand, as a prefab would have them; the last three objects are
    // markers that the row shows or hides by the app's state.
    row->clickBtn = Engine::Ref<Engine::Button>(uiObject("Button", root)->addComponent<Engine::Button>());
    row->Icon = Engine::Ref<Engine::Image>(uiObject("Icon", root)->addComponent<Engine::Image>());
    row->title = Engine::Ref<Engine::Text>(uiObject("Title", root)->addComponent<Engine::Text>());
    row->download = Engine::Ref<Engine::Object>(uiObject("Download", root));
    row->installed = Engine::Ref<Engine::Object>(uiObject("Installed", root));
    row->newUpdate = Engine::Ref<Engine::Object>(uiObject("NewUpdate", root));
    return root;
}

// Works for both controllers because they share the same public fields. The objects belong to the
// engine; this class only keeps a pointer to the view and the log lines it reports.
template <class View>
class ViewFixture {
public:
    explicit ViewFixture(const std::string& name) {
        auto* root = uiObject(name, nullptr);
        view = root->addComponent<View>();
        view->mainRoot = Engine::Ref<Engine::Object>(uiObject("Main", root));
        view->normalRoot = Engine::Ref<Engine::Object>(uiObject("Normal", root));
        view->noNetwork = Engine::Ref<Engine::Object>(uiObject("NoNetwork", root));
        view->mainBtn = Engine::Ref<Engine::Button>(uiObject("MainButton", root)->addComponent<Engine::Button>());
        view->mainIcon = Engine::Ref<Engine::Image>(uiObject("MainIcon", root)->addComponent<Engine::Image>());
        view->mainTitle = Engine::Ref<Engine::Text>(uiObject("MainTitle", root)->addComponent<Engine::Text>());
        view->mainDesc = Engine::Ref<Engine::Text>(uiObject("MainDesc", root)->addComponent<Engine::Text>());
        view->listParent = Engine::Ref<Engine::Object>(uiObject("List", view->normalRoot.get()));
        // Rows are not built here: the view makes them from this template under listParent once it
        // has a list.
        view->appDataPrefab = Engine::Template("Test/CrossApp/Row", buildRow);
        // Captures this, so the fixture must stay at one address while the view can still report.
        // A line is the number of the log kind, a space and the text.
        view->onLog = [this](CrossApp::Log what, const std::string& text) {
            logs.push_back(std::to_string(static_cast<int>(what)) + " " + text);
        };
    }
    // Titles of the rows that are shown.
    std::vector<std::string> shownRows() const {
        std::vector<std::string> titles;
        auto* list = view->listParent.get();
        for (int i = 0; i < list->childCount(); ++i) {
            // The keyword template is needed because the list's type depends on View. Children
            // without a row component are skipped.
            auto* row = list->child(i)->template getComponent<UINormalData>();
            if (row && row->object()->activeSelf()) titles.push_back(row->title.get()->text());
        }
        return titles;
    }
    View* view = nullptr;
    std::vector<std::string> logs;
};

}  // namespace

TEST_F(CrossAppManagerTest, TheListShowsEveryOtherAppOnceItsIconArrives) {
    // Makes Tidecrest the running app, so the extra entry with that package is our own and gets no
    // row.
    Engine::Application::setIdentifier("com.maker.tidecrest");
    serveList(3, "icon-main", "icon-a",
              R"J(,{"package":"com.maker.tidecrest","title":"Us","icon":"icon-a"})J"
              R"J(,{"package":"com.maker.broken","title":"Broken","icon":"../prefs"})J"
              R"J(,{"package":"com.maker.gone","title":"Gone","icon":"icon-gone"})J");
    ViewFixture<UIPortraitController> portrait("Portrait");
    portrait.view->RequestAppData();
    // Before the list arrives the main panel is hidden and its icon is black; both change after
    // loading.
    EXPECT_FALSE(portrait.view->mainRoot.get()->activeSelf());
    EXPECT_EQ(portrait.view->mainIcon.get()->color(), Engine::Color::black());
    // First the list has to be reported, then the icons arrive one by one, each making its row
    // visible.
    pump([&] { return !portrait.logs.empty(); });
    pump([&] { return portrait.shownRows().size() == 3; });
    // Five more frames give a row that should stay hidden the chance to appear wrongly.
    Engine::Driver::run(5);
    EXPECT_EQ(portrait.logs, std::vector<std::string>{"0 success"});
    EXPECT_TRUE(portrait.view->mainRoot.get()->activeSelf());
    EXPECT_EQ(portrait.view->mainTitle.get()->text(), "Tidecrest");
    // Three default apps plus Broken and Gone make 5; hidden rows still count as children.
    EXPECT_EQ(portrait.view->listParent.get()->childCount(), 5) << "every other app has a row; ours has none";
    EXPECT_EQ(portrait.shownRows(), (std::vector<std::string>{"Sailing", "Diving", "Rowing"}))
        << "rows whose icon fails or is refused stay hidden";
    EXPECT_EQ(portrait.view->mainIcon.get()->color(), Engine::Color::white());
    // Rows stand in list order, hidden ones included, so child 0 is Sailing and child 2 is Rowing.
    auto* sailing = portrait.view->listParent.get()->child(0)->getComponent<UINormalData>();
    EXPECT_TRUE(sailing->installed.get()->activeSelf());
    EXPECT_FALSE(sailing->download.get()->activeSelf());

    // A tap on a listed app that is installed starts it; on one that is not, opens its store page.
    sailing->clickBtn.get()->onClick().invoke();
    portrait.view->listParent.get()->child(2)->getComponent<UINormalData>()->clickBtn.get()->onClick().invoke();
    EXPECT_EQ(portrait.logs, (std::vector<std::string>{"0 success", "3 com.maker.sailing", "4 com.maker.rowing"}));
    // Only Rowing adds an address; the tap on Sailing starts the app and opens nothing.
    EXPECT_EQ(opened(), std::vector<std::string>{"market://details?id=com.maker.rowing"});

    // A second request rebuilds the rows from the loaded list.
    portrait.view->RequestAppData();
    pump([&] { return portrait.shownRows().size() == 3; });
    // Still 5 and not 10, so the old rows do not pile up beside the new ones.
    EXPECT_EQ(portrait.view->listParent.get()->childCount(), 5);
    EXPECT_EQ(downloads("list"), 1);
    // The identifier is global and would otherwise carry over into later tests.
    Engine::Application::setIdentifier("");
}

TEST_F(CrossAppManagerTest, WithoutTheListTheNoNetworkPanelShows) {
    // The download itself works, but the text does not parse. The view treats that like a missing
    // connection.
    serve("list", "{ not json");
    ViewFixture<UIPortraitController> portrait("Portrait");
    portrait.view->RequestAppData();
    pump([&] { return !portrait.logs.empty(); });
    EXPECT_EQ(portrait.logs, std::vector<std::string>{"0 fail"});
    EXPECT_TRUE(portrait.view->noNetwork.get()->activeSelf());
    EXPECT_FALSE(portrait.view->mainRoot.get()->activeSelf());
}

TEST_F(CrossAppManagerTest, TheLandscapeTapsFollowTheCustomAddressAndOwnStoreRules) {
    Engine::Application::setIdentifier("com.maker.tidecrest");
    ViewFixture<UILandScapeController> landscape("Landscape");
    // The view switches the manager to the Local build by itself; one frame is run before that is
    // checked.
    Engine::Driver::step();
    EXPECT_EQ(m_manager->buildType(), BuildType::Local) << "the landscape view runs the Local build";
    m_manager->SetRawJson(
        R"J({"ver":1,"mainData":{"package":"com.maker.tidecrest"},"normalDatas":[)J"
        R"J({"package":"com.maker.diving","useCustomUrl":true,"customUrl":"https://maker.example/diving"},)J"
        R"J({"package":"com.maker.bad","useCustomUrl":true,"customUrl":"javascript:alert(1)"},{"package":"com.maker.sailing"}]})J");
    ASSERT_TRUE(requestList());
    // A main tap on the running app's own package opens its store page and writes no log line.
    landscape.view->OnMainClick("com.maker.tidecrest");
    landscape.view->OnNormalClick("com.maker.diving");
    // The tap is logged as kind 4 like the one before, yet the address is refused, so the opened
    // list has no entry for it.
    landscape.view->OnNormalClick("com.maker.bad");
    // Sailing is installed: a main tap logs kind 1 and opens no address.
    landscape.view->OnMainClick("com.maker.sailing");
    EXPECT_EQ(opened(), (std::vector<std::string>{"market://details?id=com.maker.tidecrest", "https://maker.example/diving"}));
    EXPECT_EQ(landscape.logs, (std::vector<std::string>{"4 com.maker.diving", "4 com.maker.bad", "1 com.maker.sailing"}));
    Engine::Application::setIdentifier("");
}
