// tidecrest-data validate on the tutorial's targets: every tag the Tutorial table names is carried by a
// template or set by the code; a built screen without its tag fails, a screen still to come is a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Codec/Json.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::ToolRun;

constexpr const char* kSuccessWindow = "UI/Window/UISuccessWindow/UISuccessWindow.json";

fs::path content() { return fs::path(TestSupport::sourceDir()) / "Content"; }

Engine::Json::Value readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    Engine::Json::Value json;
    EXPECT_TRUE(Engine::Json::parse(s.str(), json)) << path;
    return json;
}

void writeJson(const fs::path& path, const Engine::Json::Value& json) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << json.dump(2);
}

// The node at a path of child names below the root ("" is the root); null when there is none.
Engine::Json::Value* node(Engine::Json::Value& tmpl, const std::string& path) {
    Engine::Json::Value* at = &tmpl["root"];
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '/')) {
        Engine::Json::Value* next = nullptr;
        if (at->contains("children"))
            for (auto& child : (*at)["children"])
                if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

class TutorialTagToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = (fs::path(TestSupport::binaryDir()) / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        if (!fs::exists(content() / "Data" / "Table" / "TutorialTable.json")) GTEST_SKIP() << "no sample data";
        m_dir = TestSupport::makeTempDir("tutorialtags");
        m_keys = (fs::path(m_dir) / "keys.json").string();
        std::ofstream(m_keys) << R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw=="})";
        m_copy = fs::path(m_dir) / "Content";
        fs::create_directories(m_copy);
        fs::copy(content() / "Data", m_copy / "Data", fs::copy_options::recursive);
        fs::copy(content() / "Templates", m_copy / "Templates", fs::copy_options::recursive);
        // The catch-result window's two targets, as its template carries them.
        tagNode(kSuccessWindow, "Panel/CarryButton", "TutorialCarryButton");
        tagNode(kSuccessWindow, "Panel/UseBaitButton", "TutorialUseBaitButton");
    }
    void TearDown() override {
        std::error_code ec;
        if (!m_dir.empty()) fs::remove_all(m_dir, ec);
    }

    void tagNode(const std::string& file, const std::string& path, const std::string& tag) {
        const fs::path at = m_copy / "Templates" / file;
        Engine::Json::Value json = readJson(at);
        Engine::Json::Value* n = node(json, path);
        ASSERT_NE(n, nullptr) << file << " has no " << path;
        if (tag.empty()) n->erase("tag");
        else (*n)["tag"] = tag;
        writeJson(at, json);
    }
    // Adds a Tutorial row naming `tag`, reusing a step template that exists.
    void addRow(int id, const std::string& tag) {
        const fs::path at = m_copy / "Data" / "Table" / "TutorialTable.json";
        Engine::Json::Value rows = readJson(at);
        Engine::Json::Value row = rows.at(0);
        row["id"] = id;
        row["tagName"] = tag;
        row["nextId"] = 0;
        rows.push_back(row);
        writeJson(at, rows);
    }
    ToolRun validate() { return TestSupport::runTool(m_tool, {"validate", m_copy.string(), "--keys", m_keys}, m_dir); }

    std::string m_tool, m_dir, m_keys;
    fs::path m_copy;
};

TEST_F(TutorialTagToolTest, EveryTagOfTheTableIsReportedWithWhereItsTargetIs) {
    ToolRun r = validate();
    EXPECT_EQ(r.status, 0) << r.err;
    const Engine::Json::Value rows = readJson(m_copy / "Data" / "Table" / "TutorialTable.json");
    for (const auto& row : rows) {
        const std::string tag = row.value("tagName", std::string());
        if (tag == "null") continue;
        EXPECT_NE(r.out.find("tutorial target " + tag + " (TutorialTable row " + std::to_string(row.value("id", 0)) + ")"),
                  std::string::npos)
            << tag << "\n"
            << r.out;
    }
    // Carried by the templates that hold the targets.
    EXPECT_NE(r.out.find("tutorial target TutorialCarryButton (TutorialTable row 300): UI/Window/UISuccessWindow/UISuccessWindow"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("tutorial target TutorialRadarButton (TutorialTable row 1100): UI/HUD/UIRadarButton"),
              std::string::npos);
    EXPECT_NE(r.out.find("tutorial target TutorialChestNotificator (TutorialTable row 900): UI/HUD/UISingleGameTop"),
              std::string::npos);
    EXPECT_EQ(r.out.find("warning: tutorial target TutorialCarryButton"), std::string::npos);
}

TEST_F(TutorialTagToolTest, ABuiltScreenWithoutItsTagFailsAndAScreenStillToComeIsAWarning) {
    struct Case {
        const char* file;
        const char* path;
        const char* tag;
        int row;
    };
    for (Case c : {Case{kSuccessWindow, "Panel/CarryButton", "TutorialCarryButton", 300},
                   Case{"UI/HUD/UIRadarButton.json", "Button", "TutorialRadarButton", 1100}}) {
        SCOPED_TRACE(c.tag);
        tagNode(c.file, c.path, "");
        ToolRun r = validate();
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(std::string("tutorial target ") + c.tag + " (TutorialTable row " + std::to_string(c.row) +
                             ") is carried by no template"),
                  std::string::npos)
            << r.err;
        tagNode(c.file, c.path, c.tag);
    }
    // A hatchery window still to come (taken out of the copy): its start button's step is listed with the
    // window, the run passes.
    fs::remove(m_copy / "Templates" / "UI/Window/UIHatcheryWindow/UIHatcheryWindow.json");
    ToolRun r = validate();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("warning: tutorial target TutorialMateStartButton (TutorialTable row 1302): the start button "
                         "of the hatchery window in UI/Window/UIHatcheryWindow/UIHatcheryWindow, which is still to come"),
              std::string::npos)
        << r.out;
    // Once the window exists, its missing tag is an error (so are its other buttons' until they are tagged).
    const fs::path window = m_copy / "Templates" / "UI/Window/UIHatcheryWindow/UIHatcheryWindow.json";
    fs::create_directories(window.parent_path());
    writeJson(window, Engine::Json::Value::parse(R"({ "root": { "children": [ { "name": "Start" } ] } })"));
    r = validate();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("TutorialMateStartButton (TutorialTable row 1302) is carried by no template"), std::string::npos)
        << r.err;
    tagNode("UI/Window/UIHatcheryWindow/UIHatcheryWindow.json", "Start", "TutorialMateStartButton");
    r = validate();
    EXPECT_EQ(r.err.find("TutorialMateStartButton (TutorialTable row 1302) is carried by no template"), std::string::npos)
        << r.err;
}

TEST_F(TutorialTagToolTest, RunTimeTagsAndOverridesCountAndAnUnknownTagFails) {
    // A tag the code sets when it makes the cells: carried once the class that sets it is built.
    ToolRun r = validate();
    EXPECT_NE(r.out.find("tutorial target TutorialFishnet2 (TutorialTable row 700)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("UIFishLayoutGroup"), std::string::npos);

    // A tag set on a placed template through "set" carries it too.
    addRow(9001, "TutorialPlacedTag");
    r = validate();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tutorial target TutorialPlacedTag (TutorialTable row 9001) is carried by no template and set "
                         "by no code"),
              std::string::npos)
        << r.err;
    const fs::path file = m_copy / "Templates" / "UI" / "Test" / "UIPlacing.json";
    writeJson(file, Engine::Json::Value::parse(R"({ "root": { "children": [
        { "name": "Ok", "template": "UI/Common/UIMessageBoxButton", "set": { ".tag": "TutorialPlacedTag" } } ] } })"));
    r = validate();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("tutorial target TutorialPlacedTag (TutorialTable row 9001): UI/Test/UIPlacing"), std::string::npos)
        << r.out;
}

}  // namespace
