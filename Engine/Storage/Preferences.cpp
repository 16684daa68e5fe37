/*
 * Loads a whole SQLite table into a map at open, answers reads from that map and writes back only
 * the changed keys. Setters and deletes alter the map and note the key under one mutex;
 * flushLocked() later turns those notes into a single transaction. Opening takes a lock file
 * first, and its outcome decides the state, which in turn decides how the database is opened and
 * whether a flush may write. An open batch holds flushes back until the outermost one closes.
 */
#include "Engine/Storage/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/DeviceClock.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {
// Guards both the shared store and the path it will next be opened with.
std::mutex g_sharedMutex;
std::unique_ptr<Preferences> g_shared;
std::string g_sharedPath;

// Result codes that mean the file itself is bad, as opposed to the disk or the permissions.
bool isDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

// Finalizes the statement on every way out of a scope; finalizing a null statement does nothing.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Runs one or more statements and copies the message into error, since SQLite's own buffer has to
// be freed here. On success error is left untouched.
int exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
    }
    return rc;
}
}  // namespace

Preferences::Preferences(std::string path, Mode mode) : m_path(std::move(path)), m_mode(mode) {
    if (m_mode == Mode::Inspect) openForInspection();
    else open();
}

Preferences::~Preferences() {
    // Closing does not flush: the owner must call flush() or end its batch before the store goes
    // away.
    if (m_clearAll || !m_changed.empty())
        Log::warning("preferences: " + std::to_string(m_changed.size()) + " unflushed change(s) to " + m_path + " are dropped");
    closeDb();
    // Closing the descriptor releases the lock, so it comes after the database is closed;
    // otherwise another game could open the file while this connection still exists.
    if (m_lockFd >= 0) ::close(m_lockFd);
}

Preferences& Preferences::shared() {
    std::lock_guard lock(g_sharedMutex);
    if (!g_shared) {
        std::string path = g_sharedPath.empty() ? Paths::combine(Paths::dataDir(), "prefs.db") : g_sharedPath;
        g_shared = std::make_unique<Preferences>(path);
    }
    return *g_shared;
}

// Destroys the current store, so references obtained from shared() earlier must not be used
// afterwards.
void Preferences::resetShared(const std::string& path) {
    std::lock_guard lock(g_sharedMutex);
    g_shared.reset();
    g_sharedPath = path;
}

Preferences::State Preferences::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

void Preferences::finalizeStatements() {
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_remove);
    m_upsert = nullptr;
    m_remove = nullptr;
}

// May be called repeatedly, as the handles are nulled. The close_v2 form matters because load()
// calls this while its own statement is still alive: SQLite then delays the real close until that
// statement is finalized.
void Preferences::closeDb() {
    finalizeStatements();
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Locks a separate file beside the store, so the lock still holds when setAside() renames the
// database itself. The descriptor stays open for the life of the store.
bool Preferences::lockFile(std::string& error) {
    m_lockFd = ::open((m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lockFd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Non-blocking: a second game gets its answer at once instead of waiting for the first to
    // exit.
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "in use by another running game" : std::strerror(errno);
        ::close(m_lockFd);
        m_lockFd = -1;
        return false;
    }
    return true;
}

// Opens with the access that m_state calls for, so the caller must set the state first. On failure
// the connection is closed again, and damaged tells open() whether moving the file aside makes
// sense.
bool Preferences::openFile(std::string& error, bool& damaged) {
    damaged = false;
    bool readOnly = m_state == State::ReadOnly;
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(m_path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still return a handle that holds the message. The text is copied
        // before closeDb() frees it.
        error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        closeDb();
        return false;
    }
    // Lets SQLite wait up to 2000 ms for a lock held by another connection before it reports busy.
    sqlite3_busy_timeout(m_db, 2000);
    sqlite3_extended_result_codes(m_db, 1);
    if (!readOnly) {
        // WAL with a sync at every commit: a committed flush is on the disk when flush() returns.
        rc = exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error);
        // The value column has no declared type, so SQLite keeps each value's kind. A float of 2.0
        // comes back as a float and not as an integer, which load() and the typed getters depend
        // on.
        if (rc == SQLITE_OK)
            rc = exec(m_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;", error);
        if (rc != SQLITE_OK) {
            damaged = isDamage(rc);
            closeDb();
            return false;
        }
    }
    return load(error, damaged);
}

// Checks the file, then reads all rows into a local map. Failure closes the connection and leaves
// m_values as it was.
bool Preferences::load(std::string& error, bool& damaged) {
    {
        Statement check;
        int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check;", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            error = sqlite3_errmsg(m_db);
            damaged = isDamage(rc);
            closeDb();
            return false;
        }
        // A sound file yields a single row "ok"; otherwise the first row describes a problem and
        // becomes the error text.
        const unsigned char* verdict = sqlite3_column_text(check.stmt, 0);
        if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
            error = verdict ? reinterpret_cast<const char*>(verdict) : "integrity check failed";
            damaged = true;
            closeDb();
            return false;
        }
    }
    Statement select;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, value FROM prefs;", -1, &select.stmt, nullptr);
    std::map<std::string, Value, std::less<>> values;
    // A failed prepare skips the loop and is handled below, like a failed step. Only SQLITE_DONE
    // means that all rows were read.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select.stmt);
        if (rc != SQLITE_ROW) break;
        const unsigned char* keyText = sqlite3_column_text(select.stmt, 0);
        if (!keyText) continue;
        std::string key(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(select.stmt, 0)));
        switch (sqlite3_column_type(select.stmt, 1)) {
            case SQLITE_INTEGER: values[key] = static_cast<int64_t>(sqlite3_column_int64(select.stmt, 1)); break;
            case SQLITE_FLOAT: values[key] = sqlite3_column_double(select.stmt, 1); break;
            case SQLITE_TEXT: {
                const unsigned char* text = sqlite3_column_text(select.stmt, 1);
                // The length comes from SQLite, so a text with a zero byte inside is kept whole.
                values[key] = std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(select.stmt, 1)));
                break;
            }
            // Null or blob. The row stays in the file until its key is written or the store is
            // cleared.
            default: Log::error("preferences: value of key " + key + " has an unknown kind and is skipped"); break;
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_db);
        damaged = isDamage(rc);
        closeDb();
        return false;
    }
    m_values = std::move(values);
    return true;
}

// Renames the damaged file to a free name. An empty m_setAside afterwards tells open() that the
// move failed and the file is still in place.
void Preferences::setAside() {
    std::string stamp = DateTimeText::format(DeviceClock::utcNow(), "yyyyMMdd-HHmmss");
    std::string target = m_path + ".damaged-" + stamp;
    std::error_code ec;
    // A second file with the same stamp gets "-2", the next "-3", so an earlier one is not
    // overwritten.
    for (int i = 2; fs::exists(target, ec); ++i) target = m_path + ".damaged-" + stamp + "-" + std::to_string(i);
    fs::rename(m_path, target, ec);
    if (ec) {
        Log::error("preferences: damaged store " + m_path + " could not be moved aside: " + ec.message());
        return;
    }
    m_setAside = target;
    // The journal files belong to the damaged file; a fresh file must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(m_path + suffix, ec)) fs::rename(m_path + suffix, target + suffix, ec);
    }
}

// Ends in one of three states: Open with the lock held, ReadOnly when another game holds it, or
// Memory when neither works. In Memory the setters and getters still work, but a flush with
// changes fails.
void Preferences::open() {
    std::error_code ec;
    fs::path parent = fs::path(m_path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string error;
    bool damaged = false;
    if (!lockFile(error)) {
        // The cause is recognized by its text, so this wording must stay equal to the one in
        // lockFile().
        if (error != "in use by another running game" || !fs::exists(m_path, ec)) {
            Log::error("preferences: store " + m_path + " cannot be used (" + error + "); nothing will be saved");
            m_state = State::Memory;
            return;
        }
        Log::error("preferences: store " + m_path + " is in use by another running game; it is read only and nothing will be saved");
        // Set before openFile(), which would otherwise ask for write access and create tables.
        m_state = State::ReadOnly;
        if (!openFile(error, damaged)) {
            Log::error("preferences: store " + m_path + " cannot be read: " + error);
            m_state = State::Memory;
        }
        return;
    }
    m_state = State::Open;
    if (openFile(error, damaged)) return;
    if (damaged) {
        m_damaged = true;
        Log::error("preferences: store " + m_path + " is damaged (" + error + "); it is kept aside and the game starts with an empty store");
        setAside();
        if (!m_setAside.empty()) {
            Log::error("preferences: damaged store kept as " + m_setAside);
            // The old file has been moved away, so this second try creates an empty one. It is not
            // made when the move failed, as it would meet the same damaged file.
            if (openFile(error, damaged)) return;
        }
    }
    Log::error("preferences: store " + m_path + " cannot be opened (" + error + "); nothing will be saved");
    m_state = State::Memory;
}

void Preferences::openForInspection() {
    std::error_code ec;
    if (!fs::exists(m_path, ec)) {
        Log::error("preferences: store " + m_path + " does not exist");
        m_state = State::Memory;
        return;
    }
    // Read only through a URI. Without a write-ahead log beside it the file is opened as immutable, so not
    // even the log's index is created; with one, its committed pages count and it is only read.
    const bool hasWal = fs::file_size(m_path + "-wal", ec) > 0 && !ec;
    std::string uri = "file:" + m_path + (hasWal ? "?mode=ro" : "?immutable=1");
    int rc = sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string error;
    bool damaged = false;
    if (rc != SQLITE_OK) {
        error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        damaged = isDamage(rc);
        closeDb();
    } else {
        sqlite3_busy_timeout(m_db, 2000);
        sqlite3_extended_result_codes(m_db, 1);
        m_state = State::ReadOnly;
        // From here on failure needs no cleanup: load() has already closed the connection.
        if (load(error, damaged)) return;
    }
    m_state = State::Memory;
    m_damaged = damaged;
    Log::error("preferences: store " + m_path + (damaged ? " is damaged (" : " cannot be read (") + error + "); it is left as it is");
}

// Call with the mutex held and after m_values was altered. One entry per key: setting a key three
// times before a flush writes one row, with the last value.
void Preferences::markChanged(const std::string& key) { m_changed[key] = m_values.count(key) != 0; }

void Preferences::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    std::string k(key);
    m_values[k] = std::string(value);
    markChanged(k);
}

void Preferences::setInt(std::string_view key, int32_t value) {
    std::lock_guard lock(m_mutex);
    std::string k(key);
    // Widened to the one integer kind the map holds; getInt() looks for exactly that kind.
    m_values[k] = static_cast<int64_t>(value);
    markChanged(k);
}

void Preferences::setFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    std::string k(key);
    // Every float fits a double exactly, so getFloat() gets the same number back.
    m_values[k] = static_cast<double>(value);
    markChanged(k);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    if (auto text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(defaultValue);
}

int32_t Preferences::getInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto v = std::get_if<int64_t>(&it->second);
    // The file can hold 64-bit integers: 3000000000 exceeds the int32 maximum of 2147483647 and
    // reads as the default instead of being cut.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return defaultValue;
    return static_cast<int32_t>(*v);
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto v = std::get_if<double>(&it->second);
    // Written as a negated "<=" so that NaN, for which each comparison is false, also gives the
    // default, as do infinities and doubles beyond the float range.
    if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(*v);
}

bool Preferences::hasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_values.find(key) != m_values.end();
}

bool Preferences::holdsString(std::string_view key, std::string_view value) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    auto text = std::get_if<std::string>(&it->second);
    return text && *text == value;
}

bool Preferences::hasString(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    return it != m_values.end() && std::holds_alternative<std::string>(it->second);
}

void Preferences::deleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    // Deleting an absent key leaves nothing to flush.
    if (it == m_values.end()) return;
    // Copied first, because erasing the entry destroys its key.
    std::string k = it->first;
    m_values.erase(it);
    markChanged(k);
}

void Preferences::deleteAll() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
    // Earlier notes are covered by the full delete. Keys set afterwards are noted anew and written
    // after it: set a, deleteAll, set b leaves just b in the file.
    m_changed.clear();
    m_clearAll = true;
}

std::vector<std::string> Preferences::keys() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& [key, value] : m_values) out.push_back(key);
    return out;
}

bool Preferences::hasPendingChanges() const {
    std::lock_guard lock(m_mutex);
    return m_clearAll || !m_changed.empty();
}

bool Preferences::flush() {
    std::lock_guard lock(m_mutex);
    // True here means deferred, not saved. The depth belongs to the store, so a flush from another
    // thread is held back as well.
    if (m_batchDepth > 0) return true;
    return flushLocked();
}

// Expects m_mutex to be held, as both flush() and Batch::commit() do; it is not recursive, so
// locking again here would deadlock.
bool Preferences::flushLocked() {
    // With nothing pending the answer is true in any state, even ReadOnly or Memory.
    if (!m_clearAll && m_changed.empty()) return true;
    if (m_state != State::Open || !m_db) {
        Log::error("preferences: changes not saved, store " + m_path +
                   (m_state == State::ReadOnly ? " is in use by another running game" : " is not open"));
        return false;
    }
    std::string error;
    int rc = SQLITE_OK;
    if (!m_upsert) rc = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2);", -1, &m_upsert, nullptr);
    if (rc == SQLITE_OK && !m_remove) rc = sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1;", -1, &m_remove, nullptr);
    // IMMEDIATE takes the write lock at the start, so a conflict shows up before any row is
    // changed.
    if (rc == SQLITE_OK) rc = exec(m_db, "BEGIN IMMEDIATE;", error);
    if (rc == SQLITE_OK) {
        // Must run before the loop, or it would delete the rows written there.
        if (m_clearAll) rc = exec(m_db, "DELETE FROM prefs;", error);
        for (auto it = m_changed.begin(); rc == SQLITE_OK && it != m_changed.end(); ++it) {
            const std::string& key = it->first;
            auto value = m_values.find(key);
            // The map decides at flush time: a key still present is inserted or replaced, a
            // missing one is deleted.
            sqlite3_stmt* stmt = value != m_values.end() ? m_upsert : m_remove;
            sqlite3_reset(stmt);
            // SQLITE_STATIC makes SQLite use the text without copying it. That holds because the
            // mutex keeps the maps unchanged until the bindings are cleared.
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value != m_values.end()) {
                if (auto text = std::get_if<std::string>(&value->second))
                    sqlite3_bind_text64(stmt, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
                else if (auto number = std::get_if<int64_t>(&value->second))
                    sqlite3_bind_int64(stmt, 2, *number);
                else
                    sqlite3_bind_double(stmt, 2, std::get<double>(value->second));
            }
            rc = sqlite3_step(stmt);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            // Taken before the reset and the rollback, as later calls on the connection may
            // replace the message.
            if (rc != SQLITE_OK) error = sqlite3_errmsg(m_db);
            // Nothing bound may outlive this flush: the texts belong to the map.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
        if (rc == SQLITE_OK) rc = exec(m_db, "COMMIT;", error);
    }
    if (rc != SQLITE_OK) {
        if (error.empty()) error = sqlite3_errmsg(m_db);
        std::string ignored;
        // Some errors make SQLite roll back by itself. Autocommit is off only while a transaction
        // is still open, so ROLLBACK runs only when there is one to end.
        if (!sqlite3_get_autocommit(m_db)) exec(m_db, "ROLLBACK;", ignored);
        Log::error("preferences: flush of " + m_path + " failed: " + error);
        return false;
    }
    // Reached only after COMMIT succeeded; on any failure the notes remain and the next flush
    // tries them again.
    m_changed.clear();
    m_clearAll = false;
    ++m_commits;
    return true;
}

int64_t Preferences::commitCount() const {
    std::lock_guard lock(m_mutex);
    return m_commits;
}

// Keeps a pointer to the store, so the store must outlive the batch.
Preferences::Batch::Batch(Preferences& preferences) : m_preferences(&preferences) {
    std::lock_guard lock(preferences.m_mutex);
    ++preferences.m_batchDepth;
}

// The result is lost here; call commit() directly to learn whether the save worked.
Preferences::Batch::~Batch() { commit(); }

bool Preferences::Batch::commit() {
    if (!m_preferences) return true;
    Preferences& preferences = *m_preferences;
    // Cleared so that the destructor, or a second commit(), does not lower the depth again.
    m_preferences = nullptr;
    std::lock_guard lock(preferences.m_mutex);
    // With two nested batches the inner one takes the depth from 2 to 1 and writes nothing; the
    // outer one takes it to 0 and flushes the changes of both.
    if (--preferences.m_batchDepth > 0) return true;
    return preferences.flushLocked();
}

}  // namespace Engine
