#pragma once
// The key-value preferences store: texts, integers and floats by key, kept in one SQLite file
// (prefs.db in the data folder). Values live in memory; flush() writes every change since the last flush
// in one committed transaction, synced to disk, so what was flushed survives a crash or a kill.
//
// A file that is damaged or not a database is renamed aside (never deleted) and the store starts empty,
// with an error line. A file held by another running game is opened read-only: the values can be read,
// flushes are refused with an error line.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Preferences {
public:
    enum class State {
        Open,      // read and write
        ReadOnly,  // another running game holds the file
        Memory,    // the file could not be used at all; nothing is saved
    };

    // How a store is opened. Inspect is for tools that look at a player's store: read only, no lock, and a
    // damaged file is reported (damaged()) and left exactly as it is.
    enum class Mode { Game, Inspect };

    explicit Preferences(std::string path, Mode mode = Mode::Game);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The running game's store: prefs.db in Paths::dataDir(), opened on first use.
    static Preferences& shared();
    // Closes the shared store (flushing nothing); the next shared() opens `path`, or the default one.
    static void resetShared(const std::string& path = {});

    const std::string& path() const { return m_path; }
    State state() const;
    // Where a damaged file was moved, when that happened at open.
    const std::string& setAsidePath() const { return m_setAside; }
    // True when the file was found damaged at open (set aside in Game mode, left alone in Inspect mode).
    bool damaged() const { return m_damaged; }

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    // A key holding a value of another kind reads as the default.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool hasKey(std::string_view key) const;
    // True when the key holds a text (not a number).
    bool hasString(std::string_view key) const;
    // True when the key holds exactly this text (no copy made).
    bool holdsString(std::string_view key, std::string_view value) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;

    // Writes the changes since the last flush in one transaction. False (with an error line) when they
    // could not be written; they stay pending for the next flush.
    bool flush();
    bool hasPendingChanges() const;
    // Transactions committed by this store since it was opened.
    int64_t commitCount() const;

    // Groups many saves into one committed transaction: while a batch is open, flush() keeps the changes
    // pending (and answers true); closing the outermost batch flushes them all at once, all or nothing.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now; the flush's result (true for an inner batch). The destructor commits otherwise.
        bool commit();

    private:
        Preferences* m_preferences;
    };

private:
    using Value = std::variant<std::string, int64_t, double>;

    void open();
    void openForInspection();
    bool openFile(std::string& error, bool& damaged);
    bool lockFile(std::string& error);
    bool load(std::string& error, bool& damaged);
    void closeDb();
    void setAside();
    void markChanged(const std::string& key);
    bool flushLocked();
    void finalizeStatements();

    std::string m_path;
    std::string m_setAside;
    Mode m_mode = Mode::Game;
    bool m_damaged = false;
    int m_batchDepth = 0;
    int64_t m_commits = 0;
    // Kept prepared for the store's life: a flush only binds and steps.
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_remove = nullptr;
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    int m_lockFd = -1;
    State m_state = State::Memory;
    std::map<std::string, Value, std::less<>> m_values;
    std::map<std::string, bool, std::less<>> m_changed;  // key -> still present
    bool m_clearAll = false;
};

}  // namespace Engine
