#pragma once
// Dotted version comparison ("1.10" > "1.9", "1.2" == "1.2.0"), with "-beta<N>" builds before their release
// and ordered by N. Pieces that do not read as numbers count as 0.
#include <string_view>

class VersionHelper {
public:
    enum class VersionComparisonResult : int { Lesser = -1, Equal = 0, Greater = 1 };

    static VersionComparisonResult CompareVersions(std::string_view versionA, std::string_view versionB);
};
