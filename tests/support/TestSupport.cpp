/*
 * Gives tests their scratch folders and the source and build paths.
 */
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <random>

namespace TestSupport {

std::string makeTempDir(const std::string& tag) {
    namespace fs = std::filesystem;
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("tidecrest-" + tag + "-" + std::to_string(rd()));
        std::error_code ec;
        // True only when the folder was newly made, so a name already taken leads to another
        // random number.
        if (fs::create_directories(p, ec)) return p.string();
    }
    return (fs::temp_directory_path() / ("tidecrest-" + tag)).string();
}

std::string sourceDir() {
    const char* v = std::getenv("TIDECREST_SOURCE_DIR");
    // A variable set to an empty string counts as unset.
    return v && *v ? v : TIDECREST_TEST_SOURCE_DIR;
}

std::string binaryDir() {
    const char* v = std::getenv("TIDECREST_BINARY_DIR");
    return v && *v ? v : TIDECREST_TEST_BINARY_DIR;
}

}  // namespace TestSupport
