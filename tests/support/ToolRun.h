#pragma once
// Runs a built command-line tool as its own process and keeps what it printed.
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct ToolRun {
    int status = -1;  // the exit code; -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

// Runs tool with args; stdin reads input when given, else /dev/null. Output goes through files in workDir.
ToolRun runTool(const std::string& tool, std::vector<std::string> args, const std::string& workDir,
                const std::optional<std::string>& input = std::nullopt);

}  // namespace TestSupport
