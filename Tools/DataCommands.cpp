// pack / unpack / validate: the game's data tables between their plain JSON under Content/Data and the
// encrypted assets of the resource folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Corvex/AES/AES.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/TableValidator.h"
#include "Tools/ArtCheck.h"
#include "Tools/TemplateCheck.h"
#include "Tools/ToolCommand.h"
#include "Tools/TutorialTagCheck.h"

namespace fs = std::filesystem;

namespace {

const char* kDefaultSource = "Content/Data";

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes to a sibling file first (a.txt goes through a.txt.tmp) and renames it over the target, so
// a write that fails halfway leaves the old file at path as it was.
bool writeFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    // A failure here is not tested on its own: without the folder the temporary file cannot be
    // opened, and that returns false below.
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing by hand brings a late write error, such as a full disk, to light here; the
        // destructor would close the stream without telling anyone.
        if (!out.flush()) return false;
    }
    // The block above has closed the stream by now, which Windows needs before it lets a file be
    // renamed.
    fs::rename(temp, path, ec);
    return !ec;
}

// --keys, else TIDECREST_KEYS, else Settings/CipherKey.json beside the source folder, else the game's own.
std::string keyFile(const ToolArgs& args, const fs::path& source) {
    // The first match wins. A path from --keys or from the environment is returned without a look
    // at the disk, so a wrong one ends in the error of readKeys and does not fall through to a
    // different key pair.
    if (auto named = args.option("keys")) return *named;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(std::string(GameCipherKey::kEnvironment).c_str()); env && *env) return env;
    // For the source Content/Data this is Content/Settings/CipherKey.json, because parent_path
    // drops the last folder.
    fs::path beside = source.parent_path() / "Settings" / "CipherKey.json";
    if (fs::exists(beside)) return beside.string();
    if (fs::exists("Content/Settings/CipherKey.json")) return "Content/Settings/CipherKey.json";
    return GameCipherKey::keyFilePath();
}

// Log lines raised during the read go to the capture, and the user gets one message with the path.
// The empty result means different things to the callers: pack and unpack stop on it, while
// validate notes a problem and goes on.
std::optional<CipherKeyPair> readKeys(const std::string& path, ToolIo& io, const char* verb) {
    Engine::LogCapture quiet;
    auto keys = GameCipherKey::readFile(path);
    if (!keys) io.err << "tidecrest-data " << verb << ": no valid key pair in " << path << "\n";
    return keys;
}

// complete is the result of loadEach and decides whether validate runs the checks across tables;
// pack goes by problems alone.
struct LoadReport {
    std::vector<std::string> problems;
    bool complete = false;
};

// Every table of the plain source folder with its row class; parse errors and failed loads are listed.
LoadReport loadSource(const fs::path& source, GameTableManager& manager) {
    LoadReport report;
    // The loader is set on the class, not on the manager, so it must be in place before loadEach
    // and is taken out again right after it. It gets paths without an extension: "Table/X" is read
    // from Table/X.json under the source, which the lambda holds as its own copy.
    Corvex::TableSource::setLoader([source](const std::string& path) {
        return readFile(source / (path + ".json"));
    });
    // The capture has to exist before the load starts, since the loop below reads the errors of
    // the load from it.
    Engine::LogCapture log;
    std::vector<std::string> thrown;
    // Each failure is kept twice: with the table's name for the report, and bare in thrown so that
    // it can be found again inside the log lines.
    report.complete = manager.loadEach({}, [&](const GameTableManager::TableInfo& info, const std::string& what) {
        report.problems.push_back(std::string(info.name) + "Table: " + what);
        thrown.push_back(what);
    });
    Corvex::TableSource::setLoader(nullptr);
    // Error lines of the loads, but not the assertion lines that repeat a failure already listed.
    for (const auto& entry : log.entries()) {
        if (entry.type != Engine::LogType::Error && entry.type != Engine::LogType::Exception) continue;
        bool repeated = false;
        // A substring search, because a log line can wrap the message in more text: after a
        // failure "bad id", an entry "Assertion failed: bad id" is dropped, while an error with
        // other words is added to the report.
        for (const auto& what : thrown) repeated = repeated || entry.text.find(what) != std::string::npos;
        if (!repeated) report.problems.push_back(entry.text);
    }
    return report;
}

// The JSON files under SRC/Table that are none of the game tables (the string table); each must be an array.
bool otherTables(const fs::path& source, std::vector<fs::path>& files, std::vector<std::string>& problems) {
    // Holds full file names, such as XTable.json for a table named X, to match what filename()
    // gives in the loop.
    std::set<std::string> known;
    for (const auto& info : GameTableManager::tables()) known.insert(std::string(info.name) + "Table.json");
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries here instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(source / "Table", ec)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".json" || known.count(path.filename().string())) continue;
        Engine::Json::Value json;
        auto text = readFile(path);
        if (!text || !Engine::Json::parse(*text, json) || !json.is_array())
            problems.push_back(path.filename().string() + ": not a JSON array");
        else
            files.push_back(path);
    }
    // Directory order is unspecified; sorting makes the packing order the same from run to run.
    std::sort(files.begin(), files.end());
    // Judges the whole list, not just what was added here, so the caller has to pass in an empty
    // one. runPack does: it has already returned if loadSource reported anything.
    return problems.empty();
}

// The data folder; "Content" (a folder holding Data/Table) names its Data folder.
fs::path sourceArg(const ToolArgs& args, size_t index) {
    const auto& words = args.positionals();
    fs::path source = words.size() > index ? fs::path(words[index]) : fs::path(kDefaultSource);
    // Data is tried only when the folder has no Table of its own, so "Content" becomes
    // "Content/Data". A path with neither comes back unchanged, for the caller to report under the
    // name the user gave.
    if (!fs::is_directory(source / "Table") && fs::is_directory(source / "Data" / "Table")) source /= "Data";
    return source;
}

// Gathers the findings of all the checks into one list before it reports, so a single run shows
// everything there is to mend. Only a source without a Table folder ends it early, as nothing
// could be checked then. Warnings go to standard output and do not touch the exit code; an entry
// in problems makes it 1.
int runValidate(const ToolArgs& args, ToolIo& io) {
    fs::path source = sourceArg(args, 0);
    if (!fs::is_directory(source / "Table")) {
        io.err << "tidecrest-data validate: " << (source / "Table").string() << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> problems;
    // The keys are not used for anything else here, as the source tables are plain. readKeys has
    // already printed the path, so the entry need not repeat it.
    if (!readKeys(keyFile(args, source), io, "validate")) problems.push_back("the key file holds no valid key pair");
    GameTableManager manager;
    LoadReport report = loadSource(source, manager);
    problems.insert(problems.end(), report.problems.begin(), report.problems.end());
    // References between tables can only be judged when the tables are there; after a failed load,
    // rows pointing into the absent table would be reported as well and bury the real cause.
    if (report.complete)
        for (const auto& problem : TableValidator::validate(manager, [&source](const std::string& path) {
                 return readFile(source / (path + ".json"));
             }))
            problems.push_back(problem.toString());
    fs::path templates = templatesFolder(source, args.option("templates"));
    TemplateCheck check = checkTemplates(source, templates);
    // Only a folder the user named has to exist. Without --templates a missing one is accepted,
    // and the closing line then leaves out the templates.
    if (args.option("templates") && !check.found) problems.push_back(templates.string() + ": no templates folder");
    problems.insert(problems.end(), check.errors.begin(), check.errors.end());
    // Screens and actors that later work builds: listed, not failed.
    for (const auto& m : check.missing) io.out << "warning: missing template " << m << "\n";
    // Every step's target: a tag nobody carries locks the tutorial at that step.
    TutorialTagReport tags = TutorialTagCheck::check(source, templates);
    for (const auto& c : tags.carried) io.out << "tutorial target " << c << "\n";
    for (const auto& w : tags.warnings) io.out << "warning: " << w << "\n";
    problems.insert(problems.end(), tags.errors.begin(), tags.errors.end());
    for (const auto& problem : ArtCheck::missingPictures(source)) problems.push_back(problem);
    if (!problems.empty()) {
        io.err << "tidecrest-data validate: " << problems.size() << " problem(s) in " << source.string() << "\n";
        for (const auto& p : problems) io.err << "  " << p << "\n";
        return 1;
    }
    io.out << "tidecrest-data validate: " << GameTableManager::tables().size() << " tables in " << source.string()
           << " are consistent";
    if (check.found)
        io.out << "; " << check.loaded << " templates in " << templates.string() << " load, " << check.missing.size()
               << " named template(s) missing";
    io.out << "\n";
    return 0;
}

// Keys, tables, other arrays and templates are all read and checked before the first write, so bad
// input leaves OUT as it was. From the first write on, a failure ends the run with 1 and the files
// already written stay. Keep new checks above the writing loops.
int runPack(const ToolArgs& args, ToolIo& io) {
    fs::path source = sourceArg(args, 0);
    fs::path out = args.positionals().size() > 1 ? fs::path(args.positionals()[1]) : fs::path(Engine::Paths::resourceDir());
    auto keys = readKeys(keyFile(args, source), io, "pack");
    if (!keys) return 1;
    // Nothing is written unless every table reads with its row class.
    GameTableManager manager;
    LoadReport report = loadSource(source, manager);
    if (!report.problems.empty()) {
        io.err << "tidecrest-data pack: the tables in " << source.string() << " do not read:\n";
        for (const auto& p : report.problems) io.err << "  " << p << "\n";
        return 1;
    }
    std::vector<fs::path> others;
    // report.problems is reused as the output list; it is empty at this point because of the
    // return above.
    if (!otherTables(source, others, report.problems)) {
        io.err << "tidecrest-data pack: the tables in " << source.string() << " do not read:\n";
        for (const auto& p : report.problems) io.err << "  " << p << "\n";
        return 1;
    }
    // Templates travel as they are, once every one of them loads.
    fs::path templates = templatesFolder(source, args.option("templates"));
    TemplateCheck check = checkTemplates(source, templates);
    if (args.option("templates") && !check.found) check.errors.push_back(templates.string() + ": no templates folder");
    if (!check.errors.empty()) {
        io.err << "tidecrest-data pack: the templates in " << templates.string() << " do not load:\n";
        for (const auto& p : check.errors) io.err << "  " << p << "\n";
        return 1;
    }
    int written = 0;
    for (const auto& info : GameTableManager::tables()) {
        std::string asset = GameTableManager::assetPath(info.name);
        auto text = readFile(source / "Table" / (std::string(info.name) + "Table.json"));
        // An unreadable file and an encoding without a result both end as an empty string, so the
        // one test below catches either before the target is replaced. Note that the iv is passed
        // before the key, as it is to Decode in runUnpack.
        std::string cipher = text ? Corvex::AES::Encode(*text, keys->iv, keys->key) : std::string();
        fs::path target = out / (asset + ".txt");
        if (cipher.empty() || !writeFile(target, cipher)) {
            io.err << "tidecrest-data pack: cannot write " << target.string() << "\n";
            return 1;
        }
        ++written;
    }
    // The string table and any other array under Table/ travel with the same pair.
    for (const auto& file : others) {
        auto text = readFile(file);
        std::string cipher = text ? Corvex::AES::Encode(*text, keys->iv, keys->key) : std::string();
        // stem() drops the extension: Names.json becomes Table/Names.txt under OUT.
        fs::path target = out / "Table" / (file.stem().string() + ".txt");
        if (cipher.empty() || !writeFile(target, cipher)) {
            io.err << "tidecrest-data pack: cannot write " << target.string() << "\n";
            return 1;
        }
    }
    // A template deleted from the source goes from the resource folder too (the game reads every file there).
    std::set<fs::path> keep(check.files.begin(), check.files.end());
    std::error_code ec;
    // On a first pack there is no such folder, and the step is skipped. Files with an extension
    // other than .json are left alone.
    if (fs::is_directory(out / "Templates", ec))
        for (const auto& entry : fs::recursive_directory_iterator(out / "Templates", ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json" &&
                !keep.count(fs::relative(entry.path(), out / "Templates")))
                fs::remove(entry.path(), ec);
    // Templates are copied as plain text under the same relative path; writeFile makes the
    // subfolders they need.
    for (const auto& rel : check.files) {
        auto text = readFile(templates / rel);
        fs::path target = out / "Templates" / rel;
        if (!text || !writeFile(target, *text)) {
            io.err << "tidecrest-data pack: cannot write " << target.string() << "\n";
            return 1;
        }
    }
    io.out << "tidecrest-data pack: " << written << " tables";
    if (!others.empty()) io.out << " and " << others.size() << " other asset(s)";
    if (!check.files.empty()) io.out << ", " << check.files.size() << " templates";
    io.out << " -> " << (out / "Table").string() << "\n";
    return 0;
}

// Standard output carries nothing but the decrypted text, so it can be redirected into a file; the
// messages go to the error stream.
int runUnpack(const ToolArgs& args, ToolIo& io) {
    if (args.positionals().empty()) {
        io.err << "tidecrest-data unpack: name the asset file to read\n";
        return 1;
    }
    fs::path file = args.positionals()[0];
    auto text = readFile(file);
    if (!text) {
        io.err << "tidecrest-data unpack: cannot read " << file.string() << "\n";
        return 1;
    }
    // An asset path says nothing about the source folder, so the key lookup starts from the
    // default one.
    auto keys = readKeys(keyFile(args, fs::path(kDefaultSource)), io, "unpack");
    if (!keys) return 1;
    std::string plain = Corvex::AES::Decode(*text, keys->iv, keys->key);
    // An empty result is the sign of a failed decryption. It cannot be confused with an asset of
    // pack's, which refuses to write an empty cipher.
    if (plain.empty()) {
        io.err << "tidecrest-data unpack: " << file.string() << " does not decrypt with the key pair\n";
        return 1;
    }
    io.out << plain;
    // Ends the output with a line break without doubling one the text already has. back() needs a
    // non-empty string, which the test above ensures.
    if (plain.back() != '\n') io.out << "\n";
    return 0;
}

const ToolCommandRegistration kPack{
    "pack",
    "[SRC] [OUT] [--keys FILE] [--templates DIR]   plain tables of SRC (Content/Data) -> encrypted assets under "
    "OUT/Table; the templates (Content/Templates), checked, -> OUT/Templates",
    {"keys", "templates"}, &runPack};
const ToolCommandRegistration kUnpack{"unpack", "FILE [--keys FILE]   print one table asset's plain JSON", {"keys"},
                                      &runUnpack};
const ToolCommandRegistration kValidate{
    "validate",
    "[SRC] [--keys FILE] [--templates DIR]   every table of SRC (Content/Data) reads and its references hold; every "
    "template loads; template paths named by code and tables without a file are listed; every tutorial target tag "
    "is carried",
    {"keys", "templates"}, &runValidate};

}  // namespace
