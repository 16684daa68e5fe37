/*
 * Keeps the leaves of a JSON tree as rows of one SQLite table in a local file and changes them
 * inside an immediate transaction. transaction() takes the write lock, reads, runs the caller's
 * function once and hands the result to replace(), which checks the rules and swaps the rows;
 * write() is the same path with a function that ignores the old value. replace() neither begins
 * nor commits: it relies on its caller's WriteScope to undo a half-finished change. Timestamps
 * come from this machine's clock.
 */
#include "Engine/Net/SqliteCloudDbBackend.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

namespace Engine {

namespace {

// Finalizes on every way out of a scope. Finalizing null does nothing, so a prepare that failed
// needs no special case.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, which is what
// allows temporaries such as path + "/" to be passed.
void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Columns count from 0, unlike parameters. The text is fetched before its byte count, so that the
// count belongs to the UTF-8 form; SQL NULL gives "".
std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Milliseconds since 1970 by the system clock, which can jump when the machine's time is set.
long long clockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rolls back an open transaction unless it was committed.
struct WriteScope {
    // Create it only after BEGIN has succeeded, and set `done` only after COMMIT has. Early
    // returns and exceptions in between then roll back.
    sqlite3* db;
    bool done = false;
    ~WriteScope() {
        if (!done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

}  // namespace

SqliteCloudDbBackend::SqliteCloudDbBackend(std::string file, double timeoutSeconds)
    : m_file(std::move(file)), m_timeoutSeconds(timeoutSeconds) {}

SqliteCloudDbBackend::~SqliteCloudDbBackend() { close(); }

void SqliteCloudDbBackend::close() {
    // close_v2 tolerates statements that are still open and frees the connection once the last of
    // them is finalized.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Needs an open database. `sql` may hold several statements, which run in order up to the first
// failure.
bool SqliteCloudDbBackend::exec(const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteCloudDbBackend::open(std::string& error) {
    if (m_db) return true;
    std::error_code ec;
    const auto parent = std::filesystem::path(m_file).parent_path();
    // `ec` is not examined: if the directory could not be made, opening the file fails next and
    // reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually sets the handle even when opening fails, so it supplies the message and must
    // still be closed; it is null only when there was no memory for it.
    if (rc != SQLITE_OK) {
        error = "cannot open " + m_file + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        close();
        return false;
    }
    // Set before the first statement, since those below may already meet a lock held by another
    // process. 2.5 seconds become 2500 ms.
    sqlite3_busy_timeout(m_db, static_cast<int>(m_timeoutSeconds * 1000.0));
    // With WAL, readers go on while one connection writes. These statements run on each open, and
    // IF NOT EXISTS keeps existing tables as they are.
    if (!exec("PRAGMA journal_mode=WAL", error) || !exec("PRAGMA synchronous=NORMAL", error) ||
        !exec("CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
              "CREATE TABLE IF NOT EXISTS rules(path TEXT PRIMARY KEY, maxEntries INTEGER NOT NULL,"
              " ownerKey TEXT NOT NULL, scoreKey TEXT NOT NULL, season TEXT NOT NULL DEFAULT '') WITHOUT ROWID",
              error)) {
        error = m_file + ": " + error;
        close();
        return false;
    }
    // A file made before season rules lacks their column.
    bool hasSeason = false;
    {
        // The inner scope finalizes this statement before the table is altered. Column 1 of
        // table_info is the name of the column.
        Statement s;
        sqlite3_prepare_v2(m_db, "PRAGMA table_info(rules)", -1, &s.stmt, nullptr);
        while (sqlite3_step(s.stmt) == SQLITE_ROW)
            if (columnText(s.stmt, 1) == "season") hasSeason = true;
    }
    if (!hasSeason && !exec("ALTER TABLE rules ADD COLUMN season TEXT NOT NULL DEFAULT ''", error)) {
        error = m_file + ": " + error;
        close();
        return false;
    }
    return true;
}

bool SqliteCloudDbBackend::installRules(const std::vector<CloudDbListRule>& rules, std::string& error) {
    if (!open(error)) return false;
    // Takes the write lock before the old rules go, so other connections see either the whole old
    // set or the whole new one.
    if (!exec("BEGIN IMMEDIATE", error)) return false;
    WriteScope scope{m_db};
    // The game's own rules, never one planted in the file before them.
    if (!exec("DELETE FROM rules", error)) return false;
    for (const auto& rule : rules) {
        Statement s;
        sqlite3_prepare_v2(m_db, "INSERT INTO rules(path, maxEntries, ownerKey, scoreKey, season) VALUES(?1, ?2, ?3, ?4, ?5)",
                           -1, &s.stmt, nullptr);
        bindText(s.stmt, 1, rule.path);
        sqlite3_bind_int(s.stmt, 2, rule.maxEntries);
        bindText(s.stmt, 3, rule.ownerKey);
        bindText(s.stmt, 4, rule.scoreKey);
        bindText(s.stmt, 5, rule.seasonText());
        // Two rules with the same path break the primary key, and the whole installation is then
        // rolled back.
        if (sqlite3_step(s.stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(m_db);
            return false;
        }
    }
    if (!exec("COMMIT", error)) return false;
    scope.done = true;
    return true;
}

bool SqliteCloudDbBackend::readRules(std::vector<CloudDbListRule>& out, std::string& error) {
    out.clear();
    if (!open(error)) return false;
    Statement s;
    if (sqlite3_prepare_v2(m_db, "SELECT path, maxEntries, ownerKey, scoreKey, season FROM rules ORDER BY path", -1,
                           &s.stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        CloudDbListRule rule;
        rule.path = columnText(s.stmt, 0);
        rule.maxEntries = sqlite3_column_int(s.stmt, 1);
        rule.ownerKey = columnText(s.stmt, 2);
        rule.scoreKey = columnText(s.stmt, 3);
        // replace() treats this failure as a refusal, so one damaged rule blocks all writes except
        // the operator's.
        if (!rule.setSeasonText(columnText(s.stmt, 4)) || rule.maxEntries < 1) {
            error = "the rule of " + rule.path + " is damaged";
            return false;
        }
        out.push_back(rule);
    }
    // The loop ends on anything but a row; only SQLITE_DONE means that all rows were read.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

bool SqliteCloudDbBackend::readLeaves(const std::string& path, CloudDbLeaves& out, std::string& error) {
    out.clear();
    Statement s;
    // The range finds everything below the path without pattern matching: for "a" it covers "a/x"
    // and "a/b/c" but neither "ab" nor "a0".
    const char* sql = path.empty() ? "SELECT path, value FROM nodes"
                                   : "SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)";
    if (sqlite3_prepare_v2(m_db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    if (!path.empty()) {
        bindText(s.stmt, 1, path);
        bindText(s.stmt, 2, path + "/");
        bindText(s.stmt, 3, path + "0");  // '0' follows '/'
    }
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const std::string full = columnText(s.stmt, 0);
        // Keys become relative to the path: under "a", the row "a/b/c" is cut after two characters
        // to "b/c", and a row at "a" itself gets "".
        out[full == path ? std::string() : full.substr(path.empty() ? 0 : path.size() + 1)] = columnText(s.stmt, 1);
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

// Must run inside an open transaction, because a false return can leave rows already deleted.
// `leaves` is a copy, so timestamps filled in here do not reach the caller.
bool SqliteCloudDbBackend::replace(const std::string& path, CloudDbLeaves leaves, const std::string& writer,
                                   std::string& error) {
    // One reading of the clock serves both the placeholders and the rule checks, so a season
    // cannot close between the two.
    const long long now = clockMs();
    CloudDbTree::resolveTimestamps(leaves, now);
    std::vector<CloudDbListRule> rules;
    // For the operator the list stays empty, and the loop below checks nothing.
    if (!m_operator) {
        if (!readRules(rules, error)) {
            error = "permission denied: " + error;
            return false;
        }
    }
    for (const auto& rule : rules) {
        if (!CloudDbRules::touches(rule.path, path)) continue;
        CloudDbLeaves before;
        if (!readLeaves(rule.path, before, error)) return false;
        // The state after the write is worked out in memory. All rules are checked this way before
        // the first row is deleted.
        const std::string why =
            CloudDbRules::checkRule(rule, before, CloudDbRules::afterWrite(rule.path, before, path, leaves), writer, now);
        if (!why.empty()) {
            error = "permission denied at " + rule.path + ": " + why;
            return false;
        }
    }
    {
        Statement s;
        const char* sql = path.empty() ? "DELETE FROM nodes" : "DELETE FROM nodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)";
        sqlite3_prepare_v2(m_db, sql, -1, &s.stmt, nullptr);
        if (!path.empty()) {
            bindText(s.stmt, 1, path);
            bindText(s.stmt, 2, path + "/");
            bindText(s.stmt, 3, path + "0");
        }
        if (sqlite3_step(s.stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(m_db);
            return false;
        }
    }
    // A scalar above the path gives way to the tree written below it.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        Statement s;
        sqlite3_prepare_v2(m_db, "DELETE FROM nodes WHERE path = ?1", -1, &s.stmt, nullptr);
        // For "a/b/c" this removes rows at "a" and then at "a/b"; otherwise a node could be a
        // scalar and a parent at once.
        bindText(s.stmt, 1, path.substr(0, slash));
        if (sqlite3_step(s.stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(m_db);
            return false;
        }
    }
    Statement insert;
    sqlite3_prepare_v2(m_db, "INSERT INTO nodes(path, value) VALUES(?1, ?2)", -1, &insert.stmt, nullptr);
    for (const auto& [relative, text] : leaves) {
        // A statement that has been stepped must be reset before it can be bound again. On the
        // first turn the reset changes nothing.
        sqlite3_reset(insert.stmt);
        bindText(insert.stmt, 1, CloudDbTree::join(path, relative));
        bindText(insert.stmt, 2, text);
        // A plain INSERT is enough, since the rows at and below the path were deleted above.
        if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(m_db);
            return false;
        }
    }
    return true;
}

CloudDbResult SqliteCloudDbBackend::read(const std::string& path) {
    std::string error;
    if (!open(error)) return CloudDbResult::failed(error);
    CloudDbLeaves leaves;
    nlohmann::json value;
    if (!readLeaves(path, leaves, error) || !CloudDbTree::unflatten(leaves, value, error))
        return CloudDbResult::failed(error);
    return {eCloudDbStatus::Ok, std::move(value), {}, false};
}

CloudDbResult SqliteCloudDbBackend::write(const std::string& path, const nlohmann::json& value, const std::string& writer) {
    std::atomic<bool> never{false};
    // `never` stays false, so a write cannot be cancelled. The captured reference is fine because
    // the function runs before this call returns.
    return transaction(path, [&value](nlohmann::json& current) {
        current = value;
        return eCloudDbTransaction::Commit;
    }, writer, never);
}

// Unlike the Redis store, this runs the function once at most, while the write lock is held. A
// slow function therefore makes other writers wait, up to their busy timeout. `cancel` is checked
// only before the lock is taken.
CloudDbResult SqliteCloudDbBackend::transaction(const std::string& path, const CloudDbTransactionFunction& function,
                                                const std::string& writer, const std::atomic<bool>& cancel) {
    std::string error;
    if (!open(error)) return CloudDbResult::failed(error);
    if (cancel.load()) return CloudDbResult::cancelled();
    // IMMEDIATE takes the write lock before the read, so no one can change the leaves between
    // reading and replacing them, and no retry loop is needed.
    if (!exec("BEGIN IMMEDIATE", error)) return CloudDbResult::failed("cannot start a write: " + error);
    WriteScope scope{m_db};
    CloudDbLeaves leaves;
    nlohmann::json value;
    if (!readLeaves(path, leaves, error) || !CloudDbTree::unflatten(leaves, value, error))
        return CloudDbResult::failed(error);
    eCloudDbTransaction outcome;
    try {
        outcome = function(value);
    } catch (const std::exception& e) {
        return CloudDbResult::failed(std::string("transaction function threw: ") + e.what());
    }
    // Returning without a commit lets the scope roll back, which also releases the lock.
    if (outcome == eCloudDbTransaction::Abort) return {eCloudDbStatus::Aborted, std::move(value), "aborted", false};
    CloudDbLeaves written;
    if (!CloudDbTree::flatten(value, written, error)) return CloudDbResult::failed(error);
    // Filled in here as well, because replace() works on a copy: the value returned to the caller
    // must show the same times as the stored rows.
    CloudDbTree::resolveTimestamps(written, clockMs());
    if (!replace(path, written, writer, error)) return CloudDbResult::failed(error);
    // `done` is still false if this fails, so the scope rolls the transaction back.
    if (!exec("COMMIT", error)) return CloudDbResult::failed("commit failed: " + error);
    scope.done = true;
    nlohmann::json committed;
    CloudDbTree::unflatten(written, committed, error);
    return {eCloudDbStatus::Ok, std::move(committed), {}, false};
}

CloudDbResult SqliteCloudDbBackend::serverTime() {
    std::string error;
    // The clock needs no database; opening it makes a file that cannot be used fail here as in the
    // other calls.
    if (!open(error)) return CloudDbResult::failed(error);
    return {eCloudDbStatus::Ok, clockMs(), {}, false};
}

}  // namespace Engine
