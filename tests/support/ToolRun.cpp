/*
 * Runs a command-line tool to its end and returns its exit status with all it wrote. Its streams
 * go through files in workDir, not pipes, so a tool with much output cannot block while the caller
 * waits.
 */
#include "tests/support/ToolRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace TestSupport {

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

ToolRun runTool(const std::string& tool, std::vector<std::string> args, const std::string& workDir,
                const std::optional<std::string>& input) {
    std::string inPath = "/dev/null", outPath = workDir + "/out", errPath = workDir + "/err";
    if (input) {
        inPath = workDir + "/in";
        // The temporary stream closes at the end of this statement, so the input is on file before
        // the tool starts.
        std::ofstream(inPath, std::ios::binary | std::ios::trunc) << *input;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), tool);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolRun result;
    pid_t pid;
    // Unlike posix_spawnp this does not search PATH, so tool has to be a path.
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A tool ended by a signal has no exit code and gives -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

}  // namespace TestSupport
