#include "Engine/Services/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"

namespace Engine {

namespace {

nlohmann::json toJson(const LocalNotification& n) {
    nlohmann::json j;
    j["id"] = n.id;
    j["channelId"] = n.channelId;
    j["title"] = n.title;
    j["text"] = n.text;
    j["fireTime"] = DateTimeText::toIso8601(n.fireTime);
    if (n.repeatInterval) j["repeatSeconds"] = n.repeatInterval->totalSeconds();
    j["smallIcon"] = n.smallIcon;
    j["largeIcon"] = n.largeIcon;
    j["showTimestamp"] = n.showTimestamp;
    j["showInForeground"] = n.showInForeground;
    return j;
}

std::optional<LocalNotification> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    LocalNotification n;
    auto text = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto fire = DateTimeText::parseIso8601(text("fireTime"));
    if (!fire) return std::nullopt;
    n.fireTime = *fire;
    if (auto it = j.find("id"); it != j.end() && it->is_number_integer()) n.id = it->get<int>();
    n.channelId = text("channelId");
    n.title = text("title");
    n.text = text("text");
    if (auto it = j.find("repeatSeconds"); it != j.end() && it->is_number()) n.repeatInterval = TimeSpan::fromSeconds(it->get<double>());
    n.smallIcon = text("smallIcon");
    n.largeIcon = text("largeIcon");
    n.showTimestamp = j.value("showTimestamp", false);
    n.showInForeground = j.value("showInForeground", false);
    return n;
}

std::optional<std::vector<LocalNotification>> parse(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    std::vector<LocalNotification> out;
    for (const auto& item : json) {
        auto n = fromJson(item);
        if (!n) return std::nullopt;
        out.push_back(std::move(*n));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return out;
}

bool isDue(const LocalNotification& n) { return !(TrustedClock::now() < n.fireTime); }

}  // namespace

LocalNotifications& LocalNotifications::instance() {
    static LocalNotifications service;
    return service;
}

void LocalNotifications::registerChannel(const NotificationChannelInfo& channel) {
    auto it = std::find_if(m_channels.begin(), m_channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != m_channels.end()) *it = channel;
    else m_channels.push_back(channel);
}

std::vector<LocalNotification> LocalNotifications::load() const {
    if (!DataFiles::exists(kFile)) return {};
    auto text = DataFiles::readText(kFile);
    if (!text) return {};
    auto parsed = parse(*text);
    if (!parsed) {
        Log::error(std::string("notifications: ") + kFile + " is damaged; it is started again");
        return {};
    }
    return *parsed;
}

bool LocalNotifications::save(const std::vector<LocalNotification>& notifications) const {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& n : notifications) all.push_back(toJson(n));
    if (DataFiles::writeText(kFile, all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) return true;
    Log::error(std::string("notifications: could not write ") + kFile);
    return false;
}

int LocalNotifications::sendNotification(LocalNotification notification) {
    auto known = std::any_of(m_channels.begin(), m_channels.end(),
                             [&](const auto& c) { return c.id == notification.channelId; });
    if (!known) {
        Log::error("notifications: unknown channel '" + notification.channelId + "'");
        return 0;
    }
    auto all = load();
    int id = 1;
    for (const auto& n : all) id = std::max(id, n.id + 1);
    notification.id = id;
    all.push_back(std::move(notification));
    return save(all) ? id : 0;
}

void LocalNotifications::cancelScheduledNotification(int id) {
    auto all = load();
    std::erase_if(all, [id](const auto& n) { return n.id == id && !isDue(n); });
    save(all);
}

void LocalNotifications::cancelDisplayedNotification(int id) {
    auto all = load();
    std::erase_if(all, [id](const auto& n) { return n.id == id && isDue(n); });
    save(all);
}

void LocalNotifications::cancelAllScheduledNotifications() {
    auto all = load();
    std::erase_if(all, [](const auto& n) { return !isDue(n); });
    save(all);
}

void LocalNotifications::cancelAllDisplayedNotifications() {
    auto all = load();
    std::erase_if(all, [](const auto& n) { return isDue(n); });
    save(all);
}

void LocalNotifications::cancelAllNotifications() {
    if (DataFiles::exists(kFile)) save({});
}

std::vector<LocalNotification> LocalNotifications::all() const { return load(); }

std::optional<std::vector<LocalNotification>> LocalNotifications::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

void LocalNotifications::reset() {
    m_initialized = false;
    m_channels.clear();
}

}  // namespace Engine
