#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Services/Clipboard.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

using Engine::Clipboard;

namespace {

class ClipboardTest : public TestSupport::EngineFixture {};

TEST_F(ClipboardTest, WithoutAWindowTheTextStaysInThisProcessAndTheResetEmptiesIt) {
    EXPECT_EQ(Clipboard::getText(), "");
    Clipboard::setText("TIDE-2026-CODE");
    EXPECT_EQ(Clipboard::getText(), "TIDE-2026-CODE");
    Clipboard::reset();
    EXPECT_EQ(Clipboard::getText(), "");
}

TEST_F(ClipboardTest, AnInstalledBackendAnswersUntilItIsTakenOut) {
    Clipboard::setText("local");
    std::string system = "desktop text";
    std::vector<std::string> written;
    Clipboard::setBackend({[&] { return system; }, [&](const std::string& t) { written.push_back(t); }});
    EXPECT_EQ(Clipboard::getText(), "desktop text");
    Clipboard::setText("copied");
    EXPECT_EQ(written, std::vector<std::string>{"copied"});
    // A backend missing one of its calls is no backend: the process's own text answers again.
    Clipboard::setBackend({[&] { return system; }, nullptr});
    EXPECT_EQ(Clipboard::getText(), "local");
    EXPECT_EQ(written.size(), 1u);
}

// Two runs without a window given one file share its text; a file that is not there reads as nothing, and a
// write that cannot land leaves what was there.
TEST_F(ClipboardTest, AFileBackendIsSharedByWhoeverIsGivenTheFile) {
    const std::string dir = TestSupport::makeTempDir("clipboard");
    const std::string path = dir + "/clipboard.txt";
    Clipboard::Backend one = Clipboard::fileBackend(path);
    Clipboard::Backend other = Clipboard::fileBackend(path);
    EXPECT_EQ(one.get(), "");
    one.set("1503");
    EXPECT_EQ(other.get(), "1503");
    other.set("line one\nline two");
    EXPECT_EQ(one.get(), "line one\nline two");
    // Nothing is left beside the file.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    // A file in a folder that is not there: reads empty, a write fails without a trace.
    Clipboard::Backend nowhere = Clipboard::fileBackend(dir + "/gone/clipboard.txt");
    nowhere.set("lost");
    EXPECT_EQ(nowhere.get(), "");
    EXPECT_FALSE(std::filesystem::exists(dir + "/gone"));
    // As the clipboard of this process.
    Clipboard::setBackend(Clipboard::fileBackend(path));
    Clipboard::setText("2468");
    EXPECT_EQ(other.get(), "2468");
    Clipboard::reset();
    EXPECT_EQ(Clipboard::getText(), "");
    EXPECT_EQ(other.get(), "2468");
}

}  // namespace
