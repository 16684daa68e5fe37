/*
 * Keeps a score ranking in a cloud database: it signs in, enters a player's score through a
 * transaction and reads the current list, its backup, the close time and open rewards. Init has to
 * succeed before the reads, which test the flag it sets. A user id and the key of the data folder
 * make a secret; entries carry an id derived from it, and the secret itself goes along with the
 * writes. Lists are decoded entry by entry, sorted with CompareRanking and handed out through
 * callbacks.
 */
#include "Kesh/Ranking/RankingManager.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Ref.h"
#include "Engine/Net/CloudDbRules.h"
#include "Engine/Net/CloudDbTree.h"
#include "Engine/Time/DeviceClock.h"

namespace Kesh::Ranking::Tidecrest {

namespace {

using Engine::CloudDbResult;
using Engine::eCloudDbStatus;
using Engine::eCloudDbTransaction;
using Json = nlohmann::json;
using Keys = RankingManager::PacketScore;

// A list's children in list order: an array by index, an object ("0", "1", ...) by its numeric keys.
std::vector<std::pair<std::string, Json*>> childrenOf(Json& list) {
    // The pointers lead into list and hold only until elements are added or removed.
    std::vector<std::pair<std::string, Json*>> out;
    if (list.is_array()) {
        for (size_t i = 0; i < list.size(); ++i) out.emplace_back(std::to_string(i), &list[i]);
    } else if (list.is_object()) {
        for (auto& [key, child] : list.items()) out.emplace_back(key, &child);
        // Only a key that is a number from end to end counts as one; others become -1 and sort
        // first. Text order would put "10" before "2", whereas here "2", "10" and "x" come out as
        // "x", "2", "10".
        auto number = [](const std::string& key) {
            long long v = -1;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
            return (ec == std::errc() && end == key.data() + key.size()) ? v : -1;
        };
        std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
            const long long x = number(a.first), y = number(b.first);
            // Keys of equal number, such as "1" and "01", or two that are not numbers, fall back
            // to text order.
            return x != y ? x < y : a.first < b.first;
        });
    }
    return out;
}

// Gives nothing for a missing key, null, text or a floating-point number such as 12.0, so a caller
// can tell an absent value from a stored 0.
std::optional<int64_t> integerAt(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

// The entries of a list read from the database, in stored order; none for an entry of the wrong shape.
std::optional<std::vector<RankingManager::UserScore>> entriesOf(Json list, std::string& error) {
    // The list comes in by value because childrenOf hands out writable pointers, while the callers
    // hold a const database result.
    std::vector<RankingManager::UserScore> scores;
    for (auto& [key, child] : childrenOf(list)) {
        auto score = RankingManager::userScoreFromEntry(*child, error);
        if (!score) {
            error = "entry " + key + ": " + error;
            return std::nullopt;
        }
        scores.push_back(std::move(*score));
    }
    return scores;
}

void sortScores(std::vector<RankingManager::UserScore>& scores) {
    // The sort is stable: entries equal in score and stamp stay in stored order.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
        return RankingManager::CompareRanking(a, b) < 0;
    });
}

// Writes two digits per byte, high half first: 0xA7 becomes "a7", and 32 bytes become 64
// characters.
std::string toHex(const unsigned char* bytes, size_t size) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out.push_back(hex[bytes[i] >> 4]);
        out.push_back(hex[bytes[i] & 15]);
    }
    return out;
}

constexpr size_t kOwnerKeyBytes = 32;

// Asks for exactly 64 lower-case hex digits, the form toHex writes. Upper case or a trailing
// carriage return fails, and ownerKey then treats the file as damaged.
bool isOwnerKey(const std::string& text) {
    return text.size() == kOwnerKeyBytes * 2 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The owner key of the data folder, read or made once per folder. Its text is never logged.
std::string ownerKey() {
    static std::mutex mutex;
    static std::map<std::string, std::string> keys;  // file -> key
    const std::string file = Engine::Paths::combine(Engine::Paths::dataDir(), RankingManager::OwnerKeyFile);
    // Held over the file work too, so threads of this process cannot make two keys; between
    // processes the hard link below decides.
    std::lock_guard lock(mutex);
    std::error_code ec;
    const bool present = std::filesystem::exists(file, ec);
    // A key read before stands while its file does; a folder emptied since (a new data folder at the same
    // path) gets the key it holds now.
    if (auto it = keys.find(file); it != keys.end()) {
        if (present) return it->second;
        keys.erase(it);
    }
    if (present) {
        std::string text;
        {
            std::ifstream in(file, std::ios::binary);
            std::getline(in, text);
        }
        if (isOwnerKey(text)) return keys[file] = text;
        // A damaged key cannot own anything; it is kept aside and a new one made.
        Corvex::Console::error("RankingManager: the owner key " + file + " is damaged; it is set aside and a new one is made");
        // If the rename fails, the damaged file keeps its name; the link below then fails, the
        // second read finds no good key and the result is empty.
        std::filesystem::rename(file, file + ".damaged", ec);
    }
    unsigned char bytes[kOwnerKeyBytes];
    // RAND_bytes returns 1 only on success. An empty key is the sign of failure: ownerSecret
    // passes it on as an empty secret, and SetScore then refuses to enter a score.
    if (RAND_bytes(bytes, static_cast<int>(sizeof bytes)) != 1) {
        Corvex::Console::error("RankingManager: no random bytes for an owner key");
        return {};
    }
    const std::string key = toHex(bytes, sizeof bytes);
    const auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Made aside and linked into place, which never replaces a key: when two processes make one at once,
    // both keep the one that got there first.
    const std::string temp = file + ".tmp" + toHex(bytes, 4);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << key << '\n';
        out.flush();
        // Tested after the flush, because an error such as a full disk may show only when the
        // buffer is written out.
        if (!out) {
            Corvex::Console::error("RankingManager: cannot write the owner key " + temp);
            std::filesystem::remove(temp, ec);
            return {};
        }
    }
    // Set before linking, because a hard link is a second name for the same file and shares its
    // permissions.
    std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    std::filesystem::create_hard_link(temp, file, ec);
    // The clean-up gets an error code of its own, so ec still tells how the link went.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    // The link fails when the name is already taken, for instance by another process. The key
    // found there is then used and the one made here is dropped.
    if (ec) {
        std::string text;
        {
            std::ifstream in(file, std::ios::binary);
            std::getline(in, text);
        }
        if (isOwnerKey(text)) return keys[file] = text;
        Corvex::Console::error("RankingManager: cannot keep the owner key " + file + ": " + ec.message());
        return {};
    }
    return keys[file] = key;
}

void logNotInitialised() { Corvex::Console::error("RankingManager: the database is not initialised"); }

// What one run of the score transaction decided.
enum class eOutcome { Commit, NotGreater, Damaged };

// The score transaction on the current list; `list` is changed in place when it commits.
eOutcome enterScore(Json& list, const RankingManager::UserScore& s, const std::string& entryId, std::string& error) {
    // With no list stored yet the value is null, and the first score starts an array.
    if (list.is_null()) list = Json::array();
    if (!list.is_array() && !list.is_object()) {
        error = "the score list is not a list";
        return eOutcome::Damaged;
    }
    auto children = childrenOf(list);
    // Each child counts towards the limit, including one that is not an object and is passed over
    // below.
    const size_t count = children.size();
    // Sets error when there is no score, so the caller can return Damaged at once.
    auto scoreOf = [&](const Json& entry) -> std::optional<int64_t> {
        auto v = integerAt(entry, Keys::Score);
        if (!v) error = "an entry without an integer score";
        return v;
    };
    // Compares with the derived entry id, not with the user id in s.id.
    auto isOwn = [&](const Json& entry) {
        auto it = entry.find(Keys::Id);
        return it != entry.end() && it->is_string() && it->get<std::string>() == entryId;
    };
    // Leaves the id alone: the branches that add an entry or take one over set it themselves. The
    // stamp is renewed with each accepted score, as CompareRanking breaks ties with it.
    auto fill = [&](Json& entry, bool withProfile) {
        if (withProfile) {
            entry[Keys::FrameId] = s.frameId;
            entry[Keys::IconId] = s.iconId;
            entry[Keys::UserGradeId] = s.userGradeId;
            entry[Keys::NickName] = s.nickName;
        }
        entry[Keys::Score] = s.score;
        entry[Keys::MapId] = s.mapId;
        entry[Keys::Stamp] = Engine::CloudDbTree::serverTimestamp();
    };

    // There is still room. Both this branch and the one for a full list look at the scores before
    // writing, so a damaged entry leaves the stored entries as they were.
    if (count < static_cast<size_t>(RankingManager::MaxScores)) {
        Json* own = nullptr;
        for (auto& [key, child] : children) {
            if (!child->is_object()) continue;
            if (!scoreOf(*child)) return eOutcome::Damaged;
            if (isOwn(*child)) own = child;
        }
        if (!own) {
            Json entry = Json::object();
            entry[Keys::Id] = entryId;
            fill(entry, true);
            if (list.is_array()) {
                // Appending can move the array's elements, so children and the pointers in it must
                // not be used after this.
                list.push_back(std::move(entry));
            } else {
                // The new key is one above the highest numeric key, so gaps are not filled and no
                // entry is overwritten: "0", "1" and "4" give "5". Other keys are ignored.
                long long next = 0;
                for (auto& [key, child] : children) {
                    long long v = 0;
                    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
                    if (ec == std::errc() && end == key.data() + key.size() && v >= next) next = v + 1;
                }
                list[std::to_string(next)] = std::move(entry);
            }
            return eOutcome::Commit;
        }
        // An equal score is no improvement and leaves the entry with its old stamp.
        if (*scoreOf(*own) >= s.score) return eOutcome::NotGreater;
        fill(*own, true);
        return eOutcome::Commit;
    }

    // A full list: entries are only replaced.
    Json* own = nullptr;
    // Kept apart from own, which is set only for an entry that the new score beats. It tells a
    // player who is listed with an equal or better score from one who is not listed.
    bool anyOwn = false;
    Json* lowest = nullptr;
    int64_t lowestScore = 0;
    for (auto& [key, child] : children) {
        if (!child->is_object()) continue;
        auto score = scoreOf(*child);
        if (!score) return eOutcome::Damaged;
        if (isOwn(*child)) {
            anyOwn = true;
            if (*score < s.score) own = child;  // the own entry that the new score beats
        }
        // The strict comparison keeps the first in list order when several share the lowest score.
        if (!lowest || *score < lowestScore) {
            lowest = child;
            lowestScore = *score;
        }
    }
    if (own) {
        // The map and the time belong with the score they describe.
        fill(*own, false);
        return eOutcome::Commit;
    }
    // With 40 as the lowest score, a newcomer's 39 is refused while 40 takes the place, in line
    // with CompareRanking putting the later of two equal scores ahead. A player listed with 80 who
    // now brings 70 also stops here and does not take a second place. lowest is null when no child
    // is an object.
    if (anyOwn || !lowest || s.score < lowestScore) return eOutcome::NotGreater;
    (*lowest)[Keys::Id] = entryId;
    // The entry changes hands, so the profile is replaced along with the score.
    fill(*lowest, true);
    return eOutcome::Commit;
}

}  // namespace

// Takes no stamp, because enterScore writes that into the entry itself.
RankingUserScore::RankingUserScore(std::string id, int64_t frameId, int64_t iconId, int64_t userGradeId,
                                   std::string nickName, int64_t score, int64_t mapId)
    : id(std::move(id)), frameId(frameId), iconId(iconId), userGradeId(userGradeId), nickName(std::move(nickName)),
      score(score), mapId(mapId) {}

std::optional<RankingManager::UserScore> RankingManager::userScoreFromEntry(const Json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    UserScore s;
    for (auto [key, into] : {std::pair{Keys::Id, &s.id}, std::pair{Keys::NickName, &s.nickName}}) {
        auto it = entry.find(key);
        // The id and the nickname may be missing or null and then keep their defaults; only a
        // value of another type fails the entry.
        if (it == entry.end() || it->is_null()) continue;
        if (!it->is_string()) {
            error = std::string("\"") + key + "\" is not a text";
            return std::nullopt;
        }
        *into = it->get<std::string>();
    }
    // All six numbers are required, the stamp included: a missing one fails the entry instead of
    // passing as 0.
    const std::pair<const char*, int64_t*> numbers[] = {{Keys::FrameId, &s.frameId}, {Keys::IconId, &s.iconId},
                                                        {Keys::UserGradeId, &s.userGradeId}, {Keys::Score, &s.score},
                                                        {Keys::MapId, &s.mapId}, {Keys::Stamp, &s.stamp}};
    for (auto [key, into] : numbers) {
        auto v = integerAt(entry, key);
        if (!v) {
            error = std::string("\"") + key + "\" is not an integer";
            return std::nullopt;
        }
        *into = *v;
    }
    return s;
}

// Adds log lines for the case where no manager exists and one has to be made; otherwise it goes
// straight to MonoSingleton.
RankingManager* RankingManager::instance() {
    if (!initialized() && !Engine::Object::findFirstObjectOfType<RankingManager>()) {
        Corvex::Console::warning("An instance of RankingManager is needed in the scene, but there is none.");
        RankingManager* made = MonoSingleton::instance();
        Corvex::Console::info("An instance of " + std::string(Engine::typeName<RankingManager>()) + " singleton was created");
        return made;
    }
    return MonoSingleton::instance();
}

// Hashes a fixed prefix, the folder's key and the user id with SHA-256 into 64 hex characters. A
// user id keeps its secret while the key stays and gets another once the key is replaced, which
// matters because own entries are found by the id drawn from it. Empty when the user id is empty
// or there is no key.
std::string RankingManager::ownerSecret(const std::string& userId) {
    if (userId.empty()) return {};
    const std::string key = ownerKey();
    if (key.empty()) return {};
    const std::string text = "tidecrest-ranking:" + key + ":" + userId;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    return toHex(digest, length);
}

// Gives the same id that SetScore writes into entries, which is how the reads find a player's own
// one.
std::string RankingManager::entryId(const std::string& userId) {
    return Engine::CloudDbRules::ownerId(ownerSecret(userId));
}

void RankingManager::setDatabase(std::shared_ptr<Engine::CloudDatabase> database) {
    m_database = std::move(database);
    // Applies to the shared database too, since database() also goes through here. After a null is
    // set, the next call of database() fetches the shared one.
    if (m_database) m_database->setPersistenceEnabled(false);
}

std::shared_ptr<Engine::CloudDatabase> RankingManager::database() {
    if (!m_database) setDatabase(Engine::CloudDatabase::shared());
    return m_database;
}

void RankingManager::Init(BoolCallback callback) {
    // A second call answers at once rather than dropping the first caller's answer.
    if (m_initialize) {
        if (callback) callback(true);
        return;
    }
    if (m_initCallback) {
        Corvex::Console::error("RankingManager: Init is already running");
        if (callback) callback(false);
        return;
    }
    // A set m_initCallback marks Init as running, so an empty callback is replaced by one that
    // does nothing.
    m_initCallback = callback ? std::move(callback) : BoolCallback([](bool) {});
    auto db = database();
    // The database may answer after this manager is gone; self then reads as null and no callback
    // runs.
    Engine::Ref<RankingManager> self(this);
    db->checkDependencies([self, db](const CloudDbResult& checked) {
        RankingManager* me = self.get();
        if (!me) return;
        auto answer = [self](bool ok) {
            RankingManager* m = self.get();
            if (!m) return;
            // Moved out and cleared before the call, so the callback can start Init again after a
            // failure.
            BoolCallback cb = std::move(m->m_initCallback);
            m->m_initCallback = nullptr;
            if (cb) cb(ok);
        };
        me->m_dependencyStatus = checked.ok() ? eDependencyStatus::Available : eDependencyStatus::UnavailableOther;
        if (!checked.ok()) {
            Corvex::Console::error("RankingManager: could not resolve all database dependencies: UnavailableOther (" +
                                   checked.error + ")");
            answer(false);
            return;
        }
        Corvex::Console::info("RankingManager: the database is ready");
        me->m_dbref = db->root();
        db->signInAnonymously([self, answer](const CloudDbResult& signedIn) {
            RankingManager* m = self.get();
            if (!m) return;
            if (signedIn.status == eCloudDbStatus::Cancelled) {
                Corvex::Console::error("RankingManager: sign-in was cancelled");
                answer(false);
                return;
            }
            if (!signedIn.ok()) {
                Corvex::Console::error("RankingManager: sign-in failed: " + signedIn.error);
                answer(false);
                return;
            }
            // Set before the answer, so the callback can start a read at once.
            m->m_initialize = true;
            answer(true);
        });
    });
}

void RankingManager::GetCloseTime(CloseTimeCallback callback) {
    // Each failure reports the device's present time and 0, so the time means something only when
    // the first argument is true.
    auto fail = [callback]() {
        if (callback) callback(false, Engine::DeviceClock::utcNow(), 0);
    };
    if (!m_initialize) {
        logNotInitialised();
        fail();
        return;
    }
    m_dbref.child(ScoreDataClosePath).getValue([callback, fail](const CloudDbResult& r) {
        if (!r.ok()) {
            Corvex::Console::error("database getvalue faulted: " + r.error);
            fail();
            return;
        }
        // A close time that was never stored is answered as a failure but not logged, as the
        // database itself did answer.
        if (r.value.is_null()) {
            fail();
            return;
        }
        if (!r.value.is_number_integer()) {
            Corvex::Console::error("database getvalue faulted: the close time is not an integer");
            fail();
            return;
        }
        const int64_t ms = r.value.get<int64_t>();
        if (callback) callback(true, ConvertTime(ms), ms);
    });
}

void RankingManager::SetScore(const std::string& id, int64_t frameId, int64_t iconId, int64_t userGradeId,
                              const std::string& nickName, int64_t score, int64_t mapId, BoolCallback callback) {
    // A zero score is turned away here; the overload below does not look at the value.
    if (score == 0 || id.empty() || !m_dbref.valid()) {
        if (callback) callback(false);
        return;
    }
    SetScore(UserScore(id, frameId, iconId, userGradeId, nickName, score, mapId), std::move(callback));
}

void RankingManager::SetScore(const UserScore& score, BoolCallback callback) {
    if (!m_dbref.valid() || score.id.empty()) {
        if (callback) callback(false);
        return;
    }
    const std::string secret = ownerSecret(score.id);
    if (secret.empty()) {
        Corvex::Console::error("RankingManager: SetScore: no owner key, so the score cannot be entered");
        if (callback) callback(false);
        return;
    }
    // Derived from the secret at hand, since entryId would fetch the owner key and hash a second
    // time.
    const std::string writer = Engine::CloudDbRules::ownerId(secret);
    // Shared by the two lambdas, which can outlive this call: the transaction notes its verdict
    // and the completion reads it.
    auto isGreaterFail = std::make_shared<std::atomic<bool>>(false);
    auto damage = std::make_shared<std::string>();
    m_dbref.child(ScoreDataPath).runTransaction(
        [score, writer, isGreaterFail, damage](Json& list) {
            // Cleared on each run, so a verdict from an earlier run of the transaction does not
            // count.
            isGreaterFail->store(false);
            std::string error;
            switch (enterScore(list, score, writer, error)) {
                case eOutcome::Commit:
                    return eCloudDbTransaction::Commit;
                case eOutcome::NotGreater:
                    isGreaterFail->store(true);
                    return eCloudDbTransaction::Abort;
                case eOutcome::Damaged:
                    *damage = error;
                    return eCloudDbTransaction::Abort;
            }
            return eCloudDbTransaction::Abort;
        },
        [callback, isGreaterFail, damage](const CloudDbResult& r) {
            if (!damage->empty()) Corvex::Console::error("RankingManager: the score list is damaged: " + *damage);
            else if (r.status == eCloudDbStatus::Failed) Corvex::Console::error("RankingManager: SetScore failed: " + r.error);
            // A score that is no better answers false whatever status the abort came back with.
            const bool changed = r.ok() && !isGreaterFail->load();
            if (callback) callback(changed);
        },
        secret);
}

void RankingManager::GetScoreAll(ScoresCallback callback) {
    if (!m_initialize) {
        logNotInitialised();
        if (callback) callback(false, {});
        return;
    }
    m_dbref.child(ScoreDataPath).getValue([callback](const CloudDbResult& r) {
        if (!r.ok()) {
            Corvex::Console::error("database getvalue faulted: " + r.error);
            if (callback) callback(false, {});
            return;
        }
        std::string error;
        auto scores = entriesOf(r.value, error);
        if (!scores) {
            Corvex::Console::error("database getvalue faulted: " + error);
            if (callback) callback(false, {});
            return;
        }
        sortScores(*scores);
        // Ranks follow the position, so equal scores get different ones: 900, 900, 700 become 1,
        // 2, 3. GetBackupScore lets them share a rank.
        for (size_t i = 0; i < scores->size(); ++i) (*scores)[i].ranking = static_cast<int64_t>(i) + 1;
        if (callback) callback(true, *scores);
    });
}

void RankingManager::GetBackupScore(const std::string& uniqueId, BackupCallback callback) {
    if (!m_initialize) {
        if (callback) callback(false, std::nullopt, -1);
        return;
    }
    // Worked out before the read, so the lambda holds only values and does not need the manager to
    // be alive.
    const std::string own = entryId(uniqueId);
    m_dbref.child(ScoreDataBackupPath).getValue([callback, own](const CloudDbResult& r) {
        if (!r.ok()) {
            Corvex::Console::error("RankingManager: GetBackupScore: " + r.error);
            if (callback) callback(false, std::nullopt, -1);
            return;
        }
        // A missing backup is a success with an empty list; nullopt is kept for failures. The rank
        // is -1 in both cases.
        if (r.value.is_null()) {
            if (callback) callback(true, std::vector<UserScore>{}, -1);
            return;
        }
        std::string error;
        auto scores = entriesOf(r.value, error);
        if (!scores) {
            Corvex::Console::error("RankingManager: GetBackupScore: " + error);
            if (callback) callback(false, std::nullopt, -1);
            return;
        }
        sortScores(*scores);
        for (size_t i = 0; i < scores->size(); ++i) {
            auto& s = (*scores)[i];
            // Equal scores share the rank of the first of them, and the next score goes on by
            // position: 900, 700, 700, 500 become 1, 2, 2, 4. The entry before already has its
            // rank, as the loop runs in sorted order.
            s.ranking = (i > 0 && s.score == (*scores)[i - 1].score) ? (*scores)[i - 1].ranking : static_cast<int64_t>(i) + 1;
        }
        int64_t myRanking = -1;
        const UserScore* mine = nullptr;
        for (const auto& s : *scores)
            if (s.id == own) mine = &s;
        if (mine && !mine->isReceiveReward) myRanking = mine->ranking;
        if (callback) callback(true, *scores, myRanking);
    });
}

void RankingManager::IsReward(const std::string& uniqueId, BoolCallback callback) {
    if (!m_initialize) {
        if (callback) callback(false);
        return;
    }
    const std::string own = entryId(uniqueId);
    m_dbref.child(ScoreDataBackupPath).queryEqual(Keys::Id, own, [callback, own](const CloudDbResult& r) {
        if (!r.ok()) {
            Corvex::Console::error("RankingManager: IsReward: " + r.error);
            if (callback) callback(false);
            return;
        }
        // Copied because childrenOf needs a list it can point into, and the result is const.
        Json matches = r.value;
        for (auto& [key, child] : childrenOf(matches)) {
            if (!child->is_object()) continue;
            auto id = child->find(Keys::Id);
            if (id == child->end() || *id != own) continue;
            auto reward = child->find(Keys::RewardReceive);
            // A missing or null field means the reward is still open. Any other value counts as
            // received, even false.
            if (reward != child->end() && !reward->is_null()) continue;
            if (callback) callback(true);
            return;
        }
        // Reached when the player has no entry in the backup or no entry with an open reward.
        if (callback) callback(false);
    });
}

void RankingManager::ReceiveReward(const std::string& uniqueId, BoolCallback callback) {
    if (!m_initialize) {
        if (callback) callback(false);
        return;
    }
    const std::string secret = ownerSecret(uniqueId);
    const std::string own = Engine::CloudDbRules::ownerId(secret);
    // Captured by the lambda below, which needs it to reach the matching entry for the write.
    Engine::CloudDbReference backup = m_dbref.child(ScoreDataBackupPath);
    backup.queryEqual(Keys::Id, own, [callback, own, secret, backup](const CloudDbResult& r) {
        if (!r.ok()) {
            Corvex::Console::error("RankingManager: ReceiveReward: " + r.error);
            if (callback) callback(false);
            return;
        }
        Json matches = r.value;
        for (auto& [key, child] : childrenOf(matches)) {
            if (!child->is_object()) continue;
            auto id = child->find(Keys::Id);
            if (id == child->end() || *id != own) continue;
            auto reward = child->find(Keys::RewardReceive);
            if (reward != child->end() && !reward->is_null()) continue;
            // Only the reward field of the entry is written. The answer waits for that write, so
            // true means it was accepted.
            backup.child(key).child(Keys::RewardReceive).setValue(true, [callback](const CloudDbResult& written) {
                if (!written.ok()) Corvex::Console::error("RankingManager: ReceiveReward: " + written.error);
                if (callback) callback(written.ok());
            }, secret);
            // Stops at the first open entry, so one call claims one reward and the callback runs
            // once.
            return;
        }
        if (callback) callback(false);
    });
}

// Negative when a ranks ahead of b: the higher score first and, between equal scores, the later
// stamp. A score of 500 with stamp 20 comes before 500 with stamp 10.
int RankingManager::CompareRanking(const UserScore& a, const UserScore& b) {
    if (a.score != b.score) return a.score > b.score ? -1 : 1;
    if (a.stamp != b.stamp) return a.stamp > b.stamp ? -1 : 1;
    return 0;
}

// The value counts milliseconds from the start of 1970 in UTC, so 86400000 is 2 January 1970.
Engine::DateTime RankingManager::ConvertTime(int64_t milliseconds) { return Engine::DateTime::fromUnixMilliseconds(milliseconds); }

}  // namespace Kesh::Ranking::Tidecrest
