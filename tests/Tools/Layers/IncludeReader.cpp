/*
 * Reads a source file one line at a time and gathers its include directives in order, dropping a
 * line at the first piece that doesn't fit.
 */
#include "tests/Tools/Layers/IncludeReader.h"

#include <fstream>

namespace IncludeReader {

std::vector<Include> includesOf(const std::filesystem::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before any skip, so blank and ordinary lines keep later numbers right.
        ++number;
        size_t at = text.find_first_not_of(" \t");
        if (at == std::string::npos || text[at] != '#') continue;
        at = text.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || text.compare(at, 7, "include") != 0) continue;
        const size_t open = text.find_first_of("\"<", at + 7);
        if (open == std::string::npos) continue;
        const bool quoted = text[open] == '"';
        // The closing mark must match the opening one.
        const size_t close = text.find(quoted ? '"' : '>', open + 1);
        if (close == std::string::npos) continue;
        // For `#include <a/b.h>`, open is 9 and close 15, so 5 characters from 10 give a/b.h.
        out.push_back({number, text.substr(open + 1, close - open - 1), quoted});
    }
    return out;
}

}  // namespace IncludeReader
