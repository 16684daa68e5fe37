/*
 * Gathers the names the art build has to make by scanning JSON tables, a fixed list, template
 * files and the painter's kit. Sprite names from all four pass through one `add` callback, which
 * drops repeats and keeps the place where a name was first seen, so the order of the scans decides
 * what a report says. File lists are sorted before they are read, which keeps that order the same
 * from run to run. Fish looks and sound paths are separate reads of one table each.
 */
#include "Tools/Art/ArtCatalog.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Scripts/Constant/StringKeys.h"

namespace fs = std::filesystem;

namespace {

// Gives the table only when it is an array; otherwise it notes why in `problems` and returns
// nothing, so callers can skip the file and go on.
std::optional<nlohmann::json> readTable(const fs::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.filename().string() + " does not open");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: bad JSON comes back as a discarded value,
    // tested below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        problems.push_back(file.filename().string() + " is not a JSON array");
        return std::nullopt;
    }
    return doc;
}

std::vector<fs::path> tableFiles(const fs::path& source) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With `ec` given, a missing Table folder yields an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(source / "Table", ec)) {
        if (e.path().extension() == ".json" && e.path().stem() != "StringTable") files.push_back(e.path());
    }
    // Directory order is not specified, and the first file to give a name is the one reported for
    // it.
    std::sort(files.begin(), files.end());
    return files;
}

// Fields that hold a sprite name: spriteName, closeSpriteName, iconName, colorIconName, iconMiniName, ...
bool isSpriteField(const std::string& key) {
    std::string k;
    for (char c : key) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Both tests must hold: "iconMiniName" ends in "name" and contains "icon", while "fileName"
    // has neither "sprite" nor "icon" and "spriteId" has the wrong end. The size test comes first
    // because compare() would throw on a start past the end.
    if (k.size() < 4 || k.compare(k.size() - 4, 4, "name") != 0) return false;
    return k.find("sprite") != std::string::npos || k.find("icon") != std::string::npos;
}

// The sprites the game's code names (Scripts/Constant/StringKeys.h).
const std::string_view kCodeSprites[] = {
    eSprite::IconRod, eSprite::IconReel, eSprite::IconFishLine, eSprite::IconStarOn, eSprite::IconStarOff,
    eSprite::IconWarning, eSprite::IconGrade1, eSprite::IconGrade2, eSprite::IconGrade3, eSprite::IconGrade4,
    eSprite::IconProfile, eSprite::IconNoads, eSprite::IconNoadsJp, eSprite::IconPackage_1,
    eSprite::IconPackage_Jp_1, eSprite::IconGold_SilverChest, eSprite::IconGold_GoldChest, eSprite::IconRank_1,
    eSprite::IconRank_2, eSprite::IconRank_3, eSprite::IconAquarium, eSprite::IconHabitatHatchery,
};

// The names in `setSprite("...")`, `setSpriteName("...")` and `spriteName = "..."` of a source text.
std::vector<std::string> quotedAfter(const std::string& text) {
    std::vector<std::string> names;
    auto skipSpace = [&](size_t i) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        return i;
    };
    auto nameAt = [&](size_t i) {
        // Takes a closed, non-empty literal of letters, digits and underscores. A variable in
        // place of the quote adds nothing, and neither does "Panel/Icon", where the scan stops at
        // the slash instead of a closing quote.
        if (i >= text.size() || text[i] != '"') return;
        size_t end = i + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        if (end < text.size() && text[end] == '"' && end > i + 1) names.push_back(text.substr(i + 1, end - i - 1));
    };
    // Names come out word by word, not in text order, and repeats stay in; the caller's `add`
    // removes them.
    for (const char* word : {"setSpriteName", "setSprite", "spriteName"}) {
        const std::string w(word);
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            size_t after = at + w.size();
            // setSprite must not count the start of setSpriteName twice, nor spriteName inside setSpriteName.
            if (after < text.size() && (std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '_')) continue;
            // The word must also start an identifier: "m_spriteName" is passed over,
            // "row.spriteName" is taken.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            size_t i = skipSpace(after);
            if (i >= text.size()) continue;
            // A comparison such as `spriteName == "x"` passes the test for '=' but is dropped by
            // nameAt, which then finds the second '=' where a quote should be.
            char sep = w == "spriteName" ? '=' : '(';
            if (text[i] != sep) continue;
            nameAt(skipSpace(i + 1));
        }
    }
    return names;
}

// A template file's field that holds a sprite name: "sprite", the images' "m_img..." and "...Sprite(Name)".
bool isTemplateSpriteField(const std::string& key) {
    std::string k;
    for (char c : key) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The size is checked first so the subtraction cannot wrap on keys shorter than the tail.
    auto ends = [&k](std::string_view tail) { return k.size() >= tail.size() && k.compare(k.size() - tail.size(), tail.size(), tail) == 0; };
    return k == "sprite" || k.rfind("m_img", 0) == 0 || ends("sprite") || ends("spritename");
}

// A plain sprite name; references into a template ("Panel/Icon#Image") are not.
bool isPlainName(const std::string& text) {
    // all_of is true for an empty text, so emptiness needs its own test.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Walks the whole document by recursion. A string counts only under a sprite field and when it is
// a plain name; objects and arrays are entered whatever their key, and other values are ignored.
// `where` stays that of the file at every depth.
void jsonSprites(const nlohmann::json& node, const std::string& where,
                 const std::function<void(const std::string&, std::string)>& add) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (value.is_string() && isTemplateSpriteField(key) && isPlainName(value.get<std::string>()))
                add(value.get<std::string>(), where);
            else if (value.is_structured())
                jsonSprites(value, where, add);
        }
    } else if (node.is_array()) {
        for (const nlohmann::json& item : node) jsonSprites(item, where, add);
    }
}

// Sprite names the templates give: in their files (the fields above), and in their code setSprite("..."),
// setSpriteName("...") and `spriteName = "..."`, read from the templates beside the data folder
// (Content/Templates).
void templateSprites(const fs::path& source, const std::function<void(const std::string&, std::string)>& add) {
    // The templates are a sibling of `source`: "Content/Data" leads to "Content/Templates". This
    // needs a path without a trailing slash, as parent_path() would then strip just the slash.
    fs::path dir = source.parent_path() / "Templates";
    std::error_code ec;
    // Having no templates is allowed and adds no problem.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        const fs::path ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".json")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string where = "template " + fs::relative(file, dir, ec).generic_string();
        if (file.extension() == ".json") {
            // A file that does not parse is the template check's to report.
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            if (!doc.is_discarded()) jsonSprites(doc, where, add);
            continue;
        }
        for (const std::string& name : quotedAfter(text)) add(name, where);
    }
}

}  // namespace

std::vector<NamedSprite> ArtCatalog::spriteNames(const fs::path& source, std::vector<std::string>& problems) {
    std::vector<NamedSprite> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& name, std::string where) {
        // insert() reports false for a name already seen, so the first place that gives a name
        // keeps it. The text "null" counts as no sprite.
        if (name.empty() || name == "null" || !seen.insert(name).second) return;
        out.push_back({name, std::move(where)});
    };
    for (const fs::path& file : tableFiles(source)) {
        std::optional<nlohmann::json> rows = readTable(file, problems);
        if (!rows) continue;
        for (const nlohmann::json& row : *rows) {
            if (!row.is_object()) continue;
            // dump() writes an id of any JSON type: 3 gives "row 3", while a string id keeps its
            // quotes.
            std::string id = row.contains("id") ? row["id"].dump() : "?";
            for (const auto& [key, value] : row.items()) {
                if (value.is_string() && isSpriteField(key))
                    add(value.get<std::string>(), file.stem().string() + " row " + id + " " + key);
            }
        }
    }
    // The later sources come after the tables, so a name that is in both a table and the code is
    // reported with its table row.
    for (std::string_view s : kCodeSprites) add(std::string(s), "code");
    templateSprites(source, add);
    for (const std::string& s : ArtPainter::kitNames()) add(s, "kit");
    return out;
}

std::map<std::string, FishLook> ArtCatalog::fishLooks(const fs::path& source) {
    std::map<std::string, FishLook> looks;
    // These messages are dropped because spriteNames, reading the same folder, already reports a
    // FishTable.json that is there but broken.
    std::vector<std::string> ignored;
    std::optional<nlohmann::json> rows = readTable(source / "Table" / "FishTable.json", ignored);
    if (!rows) return looks;
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object() || !row.contains("spriteName") || !row["spriteName"].is_string()) continue;
        FishLook look;
        // The defaults cover missing keys only; a value that is there must be a number, or value()
        // throws.
        look.id = row.value("id", 0);
        look.sizeType = row.value("eSizeType", 1);
        look.fishType = row.value("fishType", 1);
        // When two rows share a sprite, the later row's look wins.
        looks[row["spriteName"].get<std::string>()] = look;
    }
    return looks;
}

std::vector<std::string> ArtCatalog::soundPaths(const fs::path& source, std::vector<std::string>& problems) {
    std::set<std::string> paths;
    std::optional<nlohmann::json> rows = readTable(source / "Table" / "ResourceTable.json", problems);
    if (rows) {
        for (const nlohmann::json& row : *rows) {
            if (!row.is_object() || !row.contains("path") || !row.contains("fileName")) continue;
            if (!row["path"].is_string() || !row["fileName"].is_string()) continue;
            std::string path = row["path"].get<std::string>(), file = row["fileName"].get<std::string>();
            // Only plain names below Sound/: nothing from a row may climb out of the resource folder.
            if (path.rfind("Sound/", 0) != 0 || path.find("..") != std::string::npos || file.empty() ||
                file.find('/') != std::string::npos || file.find("..") != std::string::npos)
                continue;
            paths.insert(path + "/" + file);
        }
    }
    // The fishing loop's own effects.
    paths.insert("Sound/Se/Se_Splash");
    paths.insert("Sound/Se/Se_Reel");
    return {paths.begin(), paths.end()};
}
