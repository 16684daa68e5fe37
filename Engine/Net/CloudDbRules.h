#pragma once
// Rules a backend checks inside its own write (the SQLite transaction, the Redis script), so a client can
// only change what the rules let it change whatever it sends. A list rule guards the children of one path:
//   - at most `maxEntries` children;
//   - a write changes at most one child and removes none;
//   - the changed child's `ownerKey` is the writer's owner id: the digest of the secret the writer presents
//     (`ownerId`), so a client that only read an entry's owner id cannot write as that owner;
//   - another writer's child is taken over only when the list is full, only the one with the lowest
//     `scoreKey`, and only by a score not below it (no `scoreKey`: never).
// A season rule (one with `closeKey`) guards a season's data below its path: the close time at `closeKey`,
// the current list at `currentKey` (held to the list rule above) and the previous season's list at
// `previousKey`:
//   - the close time and the previous list change only together, by the rollover: once the season has
//     closed (the store's time at or past the close time), the previous list becomes exactly the current
//     one, the current list empty, and the close time a later time still to come;
//   - otherwise the previous list changes only by its entries' `flagKey` going from absent (or false) to
//     true, one entry at a time, written by that entry's owner.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Net/CloudDbTree.h"

namespace Engine {

struct CloudDbListRule {
    std::string path;
    int maxEntries = 0;
    std::string ownerKey;
    std::string scoreKey;
    // A season rule's parts (paths below `path`); all empty for a plain list rule.
    std::string closeKey;
    std::string currentKey;
    std::string previousKey;
    std::string flagKey;

    bool isSeason() const { return !closeKey.empty(); }
    // The season parts as the stores keep them: "close\tcurrent\tprevious\tflag", empty for a list rule.
    std::string seasonText() const;
    bool setSeasonText(const std::string& text);
    bool operator==(const CloudDbListRule&) const = default;

    // From {"path", "maxEntries", "ownerKey", "scoreKey"} and, for a season rule, "closeKey", "currentKey",
    // "previousKey" and "flagKey"; false with a reason for a bad rule.
    static bool fromJson(const nlohmann::json& json, CloudDbListRule& out, std::string& error);
};

class CloudDbRules {
public:
    // Empty when the change of the rule's children from `before` to `after` (leaves relative to the rule's
    // path) is allowed for `writer`; otherwise why it is refused.
    // `secret` is what the writer presents; the rule compares its digest with the entry.
    static std::string check(const CloudDbListRule& rule, const CloudDbLeaves& before, const CloudDbLeaves& after,
                             const std::string& secret);

    // The same for any rule: a season rule also needs the store's time `nowMs`.
    static std::string checkRule(const CloudDbListRule& rule, const CloudDbLeaves& before, const CloudDbLeaves& after,
                                 const std::string& secret, long long nowMs);

    // The owner id a secret stands for: its SHA-1 in lowercase hex (the Redis script computes the same with
    // redis.sha1hex); empty for an empty secret.
    static std::string ownerId(const std::string& secret);
    // SHA-1 of the text in lowercase hex (what redis.sha1hex answers).
    static std::string sha1Hex(const std::string& text);

    // The leaves under `rulePath` once `written` (relative to `writePath`) replaces what was at `writePath`;
    // `beforeRule` holds the leaves under `rulePath` now. Only for paths where one is at or below the other.
    static CloudDbLeaves afterWrite(const std::string& rulePath, const CloudDbLeaves& beforeRule,
                                    const std::string& writePath, const CloudDbLeaves& written);
    // Whether a write at `writePath` can touch the children of `rulePath`.
    static bool touches(const std::string& rulePath, const std::string& writePath);
};

}  // namespace Engine
