#include "Engine/Services/SavedGames.h"

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Codec/Base64.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/GamesService.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/DataFiles.h"

namespace Engine {

SavedGames& SavedGames::instance() {
    static SavedGames games;
    return games;
}

std::string SavedGames::statusName(eSavedGameStatus status) {
    switch (status) {
        case eSavedGameStatus::Success: return "Success";
        case eSavedGameStatus::TimeoutError: return "TimeoutError";
        case eSavedGameStatus::AuthenticationError: return "AuthenticationError";
        case eSavedGameStatus::BadInputError: return "BadInputError";
        case eSavedGameStatus::InternalError: return "InternalError";
    }
    return "InternalError";
}

bool SavedGames::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::string SavedGames::fileOf(const std::string& name) { return "savedgames/" + name + ".json"; }

std::optional<SavedGames::Record> SavedGames::load(const std::string& name) const {
    if (!DataFiles::exists(fileOf(name))) return std::nullopt;
    auto text = DataFiles::readText(fileOf(name));
    if (!text) return std::nullopt;
    try {
        const auto doc = nlohmann::json::parse(*text);
        Record record;
        // A played time that is no whole number of 64-bit ticks (a fraction, 1e300, past the range) is damage,
        // never converted.
        const auto& played = doc.at("playedTime");
        if (!played.is_number_integer() ||
            (played.is_number_unsigned() && played.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
            throw std::runtime_error("playedTime is not a whole number of ticks");
        record.playedTimeTicks = played.get<int64_t>();
        record.description = doc.at("description").get<std::string>();
        auto data = Base64::decode(doc.at("data").get<std::string>());
        if (!data) throw std::runtime_error("data is not Base64");
        record.data = std::move(*data);
        return record;
    } catch (const std::exception& e) {
        Log::error("saved games: unreadable " + fileOf(name) + ": " + e.what());
        return std::nullopt;
    }
}

bool SavedGames::store(const std::string& name, const Record& record) const {
    nlohmann::json doc;
    doc["playedTime"] = record.playedTimeTicks;
    doc["description"] = record.description;
    doc["data"] = Base64::encode(ByteView(record.data.data(), record.data.size()));
    return DataFiles::writeText(fileOf(name), doc.dump());
}

std::optional<eSavedGameStatus> SavedGames::refusal(eStep step) const {
    if (!GamesService::instance().isAuthenticated()) return eSavedGameStatus::AuthenticationError;
    const auto it = m_failures.find(step);
    if (it != m_failures.end()) return it->second;
    return std::nullopt;
}

void SavedGames::open(const std::string& name, eSavedGameSource source, eSavedGameConflict conflict,
                      OpenCallback callback) {
    (void)source;  // there is no cache apart from the stored record on this machine
    ++m_openCount;
    SavedGameMetadata game;
    game.name = name;
    eSavedGameStatus status = eSavedGameStatus::Success;
    if (auto refused = refusal(eStep::Open)) {
        status = *refused;
    } else if (!isValidName(name)) {
        status = eSavedGameStatus::BadInputError;
    } else {
        std::optional<Record> kept = load(name);
        const auto other = m_conflicts.find(name);
        if (other != m_conflicts.end()) {
            const Record& theirs = other->second;
            // Both rules come to the same here: played time is the save moment.
            (void)conflict;
            if (!kept || theirs.playedTimeTicks > kept->playedTimeTicks) {
                kept = theirs;
                if (!store(name, theirs)) status = eSavedGameStatus::InternalError;
            }
            m_conflicts.erase(other);
        }
        if (status == eSavedGameStatus::Success && kept) {
            game.playedTimeTicks = kept->playedTimeTicks;
            game.description = kept->description;
        }
        game.isOpen = status == eSavedGameStatus::Success;
    }
    ServiceDispatcher::post([callback = std::move(callback), status, game] {
        if (callback) callback(status, game);
    });
}

void SavedGames::commitUpdate(const SavedGameMetadata& game, int64_t playedTimeTicks, std::string description,
                              Bytes data, OpenCallback callback) {
    SavedGameMetadata answer = game;
    eSavedGameStatus status = eSavedGameStatus::Success;
    if (auto refused = refusal(eStep::Commit)) {
        status = *refused;
    } else if (!game.isOpen || !isValidName(game.name)) {
        status = eSavedGameStatus::BadInputError;
    } else {
        Record record{playedTimeTicks, std::move(description), std::move(data)};
        if (store(game.name, record)) {
            answer.playedTimeTicks = record.playedTimeTicks;
            answer.description = record.description;
            answer.isOpen = false;
        } else {
            status = eSavedGameStatus::InternalError;
        }
    }
    ServiceDispatcher::post([callback = std::move(callback), status, answer] {
        if (callback) callback(status, answer);
    });
}

void SavedGames::readBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
    Bytes data;
    eSavedGameStatus status = eSavedGameStatus::Success;
    if (auto refused = refusal(eStep::Read)) {
        status = *refused;
    } else if (!game.isOpen || !isValidName(game.name)) {
        status = eSavedGameStatus::BadInputError;
    } else if (auto record = load(game.name)) {
        data = std::move(record->data);
    }
    ServiceDispatcher::post([callback = std::move(callback), status, data = std::move(data)] {
        if (callback) callback(status, data);
    });
}

void SavedGames::failStep(eStep step, std::optional<eSavedGameStatus> status) {
    if (status) m_failures[step] = *status;
    else m_failures.erase(step);
}

void SavedGames::addConflict(const std::string& name, int64_t playedTimeTicks, std::string description, Bytes data) {
    m_conflicts[name] = Record{playedTimeTicks, std::move(description), std::move(data)};
}

void SavedGames::reset() {
    m_failures.clear();
    m_conflicts.clear();
    m_openCount = 0;
}

void SavedGames::remove(const std::string& name) {
    if (isValidName(name)) DataFiles::remove(fileOf(name));
}

}  // namespace Engine
