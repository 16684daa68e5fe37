// Record, row and settings headers are included all over the game; they declare their fields with
// Engine/Codec/JsonFields.h and leave the JSON library to the few .cpp files that read and write them. This
// follows every header's includes and fails with the chain that reaches the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Folders whose headers must stay clear of the JSON library, and the readers among them that may not.
const std::vector<std::string> kFolders = {"Scripts/DataSerialize", "Scripts/Table", "Scripts/Settings", "Corvex/Table"};
const std::set<std::string> kReaders = {"Corvex/Table/TableRead.h", "Scripts/Settings/SettingsAssetLoad.h",
                                        "Scripts/Settings/SettingsJson.h"};
const std::set<std::string> kLibrary = {"nlohmann/json.hpp", "Engine/Codec/Json.h"};

// The include targets of one file, quoted or angled.
std::vector<std::string> includesOf(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        size_t at = text.find_first_not_of(" \t");
        if (at == std::string::npos || text[at] != '#') continue;
        at = text.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || text.compare(at, 7, "include") != 0) continue;
        const size_t open = text.find_first_of("\"<", at + 7);
        if (open == std::string::npos) continue;
        const size_t close = text.find(text[open] == '"' ? '"' : '>', open + 1);
        if (close == std::string::npos) continue;
        out.push_back(text.substr(open + 1, close - open - 1));
    }
    return out;
}

class Reach {
public:
    explicit Reach(fs::path root) : m_root(std::move(root)) {}

    // "a.h -> b.h -> nlohmann/json.hpp" when `file` (relative to the root) reaches the library, else "".
    std::string chain(const std::string& file) {
        std::set<std::string> seen;
        return search(file, seen);
    }

private:
    // Depth first; a file already looked at in this search (a circle, or a header reached twice) is skipped.
    std::string search(const std::string& file, std::set<std::string>& seen) {
        if (!seen.insert(file).second) return {};
        for (const std::string& target : includes(file)) {
            if (kLibrary.count(target)) return file + " -> " + target;
            const std::string local = resolve(file, target);
            if (local.empty()) continue;  // a system or library header
            if (std::string rest = search(local, seen); !rest.empty()) return file + " -> " + rest;
        }
        return {};
    }

    const std::vector<std::string>& includes(const std::string& file) {
        auto it = m_includes.find(file);
        if (it == m_includes.end()) it = m_includes.emplace(file, includesOf(m_root / file)).first;
        return it->second;
    }

    // A project file: from the root, else beside the including file.
    std::string resolve(const std::string& from, const std::string& target) const {
        for (const fs::path& candidate : {fs::path(target), fs::path(from).parent_path() / target}) {
            const fs::path normal = candidate.lexically_normal();
            if (fs::is_regular_file(m_root / normal)) return normal.generic_string();
        }
        return {};
    }

    fs::path m_root;
    std::map<std::string, std::vector<std::string>> m_includes;
};

// Every header under the folders that reaches the library, with its chain.
std::vector<std::string> offenders(const fs::path& root) {
    std::vector<std::string> out;
    Reach reach(root);
    for (const std::string& folder : kFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (kReaders.count(file)) continue;
            if (std::string found = reach.chain(file); !found.empty()) out.push_back(found);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

}  // namespace

TEST(JsonReachTest, RecordRowAndSettingsHeadersStayClearOfTheJsonLibrary) {
    const auto found = offenders(TestSupport::sourceDir());
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The checker itself: a header reaching the library through a neighbour, one through the codec, a reader
// that may, a circle, and clean headers.
TEST(JsonReachTest, EveryPathToTheLibraryIsCaughtWithItsChain) {
    const fs::path root = TestSupport::makeTempDir("jsonreach");
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("Engine/Codec/JsonFields.h", "#include <string>\n");
    write("Engine/Codec/Json.h", "#include <nlohmann/json.hpp>\n");
    write("Engine/Net/Wire.h", "#pragma once\n  #  include <nlohmann/json.hpp>\n");
    write("Scripts/Table/FishTable.h", "#include \"Corvex/Table/Table.h\"\n#include \"Local.h\"\n");
    write("Scripts/Table/Local.h", "#include \"../../Engine/Net/Wire.h\"\n");             // beside, then up
    write("Corvex/Table/Table.h", "#include \"Corvex/Table/TableRow.h\"\n");
    write("Corvex/Table/TableRow.h", "#include \"Engine/Codec/JsonFields.h\"\n#include \"Corvex/Table/Table.h\"\n");
    write("Corvex/Table/TableRead.h", "#include \"Engine/Codec/Json.h\"\n");              // a reader may
    write("Scripts/DataSerialize/Data/UserBoatData.h", "#include \"Engine/Codec/Json.h\"\n");
    write("Scripts/Settings/GameSettings.h", "#include \"Engine/Codec/JsonFields.h\"\n");
    const auto found = offenders(root);
    EXPECT_EQ(joined(found),
              "Scripts/DataSerialize/Data/UserBoatData.h -> Engine/Codec/Json.h\n"
              "Scripts/Table/FishTable.h -> Scripts/Table/Local.h -> Engine/Net/Wire.h -> nlohmann/json.hpp\n"
              "Scripts/Table/Local.h -> Engine/Net/Wire.h -> nlohmann/json.hpp\n");
    fs::remove_all(root);
}
