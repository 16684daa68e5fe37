#pragma once
// Helpers shared by the test suites.
#include <string>

namespace TestSupport {
// A fresh, empty temporary folder for one test; removed by the caller or left for inspection.
std::string makeTempDir(const std::string& tag);
// The repository root (from TIDECREST_SOURCE_DIR, set by CTest).
std::string sourceDir();
// The build folder (from TIDECREST_BINARY_DIR, else the folder this build was configured in).
std::string binaryDir();
}  // namespace TestSupport
