/*
 * Decides whether a write may change the data a rule guards, by comparing the leaves under the
 * rule's path before and after it. A caller finds out with touches whether a write concerns a
 * rule, builds the later state with afterWrite and passes both states to checkRule, which answers
 * an empty text or the reason for refusal. Plain lists go straight to the entry check; season data
 * is first sorted into a rollover, a flag or a change of the current list. The functions keep no
 * state, so the answer depends on the arguments alone.
 */
#include "Engine/Net/CloudDbRules.h"

#include <limits>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>
#include <openssl/sha.h>

namespace Engine {

namespace {

using Entry = std::map<std::string, std::string>;  // field path inside the child -> leaf text

// Splits each leaf at its first slash into child and field: "p1/score" becomes field "score" of
// "p1", and "p1/a/b" becomes its field "a/b". A child that is itself a scalar gets the field name
// "", so replacing an object by a scalar still shows as a change.
std::map<std::string, Entry> group(const CloudDbLeaves& leaves) {
    std::map<std::string, Entry> entries;
    for (const auto& [path, text] : leaves) {
        const size_t slash = path.find('/');
        if (slash == std::string::npos) entries[path][""] = text;
        else entries[path.substr(0, slash)][path.substr(slash + 1)] = text;
    }
    return entries;
}

// Parsing without exceptions turns malformed text into a value that is not a number, so a missing,
// broken or non-numeric score gives the same empty answer. A score stored as a quoted text, such
// as "12" in quotes, does not count as a number.
std::optional<long double> scoreOf(const Entry& entry, const std::string& key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(it->second, nullptr, false);
    if (!value.is_number()) return std::nullopt;
    return value.get<long double>();
}

}  // namespace

bool CloudDbListRule::fromJson(const nlohmann::json& json, CloudDbListRule& out, std::string& error) {
    if (!json.is_object()) {
        error = "a rule is not an object";
        return false;
    }
    // Filled apart from `out`, which is assigned at the very end, so a refused rule leaves the
    // caller's rule untouched.
    CloudDbListRule rule;
    // A missing key fails only when required, but a value of another type fails even for an
    // optional key. A required text may not be empty either.
    auto text = [&](const char* key, std::string& into, bool required) {
        auto it = json.find(key);
        if (it == json.end()) return !required;
        if (!it->is_string()) return false;
        into = it->get<std::string>();
        return !(required && into.empty());
    };
    if (!text("path", rule.path, true) || !text("ownerKey", rule.ownerKey, true) || !text("scoreKey", rule.scoreKey, false)) {
        error = "a rule needs the texts \"path\" and \"ownerKey\" (and \"scoreKey\" may be a text)";
        return false;
    }
    auto max = json.find("maxEntries");
    // The type is tested before get, which throws on a value that is not a number. A fraction such
    // as 5.0 is refused as well, and the upper bound keeps the later conversion to int in range.
    if (max == json.end() || !max->is_number_integer() || max->get<long long>() < 1 ||
        max->get<long long>() > 100000) {
        error = "a rule needs \"maxEntries\" from 1 to 100000";
        return false;
    }
    rule.maxEntries = max->get<int>();
    // The presence of "closeKey" makes this a season rule, and then all four parts are needed.
    // They are stored normalised, so "/close/" is kept as "close". A tab is refused because
    // seasonText separates the parts with tabs.
    if (json.contains("closeKey")) {
        std::string* parts[] = {&rule.closeKey, &rule.currentKey, &rule.previousKey, &rule.flagKey};
        const char* names[] = {"closeKey", "currentKey", "previousKey", "flagKey"};
        for (int i = 0; i < 4; ++i) {
            std::string raw, part;
            if (!text(names[i], raw, true) || !CloudDbTree::normalizePath(raw, part, error) || part.empty() ||
                part.find('\t') != std::string::npos) {
                error = std::string("a season rule needs \"") + names[i] + "\" as a path below the rule's";
                return false;
            }
            *parts[i] = part;
        }
        // Neither path may contain the other: "a" and "a/b" overlap, "a" and "ab" do not. With
        // overlapping parts one leaf would belong to two of them, and a change to one would show
        // up as a change to the other. `flagKey` is not compared, being relative to an entry of
        // the previous list.
        auto apart = [](const std::string& a, const std::string& b) {
            return !CloudDbTree::isAtOrBelow(a, b) && !CloudDbTree::isAtOrBelow(b, a);
        };
        if (!apart(rule.currentKey, rule.previousKey) || !apart(rule.closeKey, rule.currentKey) ||
            !apart(rule.closeKey, rule.previousKey)) {
            error = "a season rule's close time and lists must lie apart";
            return false;
        }
    }
    std::string normalized;
    // A path such as "/" normalises to an empty one without an error, which is why the reason for
    // the root is filled in here.
    if (!CloudDbTree::normalizePath(rule.path, normalized, error) || normalized.empty()) {
        if (error.empty()) error = "a rule cannot guard the root";
        return false;
    }
    rule.path = normalized;
    out = rule;
    return true;
}

std::string CloudDbRules::check(const CloudDbListRule& rule, const CloudDbLeaves& before, const CloudDbLeaves& after,
                                const std::string& secret) {
    const std::string writer = ownerId(secret);
    const auto oldEntries = group(before);
    const auto newEntries = group(after);
    if (newEntries.size() > static_cast<size_t>(rule.maxEntries))
        return "more than " + std::to_string(rule.maxEntries) + " entries";
    std::set<std::string> keys;
    for (const auto& [key, entry] : oldEntries) keys.insert(key);
    for (const auto& [key, entry] : newEntries) keys.insert(key);
    // An entry counts as changed when it was added, removed or differs in a field. Comparing whole
    // states, not the written path, means that rewriting an entry with the same content is no
    // change, even in a write that covers the whole list.
    std::vector<std::string> changed;
    for (const auto& key : keys) {
        auto o = oldEntries.find(key);
        auto n = newEntries.find(key);
        if (o == oldEntries.end() || n == newEntries.end() || o->second != n->second) changed.push_back(key);
    }
    if (changed.empty()) return {};
    if (changed.size() > 1) return "a write may change only one entry";
    const std::string& key = changed.front();
    auto n = newEntries.find(key);
    if (n == newEntries.end()) return "an entry may not be removed";
    // Leaves hold JSON text, so the digest is put in quotes the same way before it is compared
    // with the stored owner.
    const std::string writerText = nlohmann::json(writer).dump();
    auto owner = n->second.find(rule.ownerKey);
    // The new entry must name the writer, so nobody can write an entry in another's name. An empty
    // writer, from an empty secret, is refused whatever the entry holds.
    if (writer.empty() || owner == n->second.end() || owner->second != writerText)
        return "an entry may be written only by the player it names";
    auto o = oldEntries.find(key);
    // A new entry needs no further check: the count was tested above against the list that
    // includes it.
    if (o == oldEntries.end()) return {};
    auto oldOwner = o->second.find(rule.ownerKey);
    // Owners may change their own entry freely, even to a lower score. An old entry that names no
    // owner goes on to the takeover checks.
    if (oldOwner != o->second.end() && oldOwner->second == writerText) return {};
    // Taking over another player's entry.
    if (rule.scoreKey.empty()) return "another player's entry may not be replaced";
    if (oldEntries.size() < static_cast<size_t>(rule.maxEntries))
        return "another player's entry is replaced only when the list is full";
    // With three entries allowed and scores 10, 20 and 30, only the entry with 10 can be taken
    // over, and by a score of 10 or more. When several share the lowest score, either of them
    // qualifies. One old entry without a readable score refuses the takeover, since the lowest is
    // then unknown.
    long double lowest = std::numeric_limits<long double>::infinity();
    for (const auto& [k, entry] : oldEntries) {
        auto s = scoreOf(entry, rule.scoreKey);
        if (!s) return "an entry without a score";
        if (*s < lowest) lowest = *s;
    }
    auto replaced = scoreOf(o->second, rule.scoreKey);
    auto incoming = scoreOf(n->second, rule.scoreKey);
    if (!replaced || !incoming) return "an entry without a score";
    if (*replaced != lowest) return "only the lowest entry may be replaced";
    if (*incoming < *replaced) return "a lower score may not replace an entry";
    return {};
}

std::string CloudDbListRule::seasonText() const {
    if (!isSeason()) return {};
    return closeKey + "\t" + currentKey + "\t" + previousKey + "\t" + flagKey;
}

bool CloudDbListRule::setSeasonText(const std::string& text) {
    // Cleared first, so an empty text turns the rule back into a plain list rule. On a false
    // answer the parts read so far stay filled in.
    closeKey.clear();
    currentKey.clear();
    previousKey.clear();
    flagKey.clear();
    if (text.empty()) return true;
    std::string* parts[] = {&closeKey, &currentKey, &previousKey, &flagKey};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t tab = text.find('\t', start);
        // The first three parts must be followed by a tab and the fourth must not be, so the text
        // holds exactly three tabs. Fewer or more fail here, and an empty part fails below.
        if ((i < 3) == (tab == std::string::npos)) return false;
        *parts[i] = text.substr(start, i < 3 ? tab - start : std::string::npos);
        if (parts[i]->empty()) return false;
        start = tab + 1;
    }
    return true;
}

namespace {

// The leaves below `key` (relative to it).
CloudDbLeaves below(const CloudDbLeaves& leaves, const std::string& key) {
    // The leaf at `key` itself is left out; it has no path relative to `key`. For "cur", the leaf
    // "cur/p1/score" becomes "p1/score".
    CloudDbLeaves out;
    for (const auto& [path, text] : leaves)
        if (path != key && CloudDbTree::isAtOrBelow(path, key)) out[path.substr(key.size() + 1)] = text;
    return out;
}

std::optional<long long> closeTimeOf(const CloudDbLeaves& leaves, const std::string& key) {
    auto it = leaves.find(key);
    if (it == leaves.end()) return std::nullopt;
    // A close time must be a whole number; a missing leaf, a fraction or a text reads as no close
    // time.
    nlohmann::json value = nlohmann::json::parse(it->second, nullptr, false);
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<long long>();
}

// Whether `before` becomes `after` only by one entry's flag going to true; `entry` is that entry (empty
// when nothing changed).
bool onlyAFlagSet(const CloudDbLeaves& before, const CloudDbLeaves& after, const std::string& flagKey, std::string& entry) {
    entry.clear();
    std::set<std::string> keys;
    for (const auto& [k, v] : before) keys.insert(k);
    for (const auto& [k, v] : after) keys.insert(k);
    for (const auto& k : keys) {
        auto b = before.find(k);
        auto a = after.find(k);
        if (b != before.end() && a != after.end() && b->second == a->second) continue;
        const size_t slash = k.find('/');
        // A second changed leaf fails because `entry` is already set, even if it belongs to the
        // same entry. A change from {"p1/score": 5} that adds "p1/taken" as true passes for the
        // flag key "taken" and gives "p1".
        if (!entry.empty() || slash == std::string::npos || k.substr(slash + 1) != flagKey) return false;
        // A flag that was removed or set to anything but true fails, and so does one that held
        // something other than false before. A flag once true therefore cannot be taken back this
        // way.
        if (a == after.end() || a->second != "true") return false;
        if (b != before.end() && b->second != "false") return false;
        entry = k.substr(0, slash);
    }
    if (entry.empty()) return true;
    // The flag goes on an entry that was there.
    for (const auto& [k, v] : before)
        if (k.rfind(entry + "/", 0) == 0 && k != entry + "/" + flagKey) return true;
    // The flag would be the entry's only leaf, which would create an entry in a closed list.
    return false;
}

std::string checkSeason(const CloudDbListRule& rule, const CloudDbLeaves& before, const CloudDbLeaves& after,
                        const std::string& secret, long long nowMs) {
    const CloudDbLeaves currentBefore = below(before, rule.currentKey), currentAfter = below(after, rule.currentKey);
    const CloudDbLeaves previousBefore = below(before, rule.previousKey), previousAfter = below(after, rule.previousKey);
    auto leafOf = [](const CloudDbLeaves& leaves, const std::string& key) {
        auto it = leaves.find(key);
        return it == leaves.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    };
    // Leaves below the close key count as a move too, so a tree put in place of the time is held
    // to the rollover checks and fails there for want of a whole number.
    const bool closeMoved = leafOf(before, rule.closeKey) != leafOf(after, rule.closeKey) ||
                            !below(before, rule.closeKey).empty() || !below(after, rule.closeKey).empty();
    std::string flagged;
    if (closeMoved || !onlyAFlagSet(previousBefore, previousAfter, rule.flagKey, flagged)) {
        // The rollover.
        if (previousAfter != currentBefore)
            return "the previous season's list is only the current one, moved there when the season closes";
        if (!currentAfter.empty()) return "a new season starts with an empty list";
        // At time 1000, a season with close time 1000 has closed and may roll over to 2000, but
        // not to 1000. With no close time stored before, the first one may be set at any moment,
        // provided the lists meet the checks above.
        const auto closeAfter = closeTimeOf(after, rule.closeKey);
        if (!closeAfter || *closeAfter <= nowMs) return "the close time moves only forward, to a time still to come";
        const auto closeBefore = closeTimeOf(before, rule.closeKey);
        if (closeBefore && nowMs < *closeBefore) return "the season has not closed yet";
        if (closeBefore && *closeAfter <= *closeBefore) return "the close time moves only forward";
        return {};
    }
    if (!flagged.empty()) {
        // The current list must stay as it was, or a write could carry an unchecked change to it
        // along with the flag.
        if (currentBefore != currentAfter) return "one change at a time";
        const std::string writer = CloudDbRules::ownerId(secret);
        // The owner comes from the list as it stood before the write, and the flag's own entry
        // decides who may set it.
        auto owner = previousBefore.find(flagged + "/" + rule.ownerKey);
        if (writer.empty() || owner == previousBefore.end() || owner->second != nlohmann::json(writer).dump())
            return "a reward is marked taken only by its owner";
        return {};
    }
    // Here the close time and the previous list are unchanged, so the current list is checked like
    // any plain list.
    return CloudDbRules::check(rule, currentBefore, currentAfter, secret);
}

}  // namespace

std::string CloudDbRules::checkRule(const CloudDbListRule& rule, const CloudDbLeaves& before, const CloudDbLeaves& after,
                                    const std::string& secret, long long nowMs) {
    if (rule.isSeason()) return checkSeason(rule, before, after, secret, nowMs);
    return check(rule, before, after, secret);
}

// The empty secret is handled apart because SHA-1 of an empty text is an ordinary digest, which
// would pass for an owner. The checks refuse an empty id.
std::string CloudDbRules::ownerId(const std::string& secret) { return secret.empty() ? std::string() : sha1Hex(secret); }

std::string CloudDbRules::sha1Hex(const std::string& text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        // High half of the byte first: 0xaf gives "af". The 20 bytes make 40 characters.
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

// Both directions matter: for a rule at "a/b", a write at "a" replaces the list, and one at
// "a/b/c" changes part of it. A write at "a/c" does neither.
bool CloudDbRules::touches(const std::string& rulePath, const std::string& writePath) {
    return CloudDbTree::isAtOrBelow(rulePath, writePath) || CloudDbTree::isAtOrBelow(writePath, rulePath);
}

CloudDbLeaves CloudDbRules::afterWrite(const std::string& rulePath, const CloudDbLeaves& beforeRule,
                                       const std::string& writePath, const CloudDbLeaves& written) {
    CloudDbLeaves result;
    // For a rule at "games/top" and a write at "games", `inner` is "top", and the written leaf
    // "top/p1/score" becomes "p1/score". Leaves beside "top" are dropped, and if nothing was
    // written there the list ends up empty.
    if (CloudDbTree::isAtOrBelow(rulePath, writePath)) {
        // The write covers the whole list: what it puts below the rule's path is the list.
        const std::string inner = rulePath.substr(writePath.empty() ? 0 : writePath.size() + (rulePath == writePath ? 0 : 1));
        for (const auto& [path, text] : written) {
            if (inner.empty()) result[path] = text;
            else if (CloudDbTree::isAtOrBelow(path, inner))
                result[path == inner ? std::string() : path.substr(inner.size() + 1)] = text;
        }
        return result;
    }
    // The write lands inside the list: the rest stays, what was at or above the written path goes.
    const std::string inner = writePath.substr(rulePath.size() + 1);
    // For a write at "p1" within the list, the leaves of "p1" go even where the new value lacks
    // them, since a write replaces and does not merge. A scalar above the written path goes too,
    // because it cannot hold children.
    for (const auto& [path, text] : beforeRule) {
        if (CloudDbTree::isAtOrBelow(path, inner) || CloudDbTree::isAtOrBelow(inner, path)) continue;
        result[path] = text;
    }
    // A written scalar has the empty path and lands on `inner` itself. Writing null gives no
    // leaves, so the part is just removed.
    for (const auto& [path, text] : written) result[CloudDbTree::join(inner, path)] = text;
    return result;
}

}  // namespace Engine
