/*
 * Checks which addresses the bridge passes to its opener function, how it starts the desktop
 * opener program, and how its reported values can be replaced. The fixture installs an opener that
 * notes what it receives in `handed`, while the bridge keeps its own record of the calls;
 * comparing the two shows that a refused address is recorded but not handed over. The bridge's
 * state is static and outlives a test, so the fixture puts it back. One separate test covers
 * form-style escaping.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Services/AndroidBridge.h"
#include "Engine/Services/UrlEscape.h"
#include "tests/support/TestSupport.h"

using Engine::AndroidBridge;

namespace {

class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures the fixture itself, so it must not stay installed once the test
        // object is gone; TearDown replaces it with an empty function.
        AndroidBridge::setOpener([this](const std::string& url) {
            handed.push_back(url);
            return true;
        });
        AndroidBridge::clearOpenedUrls();
    }
    void TearDown() override {
        AndroidBridge::setOpener({});
        AndroidBridge::clearOpenedUrls();
        AndroidBridge::setOperatingSystem("");
        AndroidBridge::setMediaQuery({});
    }
    std::vector<std::string> handed;
};

TEST_F(AndroidBridgeTest, OnlyWebMailAndStoreAddressesReachTheOpener) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com?subject=a%20b", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/\nsecond", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidBridge::isOpenableAddress(c.url), c.opens) << c.url;
    for (const auto& c : cases) AndroidBridge::openUrl(c.url);
    auto opened = AndroidBridge::openedUrls();
    // Refused addresses count too: eleven calls give eleven records. An assert, because the loop
    // below uses the same index for both lists.
    ASSERT_EQ(opened.size(), std::size(cases));
    std::vector<std::string> expected;
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].url, cases[i].url);
        EXPECT_EQ(opened[i].handedToSystem, cases[i].opens) << cases[i].url;
        // Only the accepted addresses are collected, in call order, so the comparison with
        // `handed` also catches a wrong order or a double hand-over.
        if (cases[i].opens) expected.push_back(cases[i].url);
    }
    EXPECT_EQ(handed, expected);
}

TEST_F(AndroidBridgeTest, RecordOnlyWithoutOpener) {
    // Takes out the fixture's opener, so the call can only leave a record.
    AndroidBridge::setOpener({});
    AndroidBridge::openUrl("https://example.com");
    ASSERT_EQ(AndroidBridge::openedUrls().size(), 1u);
    EXPECT_FALSE(AndroidBridge::openedUrls()[0].handedToSystem);
    EXPECT_TRUE(handed.empty());
}

// The system opener runs the program with the address as one argument, never through a shell.
TEST_F(AndroidBridgeTest, SystemOpenerPassesAddressAsOneArgument) {
    namespace fs = std::filesystem;
    fs::path dir = TestSupport::makeTempDir("xdg");
    fs::path script = dir / "xdg-open";
    fs::path out = dir / "args.txt";
    {
        // The inner scope closes the stream, so the script is completely on disk before it is run.
        std::ofstream f(script);
        f << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    // A file made by a stream has no execute permission, and the program could not be started
    // without it.
    fs::permissions(script, fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The temporary folder goes first in the search path, so its `xdg-open` is found before an
    // installed one.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    // A shell would expand `$(...)` and end the command at `&` and `;`; the `touch` would then
    // leave a file whose absence is checked below.
    std::string tricky = "https://example.com/?q=$(touch " + (dir / "pwned").string() + ")&x=1;echo hi";
    bool ok = AndroidBridge::systemOpen(tricky, true);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(ok);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "1|" + tricky);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

TEST_F(AndroidBridgeTest, OperatingSystemAndMediaStoreAreReplaceable) {
    EXPECT_FALSE(AndroidBridge::operatingSystem().empty());
    AndroidBridge::setOperatingSystem("Android OS 10 / API-29 (QKQ1)");
    EXPECT_EQ(AndroidBridge::operatingSystem(), "Android OS 10 / API-29 (QKQ1)");
    AndroidBridge::setMediaQuery([](AndroidBridge::eMediaVolume v) {
        return v == AndroidBridge::eMediaVolume::External ? std::vector<std::string>{"/a.png"}
                                                          : std::vector<std::string>{};
    });
    EXPECT_EQ(AndroidBridge::queryImagePaths(AndroidBridge::eMediaVolume::External).size(), 1u);
    EXPECT_TRUE(AndroidBridge::queryImagePaths(AndroidBridge::eMediaVolume::Internal).empty());
}

TEST(UrlEscape, FormStyle) {
    // A blank becomes `+`, so a real plus must become `%2B`; `é` is escaped as its two UTF-8
    // bytes, C3 and A9.
    EXPECT_EQ(Engine::escapeUrl("a b+c&d=é~_.-"), "a+b%2Bc%26d%3D%C3%A9~_.-");
    EXPECT_EQ(Engine::escapeUrl(""), "");
}

}  // namespace
