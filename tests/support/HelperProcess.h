#pragma once
// Runs one test of the running test program in a separate process (a disabled test that only does its
// work when its environment asks for it), for tests that need several processes on one store.
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// Starts this test program with only `testName` ("Suite.DISABLED_Name") and `env` added to the
// environment. Returns the process id, or -1.
int spawnHelperTest(const std::string& testName, const std::map<std::string, std::string>& env);
// Waits for all of them, at most `timeoutSeconds` together; those still running then are killed.
// True when every one exited with status 0.
bool waitHelpers(const std::vector<int>& pids, double timeoutSeconds, std::string& report);

}  // namespace TestSupport
