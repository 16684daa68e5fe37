// Reads every #include of the source tree and holds it to the layers: the engine includes only itself, the
// framework the engine and itself, the game those two and itself; inside the engine each folder includes
// only the folders below it in kEngineOrder, so no two folders can need each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Lowest first.
const std::vector<std::string> kEngineOrder = {"Math",    "Core",  "Time",    "Codec", "Storage", "Input",
                                               "Resources", "Physics", "Audio", "Net", "Render", "UI",
                                               "Tween",   "Services", "Platform"};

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
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            // `#  include "X"` with any spaces; plain parsing keeps the checker free of the regex library.
            size_t at = text.find_first_not_of(" \t");
            if (at == std::string::npos || text[at] != '#') continue;
            at = text.find_first_not_of(" \t", at + 1);
            if (at == std::string::npos || text.compare(at, 7, "include") != 0) continue;
            const size_t open = text.find('"', at + 7);
            const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
            if (close == std::string::npos) continue;
            out.push_back({fs::relative(entry.path(), root).string(), number, text.substr(open + 1, close - open - 1)});
        }
    }
    return out;
}

std::string topOf(const std::string& path) { return path.substr(0, path.find('/')); }
std::string engineFolderOf(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? std::string() : path.substr(first + 1, second - first - 1);
}

// Every include that breaks a rule, as "file:line includes target (why)".
std::vector<std::string> violations(const fs::path& root) {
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
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace

TEST(LayeringTest, TheSourceTreeKeepsItsLayers) {
    const auto found = violations(TestSupport::sourceDir());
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
    const auto found = violations(root);
    ASSERT_EQ(found.size(), 5u) << joined(found);
    const std::string text = joined(found);
    for (const char* expected : {"Engine/Math/Vector3.h:1 includes Engine/Core/Object.h (Engine/Math sits below Engine/Core)",
                                 "Engine/Render/Camera.cpp:1 includes Corvex/Debug/Console.h (Engine may not include Corvex)",
                                 "Corvex/UI/Window.cpp:1 includes Scripts/User/User.h (Corvex may not include Scripts)",
                                 "Scripts/UI/Panel.cpp:1 includes App/GameHost.h (Scripts may not include App)",
                                 "Engine/Odd/Thing.cpp:1 includes Engine/Core/Object.h (Engine/Odd has no place in the folder order)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    fs::remove_all(root);
}
