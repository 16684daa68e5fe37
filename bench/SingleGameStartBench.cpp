// Cold start of the real game program to the single game's first idle frame: a first start (empty data
// folder) and a second start (the store holds the player), next to a bare process. The program quits on
// its first idle frame (TIDECREST_QUIT_AT_IDLE=1); no store page is reachable from the bench.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Paths.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string freshDir() {
    std::random_device rd;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("tidecrest-idle-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir.string();
}

int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string gameProgram() { return (fs::path(Engine::Paths::executableDir()).parent_path() / "tidecrest").string(); }

void BM_ColdStartToFirstIdleFrame(benchmark::State& state) {
    const bool second = state.range(0) == 1;
    const std::string program = gameProgram();
    if (!fs::exists(program)) {
        state.SkipWithError("tidecrest is not built");
        return;
    }
    setenv("TIDECREST_QUIT_AT_IDLE", "1", 1);
    setenv("TIDECREST_OFFLINE", "1", 1);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir();
        if (second && runProgram({program, "--headless", "--data-dir", dir}) != 0) state.SkipWithError("first start failed");
        state.ResumeTiming();
        if (runProgram({program, "--headless", "--data-dir", dir}) != 0) state.SkipWithError("start failed");
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    unsetenv("TIDECREST_QUIT_AT_IDLE");
    state.SetLabel(second ? "second start to idle" : "first start to idle");
}
BENCHMARK(BM_ColdStartToFirstIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
