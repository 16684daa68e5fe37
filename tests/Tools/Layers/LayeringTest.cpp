// Reads every #include of the source tree and holds it to the layers: the engine includes only itself, the
// framework the engine and itself, the game those two and itself; inside the engine each folder includes
// only the folders below it in kEngineOrder, so no two folders can need each other. The game's folders
// (each folder of Scripts/, and Kesh/, CrossApp/ and Content/ as one each) keep kGameOrder the same way; an
// order that no include runs against has no circle between folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/Tools/Layers/IncludeReader.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Lowest first.
const std::vector<std::string> kEngineOrder = {"Math",    "Core",  "Time",    "Codec", "Storage", "Input",
                                               "Resources", "Physics", "Audio", "Net", "Render", "UI",
                                               "Tween",   "Services", "Platform"};

// The game, lowest first. A folder includes only the folders before it:
//   Constant: the enums and constants, no includes of the game.
//   Kesh, CrossApp: the network and cross-app libraries; they see the game's tables through Kesh's own
//     IMatchTables, installed by the table manager.
//   Services: what every folder reaches its neighbours through (GameServices, IGameFlow, IFishingPlay,
//     eGameType, the scene switcher and its records), interfaces only.
//   then the small self-contained parts, settings and text, tables, events and records, the player's
//   state, the world's objects and the managers around them, the fishing play, the screens, the game
//   flow that drives them, the scenes, tutorials and popup sequences that script the flow, and last
//   Content/, the scenes' builders that bind the real parts together.
const std::vector<std::string> kGameOrder = {
    "Scripts/Constant", "Kesh", "CrossApp",
    "Scripts/Services", "Scripts/Time", "Scripts/Sensor", "Scripts/Parallax", "Scripts/Font", "Scripts/Pool",
    "Scripts/Settings", "Scripts/Local", "Scripts/Analytics", "Scripts/Table", "Scripts/EventBus",
    "Scripts/DataSerialize", "Scripts/Scheduler", "Scripts/Resource", "Scripts/Extension", "Scripts/Camera",
    "Scripts/Msg", "Scripts/Helper", "Scripts/User",
    "Scripts/Day", "Scripts/Light", "Scripts/Planet", "Scripts/Star", "Scripts/Effect", "Scripts/Vibration",
    "Scripts/Advertisement", "Scripts/Sound", "Scripts/Notification", "Scripts/Social",
    "Scripts/RewardsPlatform", "Scripts/Dialog", "Scripts/Loading",
    "Scripts/Summon", "Scripts/Fishing", "Scripts/Map", "Scripts/UI", "Scripts/Game",
    "Scripts/Tutorial", "Scripts/Sequence", "Scripts/Cheat", "Scripts/Scenes",
    "Scripts/Network", "Scripts/Coupon", "Scripts/SafeArea", "Scripts/TitleFish",
    "Content",
};

// Which top folders a top folder may include.
const std::map<std::string, std::vector<std::string>> kAllowed = {
    {"Engine", {"Engine"}},
    {"Corvex", {"Engine", "Corvex"}},
    {"Scripts", {"Engine", "Corvex", "Scripts", "Kesh", "CrossApp", "Content"}},
    {"Kesh", {"Engine", "Corvex", "Scripts", "Kesh", "CrossApp", "Content"}},
    {"CrossApp", {"Engine", "Corvex", "Scripts", "Kesh", "CrossApp", "Content"}},
    {"Content", {"Engine", "Corvex", "Scripts", "Kesh", "CrossApp", "Content"}},
};

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string target;
};

std::vector<Include> includesUnder(const fs::path& root, const std::string& top) {
    std::vector<Include> out;
    const fs::path dir = root / top;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), root).string();
        for (const IncludeReader::Include& inc : IncludeReader::includesOf(entry.path()))
            if (inc.quoted) out.push_back({file, inc.line, inc.target});
    }
    return out;
}

std::string topOf(const std::string& path) { return path.substr(0, path.find('/')); }
// A game file's folder: "Scripts/<Folder>" inside Scripts/, the top folder otherwise; empty for a file
// straight under Scripts/.
std::string gameFolderOf(const std::string& path) {
    const std::string top = topOf(path);
    if (top != "Scripts") return top;
    const auto second = path.find('/', top.size() + 1);
    return second == std::string::npos ? std::string() : path.substr(0, second);
}
bool isGameTop(const std::string& top) { return top == "Scripts" || top == "Kesh" || top == "CrossApp" || top == "Content"; }
std::string engineFolderOf(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? std::string() : path.substr(first + 1, second - first - 1);
}

bool isPending(const Include& inc, const std::vector<std::pair<std::string, std::string>>& pending) {
    return std::find(pending.begin(), pending.end(), std::make_pair(inc.file, inc.target)) != pending.end();
}

// Every include that breaks a rule, as "file:line includes target (why)". Includes named in `pending` are
// let through; a pending entry that no include matches any more is reported too.
std::vector<std::string> violations(const fs::path& root,
                                    const std::vector<std::pair<std::string, std::string>>& pending = {}) {
    std::vector<std::pair<std::string, std::string>> unseen = pending;
    std::vector<std::string> out;
    for (const auto& [top, allowed] : kAllowed) {
        for (const Include& inc : includesUnder(root, top)) {
            if (inc.target.find('/') == std::string::npos) continue;  // a header beside it or a library's
            const std::string targetTop = topOf(inc.target);
            if (!kAllowed.count(targetTop) && targetTop != "App" && targetTop != "Tools" && targetTop != "Server")
                continue;  // a library's own folder ("nlohmann/json.hpp")
            const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
            if (std::find(allowed.begin(), allowed.end(), targetTop) == allowed.end()) {
                out.push_back(where + " (" + top + " may not include " + targetTop + ")");
                continue;
            }
            if (isGameTop(top) && isGameTop(targetTop)) {
                const std::string from = gameFolderOf(inc.file), to = gameFolderOf(inc.target);
                if (from == to || from.empty() || to.empty()) continue;
                if (isPending(inc, pending)) {
                    unseen.erase(std::remove(unseen.begin(), unseen.end(), std::make_pair(inc.file, inc.target)),
                                 unseen.end());
                    continue;
                }
                const auto fromAt = std::find(kGameOrder.begin(), kGameOrder.end(), from);
                const auto toAt = std::find(kGameOrder.begin(), kGameOrder.end(), to);
                if (fromAt == kGameOrder.end() || toAt == kGameOrder.end())
                    out.push_back(where + " (" + (fromAt == kGameOrder.end() ? from : to) + " has no place in the folder order)");
                else if (toAt > fromAt)
                    out.push_back(where + " (" + from + " sits below " + to + ")");
                continue;
            }
            if (top != "Engine" || targetTop != "Engine") continue;
            const std::string from = engineFolderOf(inc.file), to = engineFolderOf(inc.target);
            if (from == to || from.empty() || to.empty()) continue;
            const auto fromAt = std::find(kEngineOrder.begin(), kEngineOrder.end(), from);
            const auto toAt = std::find(kEngineOrder.begin(), kEngineOrder.end(), to);
            if (fromAt == kEngineOrder.end() || toAt == kEngineOrder.end())
                out.push_back(where + " (Engine/" + (fromAt == kEngineOrder.end() ? from : to) + " has no place in the folder order)");
            else if (toAt > fromAt)
                out.push_back(where + " (Engine/" + from + " sits below Engine/" + to + ")");
        }
    }
    for (const auto& [file, target] : unseen)
        out.push_back(file + " no longer includes " + target + " (take it off the pending list)");
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace

TEST(LayeringTest, TheSourceTreeKeepsItsLayers) {
    const auto found = violations(TestSupport::sourceDir(), {});
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The checker itself: a small tree with one include of each kind that must be caught.
TEST(LayeringTest, EachKindOfBrokenIncludeIsCaught) {
    const fs::path root = TestSupport::makeTempDir("layers");
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("Engine/Core/Object.h", "#include \"Engine/Math/Vector3.h\"\n#include <vector>\n");
    write("Engine/Math/Vector3.h", "#include \"Engine/Core/Object.h\"\n");                 // below includes above
    write("Engine/Render/Camera.cpp", "#include \"Corvex/Debug/Console.h\"\n");             // engine -> framework
    write("Corvex/UI/Window.cpp", "  #  include \"Scripts/User/User.h\"\n");                // framework -> game
    write("Scripts/UI/Panel.cpp", "#include \"App/GameHost.h\"\n#include \"Corvex/UI/Window.h\"\n");  // game -> app
    write("Engine/Odd/Thing.cpp", "#include \"Engine/Core/Object.h\"\n");                  // an unplaced folder
    write("Scripts/User/User.cpp", "#include \"Scripts/Game/GameManager.h\"\n");         // game folder below game
    write("Scripts/Game/GameManager.cpp", "#include \"Scripts/User/User.h\"\n#include \"Scripts/Game/X.h\"\n");
    write("Kesh/Net/Peer.cpp", "#include \"Scripts/Table/GameTableManager.h\"\n");      // library below game
    write("Scripts/Odd/Thing.cpp", "#include \"Scripts/User/User.h\"\n");                // an unplaced folder
    write("Content/Scenes/Scene.cpp", "#include \"Scripts/Game/GameManager.h\"\n");      // the top includes all
    write("Scripts/Scenes/Logo.cpp", "#include \"Content/Templates/T.h\"\n");            // let through
    const std::vector<std::pair<std::string, std::string>> pending = {
        {"Scripts/Scenes/Logo.cpp", "Content/Templates/T.h"}, {"Scripts/Map/Gone.cpp", "Scripts/UI/Window.h"}};
    const auto found = violations(root, pending);
    ASSERT_EQ(found.size(), 9u) << joined(found);
    const std::string text = joined(found);
    for (const char* expected : {"Engine/Math/Vector3.h:1 includes Engine/Core/Object.h (Engine/Math sits below Engine/Core)",
                                 "Engine/Render/Camera.cpp:1 includes Corvex/Debug/Console.h (Engine may not include Corvex)",
                                 "Corvex/UI/Window.cpp:1 includes Scripts/User/User.h (Corvex may not include Scripts)",
                                 "Scripts/UI/Panel.cpp:1 includes App/GameHost.h (Scripts may not include App)",
                                 "Engine/Odd/Thing.cpp:1 includes Engine/Core/Object.h (Engine/Odd has no place in the folder order)",
                                 "Scripts/User/User.cpp:1 includes Scripts/Game/GameManager.h (Scripts/User sits below Scripts/Game)",
                                 "Kesh/Net/Peer.cpp:1 includes Scripts/Table/GameTableManager.h (Kesh sits below Scripts/Table)",
                                 "Scripts/Odd/Thing.cpp:1 includes Scripts/User/User.h (Scripts/Odd has no place in the folder order)",
                                 "Scripts/Map/Gone.cpp no longer includes Scripts/UI/Window.h (take it off the pending list)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    fs::remove_all(root);
}
