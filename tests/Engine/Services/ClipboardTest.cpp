#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Services/Clipboard.h"
#include "tests/support/EngineFixture.h"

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

}  // namespace
