#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Corvex/Helper/AndroidHelper.h"
#include "Corvex/Helper/ApplicationHelper.h"
#include "Corvex/Helper/FileHelper.h"
#include "Corvex/Mail/Mail.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Services/AndroidBridge.h"
#include "tests/support/TestSupport.h"

using Corvex::AndroidHelper;
using Corvex::FileHelper;
using Engine::AndroidBridge;

namespace {

class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidBridge::setOpener({});
        AndroidBridge::clearOpenedUrls();
    }
    void TearDown() override {
        AndroidBridge::clearOpenedUrls();
        AndroidBridge::setOperatingSystem("");
        AndroidBridge::setMediaQuery({});
    }
    static std::vector<std::string> openedUrls() {
        std::vector<std::string> out;
        for (auto& o : AndroidBridge::openedUrls()) out.push_back(o.url);
        return out;
    }
};

TEST_F(PlatformHelperTest, LinksGoThroughTheBridge) {
    Corvex::ApplicationHelper::openMarket("");
    Corvex::ApplicationHelper::openMarket("com.example.fish");
    Corvex::ApplicationHelper::openUrl("https://example.com");
    Corvex::Mail().send("help@example.com", "two words", "a+b & c");
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{
                                "market://details?id=", "market://details?id=com.example.fish", "https://example.com",
                                "mailto:help@example.com?subject=two%20words&body=a%2Bb%20%26%20c"}));
}

TEST_F(PlatformHelperTest, Combine) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    const Case cases[] = {
        {"Table", "FishTable", "Table/FishTable"}, {"Table/", "FishTable", "Table/FishTable"},
        {"", "x", "x"},                             {"a", "", "a"},
        {"a", "/abs/b", ""},                    {"a/b", "c/d.txt", "a/b/c/d.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileHelper::combine(c.a, c.b), c.joined);
    Engine::Paths::setDataDir("/tmp/tidecrest-helper-data");
    EXPECT_EQ(FileHelper::makePersistentDataPath("save.db"), "/tmp/tidecrest-helper-data/save.db");
    Engine::Paths::setResourceDir("/opt/res/");
    EXPECT_EQ(FileHelper::makeDataPath("Table/FishTable"), "/opt/res/Table/FishTable");
}

TEST_F(PlatformHelperTest, GetFiles) {
    namespace fs = std::filesystem;
    fs::path dir = TestSupport::makeTempDir("files");
    for (const char* name : {"a.txt", "b.png", "c", "d.tar.gz"}) std::ofstream(dir / name) << "x";
    fs::create_directory(dir / "sub.txt");
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(FileHelper::getFiles(dir.string(), false)),
              (std::vector<std::string>{"a.txt", "b.png", "c", "d.tar.gz"}));
    EXPECT_EQ(sorted(FileHelper::getFiles(dir.string(), true)), (std::vector<std::string>{"a", "b", "c", "d.tar"}));
    std::set<std::string> except{".txt", ".gz"};
    EXPECT_EQ(sorted(FileHelper::getFiles(dir.string(), true, &except)), (std::vector<std::string>{"b", "c"}));
    Engine::LogCapture cap;
    EXPECT_TRUE(FileHelper::getFiles((dir / "missing").string(), false).empty());
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "getFiles"));
    fs::remove_all(dir);
}

TEST_F(PlatformHelperTest, ApiLevelFromOperatingSystemText) {
    struct Case {
        const char* os;
        int level;
    };
    const Case cases[] = {
        {"Android OS 10 / API-29 (QKQ1.190910.002/V12.0.1)", 29},
        {"Android OS 14 / API-100", 100},
        {"Android OS 8 / API- 26 (x)", 26},
        {"Android OS", 0},
        {"Linux 6.1.0-18-amd64", 0},
        {"API-", 0},
        {"API-7", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidHelper::parseApiLevel(c.os), c.level) << c.os;
    AndroidBridge::setOperatingSystem("Android OS 8.0 / API-26 (x)");
    EXPECT_EQ(AndroidHelper::getApiLevel(), 26);
    EXPECT_TRUE(AndroidHelper::isOreoOver());
    AndroidBridge::setOperatingSystem("Android OS");
    EXPECT_FALSE(AndroidHelper::isOreoOver());
}

TEST_F(PlatformHelperTest, GalleryPictures) {
    AndroidBridge::setMediaQuery([](AndroidBridge::eMediaVolume v) {
        if (v == AndroidBridge::eMediaVolume::External)
            return std::vector<std::string>{"/s/a.jpg", "/s/notes.txt", "/s/x.PNG", "/s.png/noext"};
        return std::vector<std::string>{"/i/b.jpeg", "/i/c.gif"};
    });
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(0),
              (std::vector<std::string>{"file:////s/a.jpg", "file:////s/x.PNG", "file:////i/b.jpeg"}));
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(2),
              (std::vector<std::string>{"file:////s/a.jpg", "file:////s/x.PNG"}));

    AndroidBridge::setMediaQuery([](AndroidBridge::eMediaVolume v) -> std::vector<std::string> {
        if (v == AndroidBridge::eMediaVolume::Internal) throw std::runtime_error("store gone");
        return {"/s/a.jpg"};
    });
    Engine::LogCapture cap;
    EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(-1), (std::vector<std::string>{"file:////s/a.jpg"}));
    EXPECT_TRUE(cap.contains(Engine::LogType::Exception, "store gone"));
}

}  // namespace
