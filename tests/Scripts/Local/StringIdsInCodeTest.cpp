// Every string id the game code uses must be in the shipped string table: the named ids of eString and
// the numbers passed straight to the text lookups (getText, StringHelper::get and StringHelper::format).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Engine/Codec/Json.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Opened as binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up only through what the callers then fail to find.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because a function that returns a value cannot hold an ASSERT. After a failed parse
// it returns whatever was read, which is why the caller asserts that the set is not empty. Rows
// without an "id" are skipped.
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

// The cast matters: isalnum is undefined for negative values, which a plain char holds for bytes
// above 127, such as those of accented letters in a source file.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word starting at `from` ("Gold" in "eString::Gold)").
std::string wordAt(const std::string& text, size_t from) {
    // Gives an empty string when `from` already stands on a character that is not part of a word.
    size_t end = from;
    while (end < text.size() && isWordChar(text[end])) ++end;
    return text.substr(from, end - from);
}

// The number that opens the call's argument list ("getText( 2005, ..." gives 2005), or none.
std::optional<int> firstNumberArgument(const std::string& text, size_t from) {
    // `from` must be the position just after the call's name; only white space may stand between
    // it and the bracket.
    size_t i = from;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '(') return std::nullopt;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Refuses an argument that does not begin with a digit, such as a variable, and digits that
    // run on into a word: "0x10" stops at the x and gives none, not 0.
    if (end == i || (end < text.size() && isWordChar(text[end]))) return std::nullopt;
    return std::stoi(text.substr(i, end - i));
}

std::vector<Use> idsUsedInCode() {
    // The members of eString, one "Name = value," a line.
    std::map<std::string, int> values;
    std::istringstream enumText(readFile(TestSupport::sourceDir() + "/Scripts/Local/eString.h"));
    for (std::string line; std::getline(enumText, line);) {
        const size_t eq = line.find(" = ");
        // The search result is tested first, so line.back() is never called on an empty line. Only
        // lines that end in a comma count as members.
        if (eq == std::string::npos || line.back() != ',') continue;
        const std::string name = wordAt(line, line.find_first_not_of(' '));
        // For "    Gold = 12," the separator is found at 8, so the number is read from 11 and stoi
        // stops at the comma.
        values[name] = std::stoi(line.substr(eq + 3));
    }
    std::vector<Use> uses;
    // Each member is listed even if no code mentions it, so the whole enum is checked against the
    // table.
    for (auto [name, value] : values) uses.push_back({value, "eString::" + name});

    const std::string named = "eString::";
    const char* calls[] = {"getText", "StringHelper::get", "StringHelper::format"};
    for (const char* top : {"Scripts", "Kesh", "CrossApp", "Content/Templates", "Content/Scenes", "App"}) {
        const fs::path root = fs::path(TestSupport::sourceDir()) / top;
        // The directory iterator throws on a missing folder, so absent ones are passed over.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = readFile(entry.path());
            for (const char* call : calls) {
                const std::string word = call;
                for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                    // Skips a match that is only the tail of a longer name, such as "forgetText".
                    if (at > 0 && isWordChar(text[at - 1])) continue;
                    if (auto id = firstNumberArgument(text, at + word.size())) uses.push_back({*id, entry.path().string()});
                }
            }
            // A plain text search, so mentions in comments count too. An unknown name is reported
            // and the scan goes on, so one run lists them all.
            for (size_t at = text.find(named); at != std::string::npos; at = text.find(named, at + 1)) {
                const std::string name = wordAt(text, at + named.size());
                auto v = values.find(name);
                if (v == values.end()) ADD_FAILURE() << "eString::" << name << " is not a member, in " << entry.path();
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
    // A lower bound on the scan itself: if it read too few files, the loop below would pass with
    // little or nothing checked.
    EXPECT_GE(uses.size(), 189u);
    for (const auto& use : uses) EXPECT_TRUE(ids.count(use.id)) << "string id " << use.id << " used by " << use.where;
}

TEST(StringIdsInCodeTest, TheIdListMatchesTheTable) {
    const auto ids = tableIds();
    std::ifstream list(TestSupport::sourceDir() + "/Content/Data/string_ids.txt");
    // Checked in one direction: a listed id must be in the table, while a table id absent from the
    // list is accepted.
    for (int id; list >> id;) EXPECT_TRUE(ids.count(id)) << id;
}

}  // namespace

namespace {

TEST(StringIdsInCodeTest, ScannerReadsTheNumberThatOpensACall) {
    const std::string text = "a.getText( 2005 ); StringHelper::format(90002, x); getText(id); getText(12ab)";
    // The added 7 and 6 are the lengths of "getText" and "format", which put the start on the
    // opening bracket.
    EXPECT_EQ(firstNumberArgument(text, text.find("getText") + 7), 2005);
    EXPECT_EQ(firstNumberArgument(text, text.find("format") + 6), 90002);
    EXPECT_EQ(firstNumberArgument(text, text.find("getText(id)") + 7), std::nullopt);
    EXPECT_EQ(firstNumberArgument(text, text.find("getText(12ab)") + 7), std::nullopt);
}

}  // namespace
