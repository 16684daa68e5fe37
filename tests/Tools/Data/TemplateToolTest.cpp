// tidecrest-data validate / pack on the templates beside the data folder, run as the build and developers run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Prerequisite.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::ToolRun;

void spit(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path content() { return fs::path(TestSupport::sourceDir()) / "Content"; }

class TemplateToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = (fs::path(TestSupport::binaryDir()) / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        if (!fs::exists(content() / "Data" / "Table" / "FishTable.json")) TIDECREST_PREREQUISITE_MISSING("no sample data");
        m_dir = TestSupport::makeTempDir("templatetool");
        m_keys = (fs::path(m_dir) / "keys.json").string();
        spit(m_keys, R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw=="})");
    }
    void TearDown() override {
        std::error_code ec;
        if (!m_dir.empty()) fs::remove_all(m_dir, ec);
    }

    ToolRun run(std::vector<std::string> args) { return TestSupport::runTool(m_tool, std::move(args), m_dir); }

    // A copy of the repository's Content (data and templates) to break.
    fs::path copyContent() {
        fs::path copy = fs::path(m_dir) / "Content";
        fs::create_directories(copy);
        fs::copy(content() / "Data", copy / "Data", fs::copy_options::recursive);
        fs::copy(content() / "Templates", copy / "Templates", fs::copy_options::recursive);
        return copy;
    }

    std::string m_tool;
    std::string m_dir;
    std::string m_keys;
};

TEST_F(TemplateToolTest, ValidatePassesOnContentAndListsNamedTemplatesWithoutAFileAsWarnings) {
    ToolRun r = run({"validate", content().string(), "--keys", m_keys});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("templates in"), std::string::npos) << r.out;
    // Rows of the tables name screens and actors that later work builds: listed, with who names them.
    EXPECT_NE(r.out.find("warning: missing template Map/ObservePath/ObservePath_0001 (named by ResourceTable row 53001)"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("missing template Tutorial/"), std::string::npos);  // built, every row's step
    EXPECT_EQ(r.out.find("missing template DialogCharacter/DialogCharacter_Pell"), std::string::npos);  // built
    EXPECT_EQ(r.out.find("missing template Sound/"), std::string::npos);  // sounds are no templates
    // Built ones are found; windows the code opens but later work builds are warnings too, never errors.
    EXPECT_EQ(r.out.find("missing template UI/Window/UIMessageBox"), std::string::npos);
    EXPECT_EQ(r.out.find("missing template UI/Window/UIToastWindow/UIToastWindow "), std::string::npos);
    EXPECT_EQ(r.out.find("missing template Player/PlayerHook "), std::string::npos);
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
}

TEST_F(TemplateToolTest, ValidateAndPackRefuseABrokenTemplateNamingItsFileAndMember) {
    fs::path copy = copyContent();
    spit(copy / "Templates" / "UI" / "Broken" / "UIBroken.json", R"({ "root": { "children": [
        { "name": "Panel", "components": [ { "type": "Text", "fontSize": "big" } ] } ] } })");
    // A template the code names, removed: listed as missing, not failed.
    fs::remove(copy / "Templates" / "UI" / "Widget" / "UITimer.json");

    ToolRun bad = run({"validate", copy.string(), "--keys", m_keys});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("UI/Broken/UIBroken.json: root/Panel.components[0](Text).fontSize: expected a whole number"),
              std::string::npos)
        << bad.err;
    EXPECT_NE(bad.out.find("warning: missing template UI/Widget/UITimer (named by the code)"), std::string::npos) << bad.out;

    fs::path out = fs::path(m_dir) / "Resources";
    ToolRun packed = run({"pack", (copy / "Data").string(), out.string(), "--keys", m_keys});
    EXPECT_EQ(packed.status, 1);
    EXPECT_NE(packed.err.find("UIBroken.json"), std::string::npos) << packed.err;
    EXPECT_FALSE(fs::exists(out / "Templates"));
}

TEST_F(TemplateToolTest, PackCopiesEveryTemplateIntoTheResourceFolder) {
    fs::path out = fs::path(m_dir) / "Resources";
    ToolRun packed = run({"pack", (content() / "Data").string(), out.string(), "--keys", m_keys});
    ASSERT_EQ(packed.status, 0) << packed.err;
    const fs::path file = fs::path("UI") / "Window" / "UIMessageBox.json";
    ASSERT_TRUE(fs::exists(out / "Templates" / file));
    EXPECT_EQ(slurp(out / "Templates" / file), slurp(content() / "Templates" / file));
    // A template deleted from the source leaves the resource folder at the next pack.
    spit(out / "Templates" / "UI" / "Old" / "UIGone.json", "{}");
    ASSERT_EQ(run({"pack", (content() / "Data").string(), out.string(), "--keys", m_keys}).status, 0);
    EXPECT_FALSE(fs::exists(out / "Templates" / "UI" / "Old" / "UIGone.json"));
    EXPECT_TRUE(fs::exists(out / "Templates" / file));
    // What was packed loads as it is.
    ToolRun check = run({"validate", content().string(), "--keys", m_keys, "--templates", (out / "Templates").string()});
    EXPECT_EQ(check.status, 0) << check.err;
}

// After a build, the resource folder holds the templates the game reads at start-up.
TEST(BuiltTemplates, LoadFromTheResourceFolder) {
    fs::path built = fs::path(TestSupport::binaryDir()) / "Resources" / "Templates";
    if (!fs::exists(built)) TIDECREST_PREREQUISITE_MISSING("this build packed no templates");
    fs::path tool = fs::path(TestSupport::binaryDir()) / "tidecrest-data";
    std::string dir = TestSupport::makeTempDir("builttemplates");
    ToolRun r = TestSupport::runTool(tool.string(), {"validate", content().string(), "--templates", built.string()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("templates in"), std::string::npos) << r.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
