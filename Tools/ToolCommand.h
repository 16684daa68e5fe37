#pragma once
// The verbs of tidecrest-data. Each verb lives in its own .cpp file and registers itself with a static
// ToolCommandRegistration; main.cpp only dispatches:
//
//     int runPack(const ToolArgs& args, ToolIo& io) { ... return 0; }
//     const ToolCommandRegistration kPack{"pack", "--out DIR   pack the content into DIR", {"out"}, &runPack};
//
// Options are "--name value" or "--name=value"; names listed in valueOptions take a value, any other
// "--name" is a flag. "--data-dir DIR", anywhere on the line, sets the data folder for every verb.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ToolIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

class ToolArgs {
public:
    // Parses the words after the verb; false with `error` set on a value option without a value.
    bool parse(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions, std::string& error);

    std::optional<std::string> option(std::string_view name) const;
    std::string option(std::string_view name, std::string_view fallback) const;
    bool flag(std::string_view name) const;
    const std::vector<std::string>& positionals() const { return m_positionals; }

private:
    std::map<std::string, std::string, std::less<>> m_options;
    std::vector<std::string> m_flags;
    std::vector<std::string> m_positionals;
};

struct ToolCommand {
    using Handler = std::function<int(const ToolArgs&, ToolIo&)>;
    std::string name;
    std::string usage;
    std::vector<std::string> valueOptions;
    Handler run;
};

class ToolCommands {
public:
    static void add(ToolCommand command);
    static const ToolCommand* find(std::string_view name);
    static std::vector<const ToolCommand*> all();  // by name

    // The whole command line: returns the exit status. No verb, "help" or "--help" lists the verbs.
    static int dispatch(int argc, const char* const* argv, ToolIo& io);
};

struct ToolCommandRegistration {
    ToolCommandRegistration(std::string name, std::string usage, std::vector<std::string> valueOptions,
                            ToolCommand::Handler run);
};
