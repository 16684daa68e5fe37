/*
 * Keeps a local player's sign-in state, friends, achievements and best scores, and answers
 * requests through posted callbacks. State changes during the call itself, while the callback gets
 * the outcome captured then, so later changes do not alter it. A successful sign-in loads the kept
 * file once, and reports are refused until then, so save() runs after the kept values have been
 * read. A refused report changes nothing but still calls back with false.
 */
#include "Engine/Services/GamesService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

namespace {

std::string defaultUserName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Player";
}

}  // namespace

GamesService& GamesService::instance() {
    static GamesService service;
    return service;
}

GamesService::GamesService() { reset(); }

void GamesService::reset() {
    m_authenticated = false;
    // The first 16 characters of the device id keep the user id the same for as long as the device
    // id is.
    m_userId = "local-" + DeviceInfo::deviceUniqueIdentifier().substr(0, 16);
    m_userName = defaultUserName();
    m_signInError.clear();
    m_failReports = false;
    m_friends.clear();
    m_configuredFriends.clear();
    m_achievements.clear();
    m_scores.clear();
    m_leaderboardShown = 0;
    m_achievementsShown = 0;
    m_loaded = false;
}

std::string GamesService::storeFile() const { return Paths::combine(Paths::dataDir(), "games-service.json"); }

void GamesService::load() {
    if (m_loaded) return;
    // Set before the file is opened, so a missing or damaged file is not tried again until reset()
    // clears the flag.
    m_loaded = true;
    std::ifstream in(storeFile());
    if (!in) return;
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        const auto achievements = doc.find("achievements");
        if (achievements != doc.end() && achievements->is_object()) {
            for (auto it = achievements->begin(); it != achievements->end(); ++it)
                if (it->is_number()) m_achievements[it.key()] = it->get<double>();
        }
        const auto scores = doc.find("scores");
        if (scores != doc.end() && scores->is_object()) {
            // An entry that is not a whole number, such as 12.5 or a text, is skipped without
            // losing the others.
            for (auto it = scores->begin(); it != scores->end(); ++it)
                if (it->is_number_integer()) m_scores[it.key()] = it->get<int64_t>();
        }
    } catch (const std::exception& e) {
        // A damaged file only loses the local copies of scores; the game goes on.
        Log::error(std::string("games service: unreadable ") + storeFile() + ": " + e.what());
    }
}

void GamesService::save() const {
    nlohmann::json doc;
    doc["achievements"] = m_achievements;
    doc["scores"] = m_scores;
    const std::string file = storeFile();
    // The text goes to a second file first, so the old one stays in place until the rename.
    const std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            Log::error("games service: cannot write " + temp);
            return;
        }
        out << doc.dump(2);
    }
    // The block above has closed the stream, so its buffered text is written out before the
    // rename.
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) Log::error("games service: cannot replace " + file + ": " + ec.message());
}

void GamesService::authenticate(AuthCallback callback) {
    const std::string error = m_signInError;
    if (error.empty()) {
        m_authenticated = true;
        load();
    } else {
        m_authenticated = false;
    }
    ServiceDispatcher::post([callback = std::move(callback), error] {
        if (callback) callback(error.empty(), error);
    });
}

void GamesService::signOut() {
    m_authenticated = false;
    // The configured friends stay, so loadFriends() after the next sign-in brings them back.
    m_friends.clear();
}

void GamesService::loadFriends(BoolCallback callback) {
    const bool ok = m_authenticated;
    if (ok) m_friends = m_configuredFriends;
    ServiceDispatcher::post([callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

void GamesService::reportProgress(const std::string& achievementId, double progress, BoolCallback callback) {
    const bool ok = m_authenticated && !m_failReports && !achievementId.empty();
    if (ok) {
        double& kept = m_achievements[achievementId];
        // Progress is held between 0 and 100 and does not go down: 40 followed by 25 stays 40, and
        // 130 is kept as 100.
        kept = std::max(kept, std::clamp(progress, 0.0, 100.0));
        save();
    }
    ServiceDispatcher::post([callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

void GamesService::reportScore(int64_t score, const std::string& board, BoolCallback callback) {
    const bool ok = m_authenticated && !m_failReports && !board.empty();
    if (ok) {
        auto it = m_scores.find(board);
        // The first score is stored whatever its value, so -5 on a new board is kept; comparing it
        // with a default of 0 would lose it. After 500, a report of 300 leaves the best score
        // alone yet still answers true.
        if (it == m_scores.end() || score > it->second) m_scores[board] = score;
        save();
    }
    ServiceDispatcher::post([callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

double GamesService::achievementProgress(const std::string& achievementId) const {
    const auto it = m_achievements.find(achievementId);
    return it == m_achievements.end() ? 0.0 : it->second;
}

int64_t GamesService::bestScore(const std::string& board) const {
    const auto it = m_scores.find(board);
    // 0 stands both for a board without a score and for a best score of 0. Kept scores appear here
    // after the first successful sign-in has loaded them.
    return it == m_scores.end() ? 0 : it->second;
}

void GamesService::showLeaderboardUI() { ++m_leaderboardShown; }
void GamesService::showAchievementsUI() { ++m_achievementsShown; }

void GamesService::setLocalUser(std::string id, std::string name) {
    m_userId = std::move(id);
    m_userName = std::move(name);
}

void GamesService::setFriends(std::vector<GamesServiceFriend> friends) { m_configuredFriends = std::move(friends); }

void GamesService::failSignIn(std::string error) { m_signInError = std::move(error); }

}  // namespace Engine
