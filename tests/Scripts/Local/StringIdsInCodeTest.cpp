// Every string id the game code uses must be in the shipped string table: the named ids of eString and
// the numbers passed straight to the text lookups (getText, StringHelper::get and their formatting forms).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Engine/Codec/Json.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<int> tableIds() {
    Engine::Json::Value rows;
    EXPECT_TRUE(Engine::Json::parse(readFile(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json"), rows));
    std::set<int> ids;
    for (const auto& row : rows)
        if (row.contains("id")) ids.insert(std::stoi(Engine::Json::valueText(row["id"])));
    return ids;
}

struct Use {
    int id;
    std::string where;
};

std::vector<Use> idsUsedInCode() {
    static const std::regex named(R"(eString::([A-Za-z0-9_]+))");
    static const std::regex direct(R"((?:getText|StringHelper::get|StringHelper::format)\s*\(\s*(\d+))");
    static const std::regex member(R"(^\s*([A-Za-z0-9_]+) = (\d+),)");
    std::map<std::string, int> values;
    std::istringstream enumText(readFile(TestSupport::sourceDir() + "/Scripts/Local/eString.h"));
    for (std::string line; std::getline(enumText, line);) {
        std::smatch m;
        if (std::regex_search(line, m, member)) values[m[1]] = std::stoi(m[2]);
    }
    std::vector<Use> uses;
    for (auto [name, value] : values) uses.push_back({value, "eString::" + name});
    for (const char* top : {"Scripts", "Kesh", "CrossApp", "Content/Templates", "Content/Scenes", "App"}) {
        const fs::path root = fs::path(TestSupport::sourceDir()) / top;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = readFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), direct), end; it != end; ++it)
                uses.push_back({std::stoi((*it)[1]), entry.path().string()});
            for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
                auto v = values.find((*it)[1]);
                if (v == values.end()) ADD_FAILURE() << "eString::" << (*it)[1] << " is not a member, in " << entry.path();
                else uses.push_back({v->second, entry.path().string()});
            }
        }
    }
    return uses;
}

TEST(StringIdsInCodeTest, EveryIdUsedByTheCodeIsInTheStringTable) {
    const auto ids = tableIds();
    ASSERT_FALSE(ids.empty());
    const auto uses = idsUsedInCode();
    EXPECT_GE(uses.size(), 189u);
    for (const auto& use : uses) EXPECT_TRUE(ids.count(use.id)) << "string id " << use.id << " used by " << use.where;
}

TEST(StringIdsInCodeTest, TheIdListMatchesTheTable) {
    const auto ids = tableIds();
    std::ifstream list(TestSupport::sourceDir() + "/Content/Data/string_ids.txt");
    for (int id; list >> id;) EXPECT_TRUE(ids.count(id)) << id;
}

}  // namespace
