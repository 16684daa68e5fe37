// Record, row and settings headers are included all over the game; they declare their fields with
// Engine/Codec/JsonFields.h and leave the JSON library to the few .cpp files that read and write them. The
// components declare their template fields with Engine/Resources/TemplateType.h, whose values are read in
// TemplateType.cpp. This follows every such header's includes and fails with the chain that reaches the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/Tools/Layers/IncludeReader.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Folders whose headers must stay clear of the JSON library, and the readers among them that may not.
const std::vector<std::string> kFolders = {"Scripts/DataSerialize", "Scripts/Table", "Scripts/Settings", "Corvex/Table"};
const std::set<std::string> kReaders = {"Corvex/Table/TableRead.h", "Scripts/Settings/SettingsAssetLoad.h",
                                        "Scripts/Settings/SettingsJson.h", "Engine/Resources/TemplateJson.h"};
const std::set<std::string> kLibrary = {"nlohmann/json.hpp", "nlohmann/json_fwd.hpp", "Engine/Codec/Json.h"};

// The include targets of one file, quoted or angled.
std::vector<std::string> targetsOf(const fs::path& file) {
    std::vector<std::string> out;
    for (const IncludeReader::Include& inc : IncludeReader::includesOf(file)) out.push_back(inc.target);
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
        if (it == m_includes.end()) it = m_includes.emplace(file, targetsOf(m_root / file)).first;
        return it->second;
    }

public:
    // A project file: from the root, else beside the including file; "" for a system or library header.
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

// The header that declares template fields, and the folders searched for the files that declare them.
const std::string kFieldsHeader = "Engine/Resources/TemplateType.h";
const std::vector<std::string> kSourceTops = {"Engine", "Corvex", "Scripts", "Kesh", "CrossApp", "Content"};

// The fields header and every project header that a file declaring template fields includes (the component
// headers), each that reaches the library with its chain. A library header or a reader a file names itself
// is that file's own business.
std::vector<std::string> componentOffenders(const fs::path& root) {
    Reach reach(root);
    std::set<std::string> headers = {kFieldsHeader};
    for (const std::string& top : kSourceTops) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const auto includes = IncludeReader::includesOf(entry.path());
            const bool declaresFields = std::any_of(includes.begin(), includes.end(), [](const auto& inc) {
                return inc.quoted && inc.target == kFieldsHeader;
            });
            if (!declaresFields) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (const IncludeReader::Include& inc : includes) {
                if (!inc.quoted) continue;
                const std::string local = reach.resolve(file, inc.target);
                if (!local.empty() && fs::path(local).extension() == ".h") headers.insert(local);
            }
        }
    }
    std::vector<std::string> out;
    for (const std::string& header : headers) {
        if (kLibrary.count(header) || kReaders.count(header)) continue;
        if (std::string found = reach.chain(header); !found.empty()) out.push_back(found);
    }
    return out;
}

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

TEST(JsonReachTest, TheTemplateFieldsHeaderAndTheComponentHeadersStayClearOfTheJsonLibrary) {
    const auto found = componentOffenders(TestSupport::sourceDir());
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The component check on a small tree: the fields header itself, a component's own header, a header a
// component reaches beside itself, a file that does not declare fields, and a component .cpp that reads JSON
// on its own.
TEST(JsonReachTest, AComponentHeaderReachingTheLibraryIsCaughtWithItsChain) {
    const fs::path root = TestSupport::makeTempDir("jsonreach-components");
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("Engine/Codec/Json.h", "#include <nlohmann/json.hpp>\n");
    write("Engine/Resources/TemplateValue.h", "#include <string>\n");
    write("Engine/Resources/TemplateType.h", "#include \"Engine/Resources/TemplateValue.h\"\n");
    write("Engine/Resources/TemplateJson.h", "#include <nlohmann/json.hpp>\n#include \"Engine/Resources/TemplateType.h\"\n");
    write("Engine/Resources/TemplateType.cpp", "#include \"Engine/Resources/TemplateType.h\"\n"
                                               "#include \"Engine/Resources/TemplateJson.h\"\n");  // the reader
    write("Scripts/UI/UIShop.h", "#include \"Scripts/Net/Packet.h\"\n");
    write("Scripts/Net/Packet.h", "#pragma once\n#include <nlohmann/json_fwd.hpp>\n");
    write("Scripts/UI/UIShop.cpp", "#include \"Scripts/UI/UIShop.h\"\n#include \"Engine/Resources/TemplateType.h\"\n");
    write("Scripts/UI/UIBag.h", "#include <vector>\n");
    write("Scripts/UI/UIBag.cpp", "#include \"UIBag.h\"\n#include \"Near.h\"\n#include \"Engine/Codec/Json.h\"\n"
                                  "#include \"Engine/Resources/TemplateType.h\"\n");
    write("Scripts/UI/Near.h", "#include \"../../Engine/Codec/Json.h\"\n");
    write("Scripts/Net/Client.h", "#include \"Engine/Codec/Json.h\"\n");      // no fields declared beside it
    write("Scripts/Net/Client.cpp", "#include \"Scripts/Net/Client.h\"\n");
    EXPECT_EQ(joined(componentOffenders(root)),
              "Scripts/UI/Near.h -> Engine/Codec/Json.h -> nlohmann/json.hpp\n"
              "Scripts/UI/UIShop.h -> Scripts/Net/Packet.h -> nlohmann/json_fwd.hpp\n");
    // The fields header taking the library back through one of its own includes is caught too.
    write("Engine/Resources/TemplateValue.h", "#include <nlohmann/json.hpp>\n");
    EXPECT_EQ(joined(componentOffenders(root)),
              "Engine/Resources/TemplateType.h -> Engine/Resources/TemplateValue.h -> nlohmann/json.hpp\n"
              "Scripts/UI/Near.h -> Engine/Codec/Json.h -> nlohmann/json.hpp\n"
              "Scripts/UI/UIShop.h -> Scripts/Net/Packet.h -> nlohmann/json_fwd.hpp\n");
    fs::remove_all(root);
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
