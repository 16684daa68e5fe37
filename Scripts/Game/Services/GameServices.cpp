/*
 * Routes the player model's outgoing calls through one shared state. Each call goes to its
 * installed function if there is one, and otherwise is appended to the record. The flow and UI
 * pointers are plain lookups that skip the record.
 */
#include "Scripts/Game/Services/GameServices.h"

#include <array>
#include <utility>

namespace {
struct State {
    // Both pointers are borrowed: nothing here deletes them, so whoever sets one must set it back
    // to null before its object goes.
    IGameFlow* flow = nullptr;
    IGameUIManager* ui = nullptr;
    GameServices::LogEvent logEvent;
    GameServices::SetUserProperty setUserProperty;
    GameServices::SetLeaderboard setLeaderboard;
    GameServices::SetActiveChannel setActiveChannel;
    GameServices::Record record;
};

// Main thread only, as every caller of the player model.
State& state() {
    static State s;
    return s;
}

// Takes the event by value so that the recording branch can move it into the list without another
// copy.
void sendEvent(GameServices::AnalyticsEvent event) {
    auto& s = state();
    if (s.logEvent) s.logEvent(event);
    else s.record.events.push_back(std::move(event));
}
}  // namespace

IGameFlow* GameServices::gameFlow() { return state().flow; }
void GameServices::setGameFlow(IGameFlow* flow) { state().flow = flow; }
IGameUIManager* GameServices::uiManager() { return state().ui; }
void GameServices::setUIManager(IGameUIManager* manager) { state().ui = manager; }

void GameServices::logEvent(std::string_view name) { sendEvent({std::string(name), {}, {}}); }

void GameServices::logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    sendEvent({std::string(name), std::string(parameterName), std::string(parameterValue)});
}

// Picks the first band whose upper end reaches the level: 15 passes 2, 3 and 10, stops at 20 and
// gives "11 ~ 20". A negative level lands in the first band, and 61 gives none.
std::optional<std::string_view> GameServices::upgradeBand(int level) {
    struct Band {
        int upTo;
        std::string_view label;
    };
    // Must stay in ascending order, as the search tests only upper ends. Being static, the labels
    // outlive the call, so the returned view stays valid.
    static constexpr std::array<Band, 8> kBands{{{2, "0 ~ 2"},
                                                 {3, "3 ~ 3"},
                                                 {10, "4 ~ 10"},
                                                 {20, "11 ~ 20"},
                                                 {30, "21 ~ 30"},
                                                 {40, "31 ~ 40"},
                                                 {50, "41 ~ 50"},
                                                 {60, "51 ~ 60"}}};
    for (const auto& band : kBands)
        if (level <= band.upTo) return band.label;
    return std::nullopt;
}

void GameServices::setUserPropertyUpgrade(std::string_view propertyName, int level) {
    auto band = upgradeBand(level);
    if (!band) return;
    UserProperty property{std::string(propertyName), std::string(*band)};
    auto& s = state();
    if (s.setUserProperty) s.setUserProperty(property);
    else s.record.userProperties.push_back(std::move(property));
}

void GameServices::setLeaderboard(long long caughtFishCount) {
    auto& s = state();
    if (s.setLeaderboard) s.setLeaderboard(caughtFishCount);
    else s.record.leaderboard.push_back(caughtFishCount);
}

void GameServices::setActiveBgm(bool active) {
    auto& s = state();
    // The first argument names the channel: true for background music here, false for sound
    // effects in setActiveSE().
    if (s.setActiveChannel) s.setActiveChannel(true, active);
    else s.record.bgm.push_back(active);
}

void GameServices::setActiveSE(bool active) {
    auto& s = state();
    if (s.setActiveChannel) s.setActiveChannel(false, active);
    else s.record.se.push_back(active);
}

// Replaces both functions together, so passing just one of them filled sends the other call back
// to the record.
void GameServices::install(LogEvent logEvent, SetUserProperty setUserProperty) {
    state().logEvent = std::move(logEvent);
    state().setUserProperty = std::move(setUserProperty);
}

void GameServices::install(SetLeaderboard setLeaderboard) { state().setLeaderboard = std::move(setLeaderboard); }

void GameServices::install(SetActiveChannel setActiveChannel) {
    state().setActiveChannel = std::move(setActiveChannel);
}

// A reference to the live record: later calls add to it and clearRecord() empties it, so copy it
// to keep a snapshot.
const GameServices::Record& GameServices::record() { return state().record; }

// Clears the recorded calls only; installed functions and pointers stay.
void GameServices::clearRecord() { state().record = Record{}; }
