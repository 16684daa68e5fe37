/*
 * Compares the tags that the tutorial table names with the tags that the templates carry, and
 * sorts each one into carried, warning or error. check scans the whole templates folder once into
 * a map from tag to template, then walks the table rows against that map. Tags it does not find
 * there are looked up in the fixed list from holders(), which tells where the tag belongs and
 * whether a class sets it at run time. That entry decides between an error and a warning, so a new
 * tag set by code needs a row in the list.
 */
#include "Tools/TutorialTagCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Codec/Json.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/eWindow.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuccessWindow = "UI/Window/UISuccessWindow/UISuccessWindow";
constexpr const char* kNoTag = "null";

// Accepts JSON of any shape, so callers test for the array or object they need before they use it.
std::optional<Engine::Json::Value> readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    Engine::Json::Value json;
    if (!Engine::Json::parse(text.str(), json)) return std::nullopt;
    return json;
}

// The tags a node tree sets: "tag" on a node, and "...tag" overrides inside a placed template.
void collectTags(const Engine::Json::Value& node, const std::string& file, std::map<std::string, std::string>& out) {
    // The recursion also ends here for child entries that are not objects.
    if (!node.is_object()) return;
    // emplace leaves an earlier entry alone, so a tag carried twice stays with the file that was
    // read first.
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) out.emplace(it->get<std::string>(), file);
    // "Button/Icon.tag" counts as a tag, "Button#Image.tag" does not. The length test comes before
    // the compare because size() - 4 would wrap round for a key shorter than four characters.
    if (auto set = node.find("set"); set != node.end() && set->is_object())
        for (const auto& [key, value] : set->items()) {
            // "Path.tag" (an object's tag), not "Path#Type.tag" (a component's field).
            const bool isTag = key.find('#') == std::string::npos && key.size() >= 4 &&
                               key.compare(key.size() - 4, 4, ".tag") == 0;
            if (isTag && value.is_string()) out.emplace(value.get<std::string>(), file);
        }
    // Children are credited to the same file as their parent, so the report names the template and
    // not the node.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) collectTags(child, file, out);
}

// Tag -> the first template (resource path) that carries it.
std::map<std::string, std::string> templateTags(const fs::path& templates) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!fs::is_directory(templates, ec)) return out;
    // With ec, a folder that cannot be opened gives an end iterator and the loop does nothing. The
    // order of the walk is unspecified, so "first" means first met, not first by name.
    for (const auto& entry : fs::recursive_directory_iterator(templates, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto json = readJson(entry.path());
        if (!json || !json->is_object()) continue;  // the template check reports files that do not read
        // "UI/HUD/UIRadarButton.json" under the folder becomes "UI/HUD/UIRadarButton", the form
        // the holders list uses. generic_string() keeps the slashes forward on each platform.
        fs::path rel = fs::relative(entry.path(), templates, ec);
        rel.replace_extension();
        if (auto root = json->find("root"); root != json->end()) collectTags(*root, rel.generic_string(), out);
    }
    return out;
}

bool templateExists(const fs::path& templates, const std::string& path) {
    std::error_code ec;
    // Without the empty test, a holder with no path would be looked up as a file called ".json".
    return !path.empty() && fs::is_regular_file(templates / (path + ".json"), ec);
}

}  // namespace

const std::vector<TutorialTagHolder>& TutorialTagCheck::holders() {
    // Each row is tag, description, template path and setting class. The path and the class may be
    // empty but not null, since check reads their first character. The list is static, which keeps
    // the pointers that check takes into it valid.
    static const std::vector<TutorialTagHolder> list = {
        {"TutorialCarryButton", "the keep button of the catch-result window", kSuccessWindow, ""},
        {"TutorialUseBaitButton", "the use-as-bait button of the catch-result window", kSuccessWindow, ""},
        {"TutorialChestNotificator", "the chest row of the HUD", "UI/HUD/UISingleGameTop", ""},
        {"TutorialRadarButton", "the radar button of the HUD", "UI/HUD/UIRadarButton", ""},
        {"TutorialAquariumFeedButton", "the feed button of the aquarium screen (UIAquariumScene)", "", ""},
        {"TutorialDecoButton", "the decoration button of the aquarium screen (UIAquariumScene)", "", ""},
        {"TutorialHatcheryMateButton", "the mating button of the hatchery screen (UIHatcheryScene)", "", ""},
        {"TutorialHatcheryFeedButton", "the feed button of the hatchery screen (UIHatcheryScene)", "", ""},
        {"TutorialMateStartButton", "the start button of the hatchery window", eWindow::HatcheryWindow, ""},
        {"TutorialMatingSlot", "the mating slot of the hatchery window", eWindow::HatcheryWindow, ""},
        {"TutorialCreateEggButton", "the egg button of the hatchery window", eWindow::HatcheryWindow, ""},
        // Tagged by the code when the cells are made.
        {"TutorialFishnet2", "the first carried fish of the catch bag", eWindow::CarryWindow, "UIFishLayoutGroup"},
        {"TutorialOptionItemSlot", "the first row of the equipment window's option item list",
         "UI/LayoutGroup/UIOptionItemLayoutGroup", "UIOptionItemLayoutGroup"},
        {"TutorialMateFish1", "the first fish of the hatchery fish list", eWindow::HatcheryWindow,
         "UIHatcheryFishScrollController"},
        {"TutorialMateFish2", "the second fish of the hatchery fish list", eWindow::HatcheryWindow,
         "UIHatcheryFishScrollController"},
        {"TutorialClickEggButton", "every hatchery slot item (UIHatcheryScene)", "", "UIHatcherySlotLayoutGroupItem"},
        {"TutorialRodUpgrade", "the rod row's upgrade button", eWindow::UpgradeWindow, "UIUpgradeLayoutGroupItem"},
        {"TutorialFishLineUpgrade", "the line row's upgrade button", eWindow::UpgradeWindow, "UIUpgradeLayoutGroupItem"},
        {"TutorialReelUpgrade", "the reel row's upgrade button", eWindow::UpgradeWindow, "UIUpgradeLayoutGroupItem"},
    };
    return list;
}

TutorialTagReport TutorialTagCheck::check(const fs::path& dataSource, const fs::path& templates) {
    TutorialTagReport report;
    auto rows = readJson(dataSource / "Table" / "TutorialTable.json");
    if (!rows || !rows->is_array()) return report;  // the table check reports a table that does not read
    // Built before the loop, so the templates are read once and not again for each row.
    const std::map<std::string, std::string> carried = templateTags(templates);
    std::map<std::string, const TutorialTagHolder*> byTag;
    for (const auto& holder : holders()) byTag.emplace(holder.tag, &holder);
    std::set<std::string> seen;
    for (const auto& row : *rows) {
        auto it = row.find("tagName");
        if (it == row.end() || !it->is_string()) continue;
        const std::string tag = it->get<std::string>();
        // insert().second is false for a tag already met, so a tag used by several rows is
        // reported once, under the first of them.
        if (tag.empty() || tag == kNoTag || !seen.insert(tag).second) continue;
        const std::string who = tag + " (TutorialTable row " + std::to_string(row.value("id", 0)) + ")";
        auto holderIt = byTag.find(tag);
        const TutorialTagHolder* holder = holderIt == byTag.end() ? nullptr : holderIt->second;
        // A tag found in a template settles the matter, whatever the holders list says and even
        // when it has no entry there.
        if (auto found = carried.find(tag); found != carried.end()) {
            report.carried.push_back(who + ": " + found->second);
            continue;
        }
        if (!holder) {
            report.errors.push_back("tutorial target " + who + " is carried by no template and set by no code");
            continue;
        }
        // Dereferencing templatePath tests its first character, so " in <path>" is added just for
        // holders that have a path.
        const std::string where = std::string(holder->what) +
                                  (*holder->templatePath ? std::string(" in ") + holder->templatePath : std::string());
        if (*holder->setBy) {
            // The setting class counts as present when TemplateType knows its name; until then the
            // tag is a warning.
            if (Engine::TemplateType::find(holder->setBy)) {
                report.carried.push_back(who + ": set at run time by " + holder->setBy);
            } else {
                report.warnings.push_back("tutorial target " + who + ": " + where + ", set at run time by " +
                                          holder->setBy + ", which is still to come");
            }
            // Leaving here keeps tags set by code away from the file test below. The upgrade
            // window's template may exist without "TutorialRodUpgrade", and that is no error.
            continue;
        }
        // "TutorialRadarButton" is an error once UI/HUD/UIRadarButton.json exists without the tag,
        // and a warning before that. "TutorialDecoButton" has no path, so it stays a warning until
        // some template carries it.
        if (templateExists(templates, holder->templatePath)) {
            report.errors.push_back("tutorial target " + who + " is carried by no template: " + where +
                                    " carries no tag " + tag);
        } else {
            report.warnings.push_back("tutorial target " + who + ": " + where + ", which is still to come");
        }
    }
    return report;
}
