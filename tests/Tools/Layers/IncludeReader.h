#pragma once
// The include lines of a source file, as the layer checks read them: `#  include "X"` or `<X>` with any
// spaces, found by plain parsing (no regex library in the checkers). Conditional includes count too.
#include <filesystem>
#include <string>
#include <vector>

namespace IncludeReader {

struct Include {
    int line = 0;        // 1-based
    std::string target;  // what is between the quotes or the angle brackets
    bool quoted = false;  // "X" rather than <X>
};

// Every include of `file` in order; nothing for a file that cannot be read.
std::vector<Include> includesOf(const std::filesystem::path& file);

}  // namespace IncludeReader
