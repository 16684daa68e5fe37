/*
 * Runs single gtest tests in fresh copies of the current test program and collects their exit
 * statuses. The pids from spawnHelperTest, -1 for a failed start included, go to waitHelpers,
 * which reaps the started ones.
 */
#include "tests/support/HelperProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace TestSupport {

int spawnHelperTest(const std::string& testName, const std::map<std::string, std::string>& env) {
    char self[4096];
    // readlink writes no terminator, so one byte is kept back for it.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) return -1;
    self[n] = '\0';
    // The last flag lets a helper be a DISABLED_ test, which ordinary runs pass over.
    std::vector<std::string> args{self, "--gtest_filter=" + testName, "--gtest_also_run_disabled_tests"};
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Names given in env replace inherited ones. GTEST_OUTPUT is dropped so a helper doesn't
        // write to the parent's report file.
        if (!env.count(name) && name != "GTEST_OUTPUT") vars.push_back(entry);
    }
    for (const auto& [k, v] : env) vars.push_back(k + "=" + v);
    // These pointers refer into args and vars, which must not change before the spawn.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, self, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

bool waitHelpers(const std::vector<int>& pids, double timeoutSeconds, std::string& report) {
    bool allOk = true;
    // One deadline for the whole list: with 10 seconds, a first helper that takes 8 leaves 2 for
    // the next.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (int pid : pids) {
        if (pid <= 0) {
            allOk = false;
            report += "a helper did not start; ";
            continue;
        }
        int status = 0;
        bool ended = false;
        while (!ended) {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                ended = true;
            } else if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                report += "helper " + std::to_string(pid) + " timed out; ";
                allOk = false;
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        // A killed helper has ended still false, so it isn't reported a second time as failed.
        if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            report += "helper " + std::to_string(pid) + " failed; ";
            allOk = false;
        }
    }
    return allOk;
}

}  // namespace TestSupport
