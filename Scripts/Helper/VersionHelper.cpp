/*
 * Compares two versions by splitting each into a dotted part and an optional beta number.
 * Identical texts end early, equal dotted parts are decided by beta, and all else goes piece by
 * piece.
 */
#include "Scripts/Helper/VersionHelper.h"

#include <optional>
#include <string>
#include <vector>

#include "Engine/Time/NumberText.h"

namespace {
constexpr std::string_view kBeta = "-beta";

// The view points into the caller's text, so a Parsed must not outlive it. An absent beta means a
// release, which differs from beta 0.
struct Parsed {
    std::string_view version;
    std::optional<int> beta;
};

int numberOr0(std::string_view text) { return Engine::NumberText::parseInt32(text).value_or(0); }

Parsed parse(std::string_view text) {
    const size_t at = text.find(kBeta);
    if (at == std::string_view::npos) return {text, std::nullopt};
    // The beta number is what follows the first "-beta" up to the next one, if any.
    std::string_view after = text.substr(at + kBeta.size());
    // With no second marker find gives npos and substr keeps everything; "1.2-beta3-beta4" yields
    // 3.
    after = after.substr(0, after.find(kBeta));
    return {text.substr(0, at), numberOr0(after)};
}

// The result has at least one piece: an empty text gives {0}, and "1..2" gives 1, 0, 2.
std::vector<int> pieces(std::string_view version) {
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        out.push_back(numberOr0(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}
}  // namespace

VersionHelper::VersionComparisonResult VersionHelper::CompareVersions(std::string_view versionA,
                                                                      std::string_view versionB) {
    using R = VersionComparisonResult;
    if (versionA == versionB) return R::Equal;
    const Parsed a = parse(versionA);
    const Parsed b = parse(versionB);
    if (a.version == b.version) {
        if (a.beta && !b.beta) return R::Lesser;
        if (!a.beta && b.beta) return R::Greater;
        if (a.beta && b.beta && *a.beta != *b.beta) return *a.beta < *b.beta ? R::Lesser : R::Greater;
    }
    const std::vector<int> pa = pieces(a.version);
    const std::vector<int> pb = pieces(b.version);
    // The shorter list is padded with zeros: "1.2" against "1.2.1" compares 0 with 1 at the third
    // piece and gives Lesser.
    for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
        const int x = i < pa.size() ? pa[i] : 0;
        const int y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x < y ? R::Lesser : R::Greater;
    }
    return R::Equal;
}
