/*
 * Turns JSON values into flat maps from path to JSON text and back, and supplies the path
 * arithmetic for them. flatten walks a value down to its scalars; resolveTimestamps can then put a
 * time in place of the markers; unflatten rebuilds the tree and restores lists. Nulls and empty
 * containers have no leaf, so they do not survive the round trip.
 */
#include "Engine/Net/CloudDbTree.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

bool validSegment(const std::string& segment, std::string& error) {
    if (segment.empty()) {
        error = "empty path segment";
        return false;
    }
    // Bytes are read as unsigned, so those of UTF-8 letters pass and are not taken for control
    // characters. A slash in an object key would split into two levels when read back.
    for (unsigned char c : segment) {
        if (c < 0x20 || c == 0x7f || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') {
            error = "path segment '" + segment + "' holds a character keys may not hold";
            return false;
        }
    }
    return true;
}

bool flattenInto(const nlohmann::json& value, const std::string& at, CloudDbLeaves& out, std::string& error,
                 int depth) {
    // Limits the recursion: the value itself is at depth 0, and anything nested more than 32
    // levels below it is refused.
    if (depth > 32) {
        error = "value nests too deep";
        return false;
    }
    if (value.is_null()) return true;
    // Must come before the object branch, which would refuse the marker's key for its dot.
    if (value == CloudDbTree::serverTimestamp()) {
        out[at] = CloudDbTree::serverTimestampLeaf();
        return true;
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!validSegment(it.key(), error)) return false;
            if (!flattenInto(it.value(), CloudDbTree::join(at, it.key()), out, error, depth + 1)) return false;
        }
        return true;
    }
    // Items are keyed by index. A null item leaves a gap: [1, null, 3] is stored as "0" and "2"
    // and reads back as an object, not as a list.
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (!flattenInto(value[i], CloudDbTree::join(at, std::to_string(i)), out, error, depth + 1)) return false;
        return true;
    }
    out[at] = value.dump();
    return true;
}

// Objects keyed exactly "0".."n-1" become arrays, the way lists were written.
void listsToArrays(nlohmann::json& value) {
    if (!value.is_object()) return;
    // Children first, so that nested lists are converted before they are moved into their parent.
    for (auto& [key, child] : value.items()) listsToArrays(child);
    // With n keys in all, finding "0" to "n-1" proves there are no others. An object written with
    // just such keys also comes back as an array.
    const size_t n = value.size();
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i)
        if (!value.contains(std::to_string(i))) return;
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < n; ++i) list.push_back(std::move(value[std::to_string(i)]));
    value = std::move(list);
}

}  // namespace

nlohmann::json CloudDbTree::serverTimestamp() { return nlohmann::json{{".sv", "timestamp"}}; }

const std::string& CloudDbTree::serverTimestampLeaf() {
    // An ordinary string with this content is stored with quotes and escapes, so it cannot be
    // mistaken for the marker.
    static const std::string leaf = R"({".sv":"timestamp"})";
    return leaf;
}

bool CloudDbTree::normalizePath(const std::string& path, std::string& out, std::string& error) {
    if (path.size() > 768) {
        error = "path is longer than 768 bytes";
        return false;
    }
    std::string result;
    size_t start = 0;
    // The bound includes the end, so the empty piece after a trailing slash is visited as well.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        // An empty piece is dropped at either end but refused in between: "/a/b/" becomes "a/b",
        // while "a//b" fails.
        const bool edge = (start == 0 || end == path.size());
        if (!(segment.empty() && edge)) {
            if (!validSegment(segment, error)) return false;
            result = join(result, segment);
        }
        start = end + 1;
    }
    out = result;
    return true;
}

std::string CloudDbTree::join(const std::string& parent, const std::string& child) {
    if (parent.empty()) return child;
    if (child.empty()) return parent;
    return parent + "/" + child;
}

bool CloudDbTree::isAtOrBelow(const std::string& path, const std::string& base) {
    if (base.empty()) return true;
    // The slash after the base is required, so "ab" is not below "a".
    return path == base || (path.size() > base.size() && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/');
}

bool CloudDbTree::flatten(const nlohmann::json& value, CloudDbLeaves& out, std::string& error) {
    // A null value succeeds with no leaves, which is how a removal looks to the code that uses
    // them.
    out.clear();
    return flattenInto(value, "", out, error, 0);
}

bool CloudDbTree::unflatten(const CloudDbLeaves& leaves, nlohmann::json& out, std::string& error) {
    out = nullptr;
    for (const auto& [path, text] : leaves) {
        nlohmann::json scalar = nlohmann::json::parse(text, nullptr, false);
        if (scalar.is_discarded()) {
            error = "stored leaf '" + path + "' is not JSON";
            return false;
        }
        if (path.empty()) {
            // A scalar at the path itself; a tree below it cannot also exist.
            if (leaves.size() == 1) out = std::move(scalar);
            continue;
        }
        nlohmann::json* node = &out;
        size_t start = 0;
        while (true) {
            const size_t end = path.find('/', start);
            const std::string key = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // A fresh node is null and becomes an object here; a scalar in the way of a deeper
            // leaf is replaced.
            if (!node->is_object()) *node = nlohmann::json::object();
            node = &(*node)[key];
            if (end == std::string::npos) break;
            start = end + 1;
        }
        *node = std::move(scalar);
    }
    // Waits until all leaves are placed, because a half-built list would lack some of its indexes.
    listsToArrays(out);
    return true;
}

void CloudDbTree::resolveTimestamps(CloudDbLeaves& leaves, long long serverTimeMs) {
    // All markers in one write get the same time, stored as a plain JSON number.
    for (auto& [path, text] : leaves)
        if (text == serverTimestampLeaf()) text = std::to_string(serverTimeMs);
}

}  // namespace Engine
