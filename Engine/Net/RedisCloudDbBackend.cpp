/*
 * Keeps a JSON tree in Redis as flat leaves and does the rule check and the write of a commit
 * inside one Lua script on the server. Values are flattened to path and text pairs and sent
 * through commit(), and the first element of the script's answer decides between done, conflict
 * and refused; transaction() loops on conflicts, while write() compares nothing. Each request goes
 * out through command(), which connects on demand and drops the context when no reply comes. That
 * one context serves all calls and no lock is taken here, so calls on one object must not overlap.
 */
#include "Engine/Net/RedisCloudDbBackend.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <map>

#include <hiredis/hiredis.h>

#include "Engine/Net/CloudDbRules.h"

namespace Engine {

namespace {

// Shared by both scripts: KEYS[1] the sorted set of leaf paths, KEYS[2] the hash of leaf texts, KEYS[3]
// the rules (path -> "maxEntries\townerKey\tscoreKey").
const char* const kPrelude = R"LUA(
local IDX, VAL, RULES = KEYS[1], KEYS[2], KEYS[3]
local function members(path)
  local ms
  if path == '' then
    ms = redis.call('ZRANGE', IDX, 0, -1)
  else
    ms = redis.call('ZRANGEBYLEX', IDX, '[' .. path .. '/', '(' .. path .. '0')
    if redis.call('HEXISTS', VAL, path) == 1 then ms[#ms + 1] = path end
  end
  return ms
end
local function leaves(path)
  local ms, out = members(path), {}
  for i = 1, #ms, 1000 do
    local chunk = {}
    for j = i, math.min(i + 999, #ms) do chunk[#chunk + 1] = ms[j] end
    local vs = redis.call('HMGET', VAL, unpack(chunk))
    for j, m in ipairs(chunk) do
      local rel
      if m == path then rel = '' elseif path == '' then rel = m else rel = string.sub(m, #path + 2) end
      if vs[j] then out[rel] = vs[j] end
    end
  end
  return out
end
local function flat(ls, out)
  for k, v in pairs(ls) do out[#out + 1] = k; out[#out + 1] = v end
  return out
end
)LUA";

// Answers with a flat array of relative path, text, relative path, text, since Redis does not
// return the string keys of a Lua table. The range in members() ends before path .. '0' because
// '0' is the character right after '/': for "a" it finds "a/x" but not "ab". The leaf stored at
// the path itself is added separately and gets the relative path ''. HMGET runs in chunks of 1000
// because Lua's unpack cannot spread a list of unlimited length.
const char* const kReadBody = R"LUA(
return flat(leaves(ARGV[1]), {})
)LUA";

// Every check comes before the first ZREM, because Redis does not undo what a script has already
// written: a conflict or a refusal must leave the store as it was. The old leaves at the path go
// first, then scalars above it ("a" when writing "a/b"), then the new leaves are added. IDX and
// VAL are changed together, since a path held by only one of them is skipped by range reads.
// Placeholders are replaced before the rules run, so the rules see the values that will be stored.
const char* const kCommitBody = R"LUA(
local PLACEHOLDER = '{".sv":"timestamp"}'
local function atOrBelow(p, base)
  if base == '' then return true end
  return p == base or (#p > #base and string.sub(p, 1, #base + 1) == base .. '/')
end
local function join(a, b)
  if a == '' then return b end
  if b == '' then return a end
  return a .. '/' .. b
end
local function group(ls)
  local entries, count = {}, 0
  for p, v in pairs(ls) do
    local slash = string.find(p, '/', 1, true)
    local key, field = p, ''
    if slash then key = string.sub(p, 1, slash - 1); field = string.sub(p, slash + 1) end
    if not entries[key] then entries[key] = {}; count = count + 1 end
    entries[key][field] = v
  end
  return entries, count
end
local function same(a, b)
  if a == nil or b == nil then return false end
  for k, v in pairs(a) do if b[k] ~= v then return false end end
  for k, v in pairs(b) do if a[k] ~= v then return false end end
  return true
end
local function check(max, ownerKey, scoreKey, before, after, writer)
  local old, oldCount = group(before)
  local new, newCount = group(after)
  if newCount > max then return 'more than ' .. max .. ' entries' end
  local changed = {}
  for k, e in pairs(old) do if not same(e, new[k]) then changed[#changed + 1] = k end end
  for k, _ in pairs(new) do if old[k] == nil then changed[#changed + 1] = k end end
  if #changed == 0 then return nil end
  if #changed > 1 then return 'a write may change only one entry' end
  local k = changed[1]
  local n, o = new[k], old[k]
  if n == nil then return 'an entry may not be removed' end
  if writer == '' or n[ownerKey] ~= writer then return 'an entry may be written only by the player it names' end
  if o == nil or o[ownerKey] == writer then return nil end
  if scoreKey == '' then return "another player's entry may not be replaced" end
  if oldCount < max then return "another player's entry is replaced only when the list is full" end
  local lowest = nil
  for _, e in pairs(old) do
    local s = tonumber(e[scoreKey])
    if s == nil then return 'an entry without a score' end
    if lowest == nil or s < lowest then lowest = s end
  end
  local replaced, incoming = tonumber(o[scoreKey]), tonumber(n[scoreKey])
  if replaced == nil or incoming == nil then return 'an entry without a score' end
  if replaced ~= lowest then return 'only the lowest entry may be replaced' end
  if incoming < replaced then return 'a lower score may not replace an entry' end
  return nil
end
local function below(ls, key)
  local out = {}
  for p, v in pairs(ls) do
    if p ~= key and atOrBelow(p, key) then out[string.sub(p, #key + 2)] = v end
  end
  return out
end
local function sameLeaves(a, b)
  for k, v in pairs(a) do if b[k] ~= v then return false end end
  for k, v in pairs(b) do if a[k] ~= v then return false end end
  return true
end
local function closeTime(ls, key)
  local v = ls[key]
  if v == nil or not string.match(v, '^%-?%d+$') then return nil end
  return tonumber(v)
end
local function onlyAFlagSet(before, after, flagKey)
  local entry = ''
  local keys = {}
  for k, _ in pairs(before) do keys[k] = true end
  for k, _ in pairs(after) do keys[k] = true end
  for k, _ in pairs(keys) do
    local b, a = before[k], after[k]
    if not (b ~= nil and a ~= nil and b == a) then
      local slash = string.find(k, '/', 1, true)
      if entry ~= '' or not slash or string.sub(k, slash + 1) ~= flagKey then return false end
      if a ~= 'true' then return false end
      if b ~= nil and b ~= 'false' then return false end
      entry = string.sub(k, 1, slash - 1)
    end
  end
  if entry == '' then return true, '' end
  for k, _ in pairs(before) do
    if string.sub(k, 1, #entry + 1) == entry .. '/' and k ~= entry .. '/' .. flagKey then return true, entry end
  end
  return false
end
local function checkSeason(max, ownerKey, scoreKey, season, before, after, writer, now)
  local curB, curA = below(before, season[2]), below(after, season[2])
  local prevB, prevA = below(before, season[3]), below(after, season[3])
  local closeMoved = before[season[1]] ~= after[season[1]] or next(below(before, season[1])) ~= nil or
                     next(below(after, season[1])) ~= nil
  local flagOnly, flagged = onlyAFlagSet(prevB, prevA, season[4])
  if closeMoved or not flagOnly then
    if not sameLeaves(prevA, curB) then
      return "the previous season's list is only the current one, moved there when the season closes"
    end
    if next(curA) ~= nil then return 'a new season starts with an empty list' end
    local closeA = closeTime(after, season[1])
    if closeA == nil or closeA <= now then return 'the close time moves only forward, to a time still to come' end
    local closeB = closeTime(before, season[1])
    if closeB ~= nil and now < closeB then return 'the season has not closed yet' end
    if closeB ~= nil and closeA <= closeB then return 'the close time moves only forward' end
    return nil
  end
  if flagged ~= '' then
    if not sameLeaves(curB, curA) then return 'one change at a time' end
    if writer == '' or prevB[flagged .. '/' .. ownerKey] ~= writer then
      return 'a reward is marked taken only by its owner'
    end
    return nil
  end
  return check(max, ownerKey, scoreKey, curB, curA, writer)
end
local function afterWrite(rulePath, beforeRule, writePath, written)
  local result = {}
  if atOrBelow(rulePath, writePath) then
    local inner = ''
    if rulePath ~= writePath then
      if writePath == '' then inner = rulePath else inner = string.sub(rulePath, #writePath + 2) end
    end
    for p, v in pairs(written) do
      if inner == '' then result[p] = v
      elseif p == inner then result[''] = v
      elseif atOrBelow(p, inner) then result[string.sub(p, #inner + 2)] = v end
    end
    return result
  end
  local inner = string.sub(writePath, #rulePath + 2)
  for p, v in pairs(beforeRule) do
    if not (atOrBelow(p, inner) or atOrBelow(inner, p)) then result[p] = v end
  end
  for p, v in pairs(written) do result[join(inner, p)] = v end
  return result
end

local path, mode, writer, expectedRules = ARGV[1], ARGV[2], '', ARGV[4]
-- The writer is known by the digest of the secret it presents, never by a name it gives.
if ARGV[3] ~= '' then writer = '"' .. redis.sha1hex(ARGV[3]) .. '"' end
local i = 5
local expected = {}
local count = tonumber(ARGV[i]); i = i + 1
for _ = 1, count do expected[ARGV[i]] = ARGV[i + 1]; i = i + 2 end
local t = redis.call('TIME')
local now = t[1] .. string.format('%03d', math.floor(tonumber(t[2]) / 1000))
local written = {}
count = tonumber(ARGV[i]); i = i + 1
for _ = 1, count do
  local v = ARGV[i + 1]
  if v == PLACEHOLDER then v = now end
  written[ARGV[i]] = v
  i = i + 2
end
local current = leaves(path)
if mode == 'cas' and not same(current, expected) then
  if next(current) ~= nil or next(expected) ~= nil then return flat(current, {'conflict'}) end
end
local rules = {}
if expectedRules ~= '-' then rules = redis.call('HGETALL', RULES) end
if expectedRules ~= '-' then
  -- Only the rules this client was made for: none, or others planted in their place, refuse every write.
  local paths, byPath = {}, {}
  for r = 1, #rules, 2 do paths[#paths + 1] = rules[r]; byPath[rules[r]] = rules[r + 1] end
  table.sort(paths)
  local text = ''
  for _, p in ipairs(paths) do text = text .. p .. '\t' .. byPath[p] .. '\n' end
  if redis.sha1hex(text) ~= expectedRules then
    return {'refused', 'permission denied: the store does not hold the rules of this game'}
  end
end
for r = 1, #rules, 2 do
  local rulePath = rules[r]
  if atOrBelow(rulePath, path) or atOrBelow(path, rulePath) then
    local fields = {}
    for f in string.gmatch(rules[r + 1] .. '\t', '([^\t]*)\t') do fields[#fields + 1] = f end
    if #fields ~= 3 and #fields ~= 7 then return {'refused', 'the rule of ' .. rulePath .. ' is damaged'} end
    local max = tonumber(fields[1]) or 0
    local before = leaves(rulePath)
    local after = afterWrite(rulePath, before, path, written)
    local why
    if #fields == 7 then
      why = checkSeason(max, fields[2], fields[3], {fields[4], fields[5], fields[6], fields[7]}, before, after, writer,
                        tonumber(now))
    else
      why = check(max, fields[2], fields[3], before, after, writer)
    end
    if why then return {'refused', 'permission denied at ' .. rulePath .. ': ' .. why} end
  end
end
for k, _ in pairs(current) do
  local full = join(path, k)
  redis.call('ZREM', IDX, full)
  redis.call('HDEL', VAL, full)
end
local pos = string.find(path, '/', 1, true)
while pos do
  local above = string.sub(path, 1, pos - 1)
  redis.call('ZREM', IDX, above)
  redis.call('HDEL', VAL, above)
  pos = string.find(path, '/', pos + 1, true)
end
for k, v in pairs(written) do
  local full = join(path, k)
  redis.call('ZADD', IDX, 0, full)
  redis.call('HSET', VAL, full, v)
end
return flat(written, {'ok'})
)LUA";

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid. The text that is hashed and the text that is sent have to be the same bytes.
const std::string& readScript() {
    static const std::string s = std::string(kPrelude) + kReadBody;
    return s;
}
// The prelude has to come first: the body calls leaves() and flat() and uses IDX, VAL and RULES,
// which are locals declared there.
const std::string& commitScript() {
    static const std::string s = std::string(kPrelude) + kCommitBody;
    return s;
}
// Redis names a cached script by the SHA-1 of its source, so the name can be computed here without
// asking the server.
const std::string& readSha() {
    static const std::string s = CloudDbRules::sha1Hex(readScript());
    return s;
}
// Taken from the same string that script() sends when the server lacks it, so that EVAL stores it
// under the name the next EVALSHA asks for.
const std::string& commitSha() {
    static const std::string s = CloudDbRules::sha1Hex(commitScript());
    return s;
}

// A rule as the store keeps it under its path.
std::string ruleText(const CloudDbListRule& rule) {
    // The script splits this on tabs and takes only 3 or 7 fields. With maxEntries 3 and a full
    // list scored 10, 20 and 30, a writer may take over another player's entry only where the 10
    // stands, and only with a score of 10 or more. An empty scoreKey forbids such a replacement
    // altogether.
    std::string text = std::to_string(rule.maxEntries) + "\t" + rule.ownerKey + "\t" + rule.scoreKey;
    // Four more fields make the script choose checkSeason. It lets through a season close (the
    // current list moves to the previous one, the current one empties, the close time moves
    // forward), or one reward flag set by the entry's owner, or else a change of the current list
    // under the plain rule.
    if (rule.isSeason()) text += "\t" + rule.seasonText();
    return text;
}

// What the commit script compares the stored rules with: the digest of them all, in path order.
std::string rulesDigest(const std::vector<CloudDbListRule>& rules) {
    // The map gives path order, and the script sorts its paths before it joins them with the same
    // tab and newline. The two sides must build the text alike: a changed separator here alone
    // would have every commit refused that sends a digest.
    std::map<std::string, std::string> byPath;
    // For two rules with one path the later one wins, as it does when installRules() sets the same
    // hash field twice.
    for (const auto& rule : rules) byPath[rule.path] = ruleText(rule);
    std::string text;
    for (const auto& [path, rule] : byPath) text += path + "\t" + rule + "\n";
    return CloudDbRules::sha1Hex(text);
}

// Owns one hiredis reply for a scope. It is not to be copied, because both copies would free the
// same reply.
struct Reply {
    redisReply* r;
    ~Reply() {
        // command() and script() give null when they fail, so a null reply is an ordinary case
        // here.
        if (r) freeReplyObject(r);
    }
};

// Uses the reply's length instead of stopping at a zero byte. A reply that carries no string, such
// as an array, gives "".
std::string text(const redisReply* r) { return r && r->str ? std::string(r->str, r->len) : std::string(); }

// Pairs (relative path, leaf text) of a script's answer from `first` on.
bool pairsOf(const redisReply* r, size_t first, CloudDbLeaves& out, std::string& error) {
    // `first` is 0 for the read script and 1 for the commit script, whose first element is the
    // outcome: {"ok", "x", "1"} leaves 3 - 1 = 2 elements, one pair. The reply must hold at least
    // `first` elements, since the subtraction is unsigned; commit() rules out an empty array
    // before it calls.
    out.clear();
    if (r->type != REDIS_REPLY_ARRAY || (r->elements - first) % 2 != 0) {
        error = "redis: unexpected answer from the script";
        return false;
    }
    for (size_t i = first; i + 1 < r->elements; i += 2) {
        out[text(r->element[i])] = text(r->element[i + 1]);
    }
    return true;
}

// Zero, negative, infinite and NaN timeouts become 5 seconds. The fraction goes to microseconds:
// 2.5 gives 2 s and 500000 us.
timeval toTimeval(double seconds) {
    timeval tv{};
    const double s = std::isfinite(seconds) && seconds > 0 ? seconds : 5.0;
    tv.tv_sec = static_cast<time_t>(s);
    tv.tv_usec = static_cast<suseconds_t>((s - static_cast<double>(tv.tv_sec)) * 1e6);
    return tv;
}

// Bounds how often a transaction starts over, so that a path under constant writes ends in an
// error and not in an endless loop.
constexpr int kMaxTransactionRuns = 25;

}  // namespace

// Stores the settings without connecting. A bad address or an unreachable server is reported by
// the first call that needs the connection.
RedisCloudDbBackend::RedisCloudDbBackend(std::string url, std::string keyPrefix, double timeoutSeconds)
    : m_url(std::move(url)), m_prefix(std::move(keyPrefix)), m_timeoutSeconds(timeoutSeconds) {}

RedisCloudDbBackend::~RedisCloudDbBackend() { close(); }

// Resetting the pointer lets close() run twice without a double free, and it is what makes the
// next open() connect again.
void RedisCloudDbBackend::close() {
    if (m_context) redisFree(m_context);
    m_context = nullptr;
}

bool RedisCloudDbBackend::parseUrl(const std::string& url, std::string& host, int& port) {
    const std::string scheme = "redis://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = url.substr(scheme.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    // The last colon separates the port, so an earlier colon ends up in the host part, where the
    // next check can look at it.
    const size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = rest.substr(0, colon);
    if (host.find_first_of("/@?#") != std::string::npos) return false;
    const std::string portText = rest.substr(colon + 1);
    int value = 0;
    // from_chars stops at the first character that is no digit, so `end` must be checked too:
    // "6379x" parses as 6379 but ends early. An empty port fails through `ec`, and "70000" fails
    // the range test.
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    if (ec != std::errc() || end != portText.data() + portText.size() || value < 1 || value > 65535) return false;
    port = value;
    return true;
}

bool RedisCloudDbBackend::open(std::string& error) {
    // An existing context counts as open without a round trip. A link that has died since is
    // noticed by the next command.
    if (m_context) return true;
    std::string host;
    int port = 0;
    if (!parseUrl(m_url, host, port)) {
        error = "not a redis://host:port address: " + m_url;
        return false;
    }
    const timeval tv = toTimeval(m_timeoutSeconds);
    m_context = redisConnectWithTimeout(host.c_str(), port, tv);
    // hiredis reports a failed connect through a context with `err` set, and returns null only
    // when it could not allocate one.
    if (!m_context || m_context->err) {
        error = "redis: cannot connect to " + m_url + ": " + (m_context ? m_context->errstr : "out of memory");
        // Comes after the message is built, because errstr lives inside the context that close()
        // frees.
        close();
        return false;
    }
    // The timeout given to the connect call covers connecting only; this one limits the later
    // reads and writes.
    redisSetTimeout(m_context, tv);
    return true;
}

redisReply* RedisCloudDbBackend::command(const std::vector<std::string>& args, std::string& error) {
    if (!open(error)) return nullptr;
    // The pointers refer to the strings in `args`, which outlive the call. Passing lengths along
    // keeps spaces, quotes and zero bytes inside their argument, so no value has to be escaped.
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& a : args) {
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    auto* reply = static_cast<redisReply*>(
        redisCommandArgv(m_context, static_cast<int>(argv.size()), argv.data(), lengths.data()));
    // After a null reply hiredis cannot use the context again, hence the close. The server may or
    // may not have run the command by then, so it is not sent a second time here.
    if (!reply) {
        error = std::string("redis: ") + (m_context->errstr[0] ? m_context->errstr : "connection lost");
        close();
        return nullptr;
    }
    // An error reply leaves the connection usable. Callers get both a non-null reply and a filled
    // `error`, so checking for null alone is not enough.
    if (reply->type == REDIS_REPLY_ERROR) {
        error = "redis: " + text(reply);
        // Kept for the caller to look at (NOSCRIPT); it frees it.
    }
    return reply;
}

redisReply* RedisCloudDbBackend::script(const std::string& source, const std::string& sha,
                                        const std::vector<std::string>& args, std::string& error) {
    // "3" is the number of keys. Their order fixes KEYS[1] to KEYS[3] in the scripts, and whatever
    // follows them becomes ARGV[1] onwards.
    std::vector<std::string> call{"EVALSHA", sha, "3", m_prefix + ":idx", m_prefix + ":val", m_prefix + ":rules"};
    call.insert(call.end(), args.begin(), args.end());
    redisReply* reply = command(call, error);
    // NOSCRIPT means that nothing has run, so sending the source now cannot write twice. The
    // server forgets its scripts on a restart, so this can happen at any time and not only on
    // first use.
    if (reply && reply->type == REDIS_REPLY_ERROR && text(reply).rfind("NOSCRIPT", 0) == 0) {
        freeReplyObject(reply);
        // command() filled this in for the NOSCRIPT answer; left alone, it would still be set
        // after a successful EVAL.
        error.clear();
        call[0] = "EVAL";
        call[1] = source;
        reply = command(call, error);
    }
    // From here on null is the only sign of failure, so callers of script() need not look for
    // error replies themselves.
    if (reply && reply->type == REDIS_REPLY_ERROR) {
        freeReplyObject(reply);
        return nullptr;
    }
    return reply;
}

bool RedisCloudDbBackend::installRules(const std::vector<CloudDbListRule>& rules, std::string& error) {
    // One step: the rules are replaced whole, so no write ever meets half of them.
    std::vector<std::string> call{"EVAL",
                                  "redis.call('DEL', KEYS[1]) for i = 1, #ARGV, 2 do redis.call('HSET', KEYS[1], ARGV[i], ARGV[i + 1]) end return 1",
                                  "1", m_prefix + ":rules"};
    // The checks run while the call is being assembled, so a refused rule leaves the stored ones
    // untouched. An empty list sends only the key, and the script then just deletes the hash.
    for (const auto& rule : rules) {
        // The path is followed by a tab in the digest text, so a tab inside it would blur where
        // the path ends.
        if (rule.path.find('\t') != std::string::npos) {
            error = "a rule's path may not hold a tab";
            return false;
        }
        call.push_back(rule.path);
        call.push_back(ruleText(rule));
    }
    Reply r{command(call, error)};
    return r.r && r.r->type != REDIS_REPLY_ERROR;
}

bool RedisCloudDbBackend::readRules(std::vector<CloudDbListRule>& out, std::string& error) {
    out.clear();
    Reply r{command({"HGETALL", m_prefix + ":rules"}, error)};
    if (!r.r || r.r->type == REDIS_REPLY_ERROR) return false;
    if (r.r->type != REDIS_REPLY_ARRAY || r.r->elements % 2 != 0) {
        error = "redis: unexpected answer to HGETALL";
        return false;
    }
    for (size_t i = 0; i + 1 < r.r->elements; i += 2) {
        CloudDbListRule rule;
        rule.path = text(r.r->element[i]);
        const std::string stored = text(r.r->element[i + 1]);
        std::vector<std::string> fields;
        size_t start = 0;
        // Keeps empty fields, which carry meaning: "10\tuid\t" splits into "10", "uid" and "", a
        // rule without a score key.
        for (size_t tab; (tab = stored.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(stored.substr(start, tab - start));
        fields.push_back(stored.substr(start));
        int max = 0;
        const bool number = !fields.empty() &&
                            std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), max).ec == std::errc();
        std::string season;
        if (fields.size() == 7) season = fields[3] + "\t" + fields[4] + "\t" + fields[5] + "\t" + fields[6];
        // One damaged rule fails the whole read, and `out` may then hold the rules read before it.
        // A rule of three fields passes an empty season text on to setSeasonText().
        if ((fields.size() != 3 && fields.size() != 7) || !number || max < 1 || !rule.setSeasonText(season)) {
            error = "the rule of " + rule.path + " is damaged";
            return false;
        }
        rule.maxEntries = max;
        rule.ownerKey = fields[1];
        rule.scoreKey = fields[2];
        out.push_back(rule);
    }
    // HGETALL promises no order, so the rules are sorted to come out by path, as the SQLite store
    // returns them.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return true;
}

bool RedisCloudDbBackend::readLeaves(const std::string& path, CloudDbLeaves& out, std::string& error) {
    Reply r{script(readScript(), readSha(), {path}, error)};
    if (!r.r) return false;
    return pairsOf(r.r, 0, out, error);
}

// A null `expected` writes whatever is there now; otherwise the script first compares the current
// leaves with it. On Done, `written` holds the new leaves with timestamps filled in; on Conflict
// it holds the leaves now in the store; on Refused the reason is in `error`.
RedisCloudDbBackend::eCommit RedisCloudDbBackend::commit(const std::string& path, const CloudDbLeaves* expected,
                                                         const CloudDbLeaves& leaves, const std::string& writer,
                                                         CloudDbLeaves& written, std::string& error) {
    // The order must match the script's ARGV[1] to ARGV[4]. "-" makes the script skip the rules
    // and can never equal a hex digest. The writer's secret goes out as it is, and the script
    // compares its SHA-1 with the owner field.
    std::vector<std::string> args{path, expected ? "cas" : "set", writer,
                                  m_operator ? std::string("-") : rulesDigest(m_expectedRules)};
    // Each list is preceded by its length, as both share one flat argument list: expecting x=1 and
    // writing x=2, y=3 sends 1, x, 1, 2, x, 2, y, 3.
    args.push_back(std::to_string(expected ? expected->size() : 0));
    if (expected)
        for (const auto& [k, v] : *expected) {
            args.push_back(k);
            args.push_back(v);
        }
    args.push_back(std::to_string(leaves.size()));
    for (const auto& [k, v] : leaves) {
        args.push_back(k);
        args.push_back(v);
    }
    Reply r{script(commitScript(), commitSha(), args, error)};
    if (!r.r) return eCommit::Failed;
    if (r.r->type != REDIS_REPLY_ARRAY || r.r->elements == 0) {
        error = "redis: unexpected answer from the commit script";
        return eCommit::Failed;
    }
    const std::string outcome = text(r.r->element[0]);
    // Has to be handled before pairsOf(): a refusal is the word and one message, and the single
    // element left after the word would be rejected as half a pair.
    if (outcome == "refused") {
        error = r.r->elements > 1 ? text(r.r->element[1]) : "permission denied";
        return eCommit::Refused;
    }
    // "ok" and "conflict" have the same shape, so `written` is filled before the two are told
    // apart.
    if (!pairsOf(r.r, 1, written, error)) return eCommit::Failed;
    if (outcome == "conflict") return eCommit::Conflict;
    if (outcome == "ok") return eCommit::Done;
    error = "redis: unexpected answer from the commit script";
    return eCommit::Failed;
}

CloudDbResult RedisCloudDbBackend::read(const std::string& path) {
    std::string error;
    CloudDbLeaves leaves;
    nlohmann::json value;
    // The second step runs only if the first succeeded, so `error` tells about the step that
    // failed.
    if (!readLeaves(path, leaves, error) || !CloudDbTree::unflatten(leaves, value, error)) return CloudDbResult::failed(error);
    return {eCloudDbStatus::Ok, std::move(value), {}, false};
}

CloudDbResult RedisCloudDbBackend::write(const std::string& path, const nlohmann::json& value, const std::string& writer) {
    std::string error;
    CloudDbLeaves leaves, written;
    if (!CloudDbTree::flatten(value, leaves, error)) return CloudDbResult::failed(error);
    // Without expected leaves the script cannot report a conflict: the last writer wins and
    // nothing is retried.
    if (commit(path, nullptr, leaves, writer, written, error) != eCommit::Done) return CloudDbResult::failed(error);
    nlohmann::json committed;
    // Built from the script's answer and not from `leaves`, so the caller sees the server's time
    // where a placeholder was sent.
    CloudDbTree::unflatten(written, committed, error);
    return {eCloudDbStatus::Ok, std::move(committed), {}, false};
}

// The function can run up to kMaxTransactionRuns times for one call, so it should have no effect
// beyond the value it is given.
CloudDbResult RedisCloudDbBackend::transaction(const std::string& path, const CloudDbTransactionFunction& function,
                                               const std::string& writer, const std::atomic<bool>& cancel) {
    std::string error;
    CloudDbLeaves current;
    if (!readLeaves(path, current, error)) return CloudDbResult::failed(error);
    for (int run = 0; run < kMaxTransactionRuns; ++run) {
        // Looked at before each run only; a commit already sent is not called back.
        if (cancel.load()) return CloudDbResult::cancelled();
        nlohmann::json value;
        // The value is rebuilt from `current` on each run, so nothing the function changed in a
        // run that lost carries over to the next.
        if (!CloudDbTree::unflatten(current, value, error)) return CloudDbResult::failed(error);
        eCloudDbTransaction outcome;
        try {
            outcome = function(value);
        } catch (const std::exception& e) {
            return CloudDbResult::failed(std::string("transaction function threw: ") + e.what());
        }
        // Nothing has been sent at this point, so an abort leaves the store alone. The caller gets
        // the value as the function left it.
        if (outcome == eCloudDbTransaction::Abort) return {eCloudDbStatus::Aborted, std::move(value), "aborted", false};
        CloudDbLeaves leaves, answer;
        if (!CloudDbTree::flatten(value, leaves, error)) return CloudDbResult::failed(error);
        // `current` is both what the function started from and what the script compares with. If
        // it held n=1 and someone has stored n=2 since, the answer is a conflict carrying n=2, and
        // the next run starts there without another read.
        switch (commit(path, &current, leaves, writer, answer, error)) {
            case eCommit::Done: {
                nlohmann::json committed;
                CloudDbTree::unflatten(answer, committed, error);
                return {eCloudDbStatus::Ok, std::move(committed), {}, false};
            }
            case eCommit::Conflict:
                current = std::move(answer);  // someone wrote first: run again from theirs
                break;
            case eCommit::Refused:
            case eCommit::Failed:
                return CloudDbResult::failed(error);
        }
    }
    return CloudDbResult::failed("transaction gave up after " + std::to_string(kMaxTransactionRuns) +
                                 " runs against newer values");
}

CloudDbResult RedisCloudDbBackend::serverTime() {
    std::string error;
    Reply r{command({"TIME"}, error)};
    // For a lost connection or an error reply command() has already set `error`; the text below
    // covers only an answer of the wrong shape.
    if (!r.r || r.r->type != REDIS_REPLY_ARRAY || r.r->elements != 2) {
        if (error.empty()) error = "redis: unexpected answer to TIME";
        return CloudDbResult::failed(error);
    }
    long long seconds = 0, micros = 0;
    const std::string s = text(r.r->element[0]), u = text(r.r->element[1]);
    auto a = std::from_chars(s.data(), s.data() + s.size(), seconds);
    auto b = std::from_chars(u.data(), u.data() + u.size(), micros);
    if (a.ec != std::errc() || b.ec != std::errc()) return CloudDbResult::failed("redis: unexpected answer to TIME");
    // TIME gives seconds and the microseconds within that second: 1700000000 and 123456 make
    // 1700000000123 ms. The commit script cuts its timestamps to milliseconds in the same way, so
    // the two can be compared.
    return {eCloudDbStatus::Ok, seconds * 1000 + micros / 1000, {}, false};
}

}  // namespace Engine
