#pragma once
// How the cloud database keeps its JSON trees: every scalar is one leaf, stored under its full '/'-separated
// path as the scalar's JSON text. A read of a path gathers the leaves at and below it; a write replaces
// them. Lists are children "0", "1", ... and read back as arrays when their keys are exactly 0..n-1.
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Leaf path relative to the path they were read from ("" is the path itself) -> JSON text of the scalar.
using CloudDbLeaves = std::map<std::string, std::string>;

class CloudDbTree {
public:
    // The server-time placeholder: replaced by the server's milliseconds since 1970 when it is written.
    static nlohmann::json serverTimestamp();
    // The leaf text the placeholder is stored as until the backend replaces it.
    static const std::string& serverTimestampLeaf();

    // A path of non-empty segments without '.', '#', '$', '[', ']' or control characters; "" is the root.
    // Leading and trailing '/' are dropped. Answers false with a reason for anything else.
    static bool normalizePath(const std::string& path, std::string& out, std::string& error);
    // `child` below `parent` ("" parent: `child` itself).
    static std::string join(const std::string& parent, const std::string& child);
    // Whether `path` is `base` or below it.
    static bool isAtOrBelow(const std::string& path, const std::string& base);

    // The leaves of a value (null, {} and [] give none). False with a reason for a bad key.
    static bool flatten(const nlohmann::json& value, CloudDbLeaves& out, std::string& error);
    // The value of some leaves (none: null). False with a reason when a leaf is not JSON.
    static bool unflatten(const CloudDbLeaves& leaves, nlohmann::json& out, std::string& error);
    // Placeholder leaves get the server's time.
    static void resolveTimestamps(CloudDbLeaves& leaves, long long serverTimeMs);
};

}  // namespace Engine
