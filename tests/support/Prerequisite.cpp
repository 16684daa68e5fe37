/*
 * Reads the CI variable afresh on each call; unset counts as no.
 */
#include "tests/support/Prerequisite.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace TestSupport {

bool runsUnderCI() {
    const char* v = std::getenv("CI");
    if (!v) return false;
    std::string s(v);
    // The unsigned char parameter keeps negative values from tolower, which is undefined for them.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == "true" || s == "1";
}

}  // namespace TestSupport
