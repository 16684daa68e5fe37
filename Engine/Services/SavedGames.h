#pragma once
// The games service's saved games: one record per name for the signed-in player, with its played time
// (100-ns ticks), a description and the data bytes. On Linux each record is a file under "savedgames/" in
// the data folder. Every answer comes through the service dispatcher one frame later, with a status.
// Tests can make any step answer a failing status, or leave a conflicting version for the next open.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Codec/Bytes.h"

namespace Engine {

enum class eSavedGameStatus { Success, TimeoutError, AuthenticationError, BadInputError, InternalError };
enum class eSavedGameSource { ReadNetworkOnly, ReadCacheOrNetwork };
enum class eSavedGameConflict { UseLongestPlaytime, UseMostRecentlySaved };

struct SavedGameMetadata {
    std::string name;
    int64_t playedTimeTicks = 0;
    std::string description;
    bool isOpen = false;
};

class SavedGames {
public:
    enum class eStep { Open, Commit, Read };
    using OpenCallback = std::function<void(eSavedGameStatus status, const SavedGameMetadata& game)>;
    using ReadCallback = std::function<void(eSavedGameStatus status, const Bytes& data)>;

    static SavedGames& instance();
    static std::string statusName(eSavedGameStatus status);
    // Names of letters, digits, '_', '-' and '.', at most 100 characters, not starting with '.'.
    static bool isValidName(std::string_view name);

    // Opens (or creates, empty, with played time 0) the record. A conflicting version left by another
    // device is resolved by the rule: the longer played time, or the later save, stays.
    void open(const std::string& name, eSavedGameSource source, eSavedGameConflict conflict, OpenCallback callback);
    // Writes a new version of an opened record; the answer carries the record as now stored.
    void commitUpdate(const SavedGameMetadata& game, int64_t playedTimeTicks, std::string description, Bytes data,
                      OpenCallback callback);
    void readBinaryData(const SavedGameMetadata& game, ReadCallback callback);

    // Switches for tests.
    void failStep(eStep step, std::optional<eSavedGameStatus> status);  // none: answer normally again
    // Another device's version of `name`, met by the next open.
    void addConflict(const std::string& name, int64_t playedTimeTicks, std::string description, Bytes data);
    int openCount() const { return m_openCount; }
    // Forget the switches and counters; stored records stay.
    void reset();
    // Removes the stored record (tests).
    void remove(const std::string& name);

private:
    struct Record {
        int64_t playedTimeTicks = 0;
        std::string description;
        Bytes data;
    };
    static std::string fileOf(const std::string& name);
    std::optional<Record> load(const std::string& name) const;
    bool store(const std::string& name, const Record& record) const;
    std::optional<eSavedGameStatus> refusal(eStep step) const;

    std::map<eStep, eSavedGameStatus> m_failures;
    std::map<std::string, Record> m_conflicts;
    int m_openCount = 0;
};

}  // namespace Engine
