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

namespace Engine {

class Preferences {
public:
    enum class State {
        Open,      // read and write
        ReadOnly,  // another running game holds the file
        Memory,    // the file could not be used at all; nothing is saved
    };

    explicit Preferences(std::string path);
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

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    // A key holding a value of another kind reads as the default.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;

    // Writes the changes since the last flush in one transaction. False (with an error line) when they
    // could not be written; they stay pending for the next flush.
    bool flush();
    bool hasPendingChanges() const;

private:
    using Value = std::variant<std::string, int64_t, double>;

    void open();
    bool openFile(std::string& error, bool& damaged);
    bool lockFile(std::string& error);
    bool load(std::string& error, bool& damaged);
    void closeDb();
    void setAside();
    void markChanged(const std::string& key);

    std::string m_path;
    std::string m_setAside;
    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    int m_lockFd = -1;
    State m_state = State::Memory;
    std::map<std::string, Value, std::less<>> m_values;
    std::map<std::string, bool, std::less<>> m_changed;  // key -> still present
    bool m_clearAll = false;
};

}  // namespace Engine
