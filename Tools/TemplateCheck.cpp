/*
 * Loads a folder of templates and compares it with what the code and the data tables expect,
 * leaving the result in a TemplateCheck. The loader's report comes first and fills a set of the
 * template paths that are present. The paths that are named are then gathered, from
 * knownTemplatePaths() and after it from tablePaths(), and whatever is named but not present goes
 * on the missing list. A table that cannot be read is passed over, so the check also runs on a
 * partial data folder.
 */
#include "Tools/TemplateCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Content/Templates/TemplatePaths.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/TemplateLoader.h"

namespace fs = std::filesystem;

namespace {

// A file that will not open, JSON that will not parse and JSON that is not an array all give
// nullopt, and the callers then skip that table without an error.
std::optional<Engine::Json::Value> readArray(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    Engine::Json::Value json;
    if (!Engine::Json::parse(text.str(), json) || !json.is_array()) return std::nullopt;
    return json;
}

// A missing key or a value that is not a string comes back empty, which the named test in
// tablePaths turns away.
std::string text(const Engine::Json::Value& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Template paths that table rows name: resource rows (other than sounds), tutorial steps, dialogues and their
// characters. "null" is the tables' none.
void tablePaths(const fs::path& table, std::map<std::string, std::string>& out) {
    // emplace keeps the first entry, so a path that several rows name is reported with the first
    // of them.
    auto add = [&](const std::string& path, const std::string& who) {
        if (!path.empty()) out.emplace(path, who);
    };
    auto named = [](const std::string& s) { return !s.empty() && s != "null"; };
    if (auto rows = readArray(table / "ResourceTable.json"))
        for (const auto& row : *rows) {
            const std::string dir = text(row, "path"), file = text(row, "fileName");
            // rfind at position 0 is a prefix test: "Sound/Bgm" is skipped, "SoundFx" is not.
            if (dir.rfind("Sound/", 0) == 0 || dir == "Sound" || !named(file)) continue;
            add(dir + "/" + file, "ResourceTable row " + std::to_string(row.value("id", 0)));
        }
    if (auto rows = readArray(table / "TutorialTable.json"))
        for (const auto& row : *rows)
            if (named(text(row, "prefabName")))
                add("Tutorial/" + text(row, "prefabName"), "TutorialTable row " + std::to_string(row.value("id", 0)));
    if (auto rows = readArray(table / "DialogFlowTable.json"))
        for (const auto& row : *rows) {
            const std::string who = "DialogFlowTable row " + std::to_string(row.value("id", 0));
            if (named(text(row, "dialogPrefabName"))) add("Dialog/" + text(row, "dialogPrefabName"), who);
            for (const char* key : {"leftCharacterPrefabName", "rightCharacterPrefabName"})
                if (named(text(row, key))) add("DialogCharacter/" + text(row, key), who);
        }
}

}  // namespace

fs::path templatesFolder(const fs::path& dataSource, const std::optional<std::string>& named) {
    if (named) return fs::path(*named);
    fs::path parent = dataSource.lexically_normal().parent_path();
    // A trailing slash leaves an empty filename, and the first parent_path() has then removed just
    // that slash, so a second step up is needed to reach "Content".
    if (dataSource.lexically_normal().filename().empty()) parent = parent.parent_path();  // "Content/Data/"
    return parent / "Templates";
}

TemplateCheck checkTemplates(const fs::path& dataSource, const fs::path& templates) {
    TemplateCheck check;
    std::error_code ec;
    check.found = fs::is_directory(templates, ec);
    std::set<std::string> present;
    if (check.found) {
        Engine::TemplateLoadReport report;
        {
            Engine::LogCapture quiet;  // the errors are listed below, once
            report = Engine::TemplateLoader::loadDirectory(templates.string(), false);
        }
        for (const auto& e : report.errors) check.errors.push_back(e.message);
        check.loaded = static_cast<int>(report.loaded.size());
        for (const auto& path : report.loaded) {
            present.insert(path);
            // Appending keeps a dot inside a name: "Map/A.b" becomes "Map/A.b.json", where
            // replacing the extension would lose the ".b".
            check.files.push_back(fs::path(path + ".json"));
        }
        // String ids against the string table, when the data folder has one.
        if (auto strings = readArray(dataSource / "Table" / "StringTable.json")) {
            std::set<long long> ids;
            for (const auto& row : *strings) ids.insert(row.value("id", 0LL));
            for (const auto& use : report.stringIds)
                if (!ids.count(use.id))
                    check.errors.push_back(use.path + ": " + use.member + ": string id " + std::to_string(use.id) +
                                           " is not in the string table");
        }
        // A file that failed is there, only broken: it is not also "missing".
        for (const auto& e : report.errors) present.insert(e.path);
    }
    std::map<std::string, std::string> named;
    // The code's paths go in first, so a path that a table names as well stays credited to the
    // code.
    for (const auto& path : knownTemplatePaths()) named.emplace(path, "the code");
    tablePaths(dataSource / "Table", named);
    // The map is sorted, so the list comes out in path order. Without a templates folder, present
    // is empty and each named path is listed.
    for (const auto& [path, who] : named)
        if (!present.count(path)) check.missing.push_back(path + " (named by " + who + ")");
    return check;
}
