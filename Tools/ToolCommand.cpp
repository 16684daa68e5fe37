/*
 * Keeps the table of commands and turns a command line into a call of one of them. Registrations
 * fill the table through ToolCommands::add before dispatch looks a verb up. dispatch takes the
 * data folder option out of the line, finds the verb, has ToolArgs sort the remaining words into
 * options, flags and positionals, and hands them to the command's handler. Usage mistakes end with
 * status 2 and help with 0; otherwise the handler's own result is the status.
 */
#include "Tools/ToolCommand.h"

#include <algorithm>
#include <ostream>

#include "Engine/Core/Paths.h"

namespace {
// Built on first use, so registrations from any file's static initialisers find it ready.
std::map<std::string, ToolCommand, std::less<>>& registry() {
    // std::less<> lets find() look up a string_view without building a string first.
    static std::map<std::string, ToolCommand, std::less<>> commands;
    return commands;
}

void printUsage(std::ostream& out) {
    out << "usage: tidecrest-data [--data-dir DIR] <command> [options]\n\ncommands:\n";
    for (const ToolCommand* command : ToolCommands::all()) out << "  " << command->name << " " << command->usage << "\n";
}
}  // namespace

bool ToolArgs::parse(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions, std::string& error) {
    auto takesValue = [&](std::string_view name) {
        return std::find(valueOptions.begin(), valueOptions.end(), name) != valueOptions.end();
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "--" and single-dash words such as "-h" count as positionals.
        if (word.size() <= 2 || word.compare(0, 2, "--") != 0) {
            m_positionals.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        size_t eq = name.find('=');
        if (eq != std::string::npos) {
            // The split is at the first '=', so "--out=a=b" sets out to "a=b". This form is
            // accepted for names outside valueOptions too, and a repeated option keeps its last
            // value.
            m_options[name.substr(0, eq)] = name.substr(eq + 1);
        } else if (takesValue(name)) {
            if (i + 1 >= words.size()) {
                error = "option --" + name + " needs a value";
                return false;
            }
            // The next word is taken whatever it looks like: "--out --help" sets out to "--help"
            // and raises no help flag.
            m_options[name] = words[++i];
        } else {
            m_flags.push_back(name);
        }
    }
    return true;
}

std::optional<std::string> ToolArgs::option(std::string_view name) const {
    auto it = m_options.find(name);
    if (it == m_options.end()) return std::nullopt;
    return it->second;
}

// The fallback stands in for an absent option; one given as "--name=" stays an empty string.
std::string ToolArgs::option(std::string_view name, std::string_view fallback) const {
    auto value = option(name);
    return value ? *value : std::string(fallback);
}

bool ToolArgs::flag(std::string_view name) const {
    return std::find(m_flags.begin(), m_flags.end(), name) != m_flags.end();
}

void ToolCommands::add(ToolCommand command) {
    std::string name = command.name;
    // A second command with the same name replaces the first.
    registry()[name] = std::move(command);
}

const ToolCommand* ToolCommands::find(std::string_view name) {
    auto it = registry().find(name);
    // Map nodes do not move when others are inserted, so this pointer outlasts later
    // registrations.
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<const ToolCommand*> ToolCommands::all() {
    std::vector<const ToolCommand*> out;
    for (const auto& [name, command] : registry()) out.push_back(&command);
    return out;
}

int ToolCommands::dispatch(int argc, const char* const* argv, ToolIo& io) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--data-dir" || word.rfind("--data-dir=", 0) == 0) {
            std::string dir;
            // "--data-dir" is 10 characters long, so a longer word has its '=' at index 10 and its
            // value from index 11.
            if (word.size() > 10) dir = word.substr(11);
            else if (i + 1 < argc) dir = argv[++i];
            else {
                io.err << "tidecrest-data: option --data-dir needs a value\n";
                return 2;
            }
            Engine::Paths::setDataDir(dir);
            continue;
        }
        words.push_back(std::move(word));
    }
    if (words.empty() || words[0] == "help" || words[0] == "--help" || words[0] == "-h") {
        // An empty command line is a mistake, so the list goes to err with status 2; help that was
        // asked for goes to out with status 0.
        printUsage(words.empty() ? io.err : io.out);
        return words.empty() ? 2 : 0;
    }
    const ToolCommand* command = find(words[0]);
    if (!command) {
        io.err << "tidecrest-data: unknown command \"" << words[0] << "\"\n";
        printUsage(io.err);
        return 2;
    }
    ToolArgs args;
    std::string error;
    if (!args.parse(std::vector<std::string>(words.begin() + 1, words.end()), command->valueOptions, error)) {
        io.err << "tidecrest-data " << command->name << ": " << error << "\nusage: tidecrest-data " << command->name << " "
               << command->usage << "\n";
        return 2;
    }
    // Tested after parsing, so a value option left without its value is reported before help is
    // shown.
    if (args.flag("help")) {
        io.out << "usage: tidecrest-data " << command->name << " " << command->usage << "\n";
        return 0;
    }
    return command->run(args, io);
}

ToolCommandRegistration::ToolCommandRegistration(std::string name, std::string usage, std::vector<std::string> valueOptions,
                                                 ToolCommand::Handler run) {
    ToolCommands::add({std::move(name), std::move(usage), std::move(valueOptions), std::move(run)});
}
