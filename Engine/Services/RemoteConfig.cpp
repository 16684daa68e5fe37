#include "Engine/Services/RemoteConfig.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Time/TrustedClock.h"

namespace Engine {

namespace {

using Document = std::map<std::string, std::string>;

// A value of the document as the text the service hands out.
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// None when the text is not a JSON object.
std::optional<Document> parseDocument(std::string_view text, std::string& error) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Document document;
    for (auto it = json.begin(); it != json.end(); ++it) document[it.key()] = textOf(it.value());
    return document;
}

void storeLastGood(const Document& document) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, text] : document) json[key] = text;
    if (!DataFiles::writeText(RemoteConfig::kLastFetchedFile, json.dump(2)))
        Log::error(std::string("remote config: could not keep the fetched document in ") +
                   RemoteConfig::kLastFetchedFile);
}

std::optional<Document> loadLastGood() {
    if (!DataFiles::exists(RemoteConfig::kLastFetchedFile)) return std::nullopt;
    auto text = DataFiles::readText(RemoteConfig::kLastFetchedFile);
    if (!text) return std::nullopt;
    std::string error;
    auto document = parseDocument(*text, error);
    if (!document) Log::error(std::string("remote config: ") + RemoteConfig::kLastFetchedFile + " is damaged: " + error);
    return document;
}

}  // namespace

bool RemoteConfig::Value::boolValue() const {
    if (text == "true" || text == "True") return true;
    return doubleValue() != 0.0;
}

long long RemoteConfig::Value::longValue() const {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size()) return v;
    double d = doubleValue();
    if (!(d >= -9.2e18 && d <= 9.2e18)) return 0;  // NaN and out of range read as 0
    return static_cast<long long>(d);
}

double RemoteConfig::Value::doubleValue() const {
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A text that is no finite number reads as 0, as any other bad value.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(v) ? v : 0.0;
}

RemoteConfig& RemoteConfig::instance() {
    static RemoteConfig config;
    return config;
}

void RemoteConfig::setDefaults(Defaults defaults, std::function<void()> done) {
    {
        std::lock_guard lock(m_mutex);
        for (auto& [key, text] : defaults) m_defaults[key] = std::move(text);
    }
    ServiceDispatcher::post([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(eFetchResult)> done) {
    (void)cacheExpirationSeconds;
    {
        std::lock_guard lock(m_mutex);
        m_info.status = eLastFetchStatus::Pending;
    }
    std::string address;
    Document localValues;
    if (DataFiles::exists(kSettingsFile)) {
        auto text = DataFiles::readText(kSettingsFile);
        auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!json.is_object()) {
            Log::error(std::string("remote config: ") + kSettingsFile + " is damaged; it is ignored");
        } else {
            if (auto it = json.find("address"); it != json.end() && it->is_string()) address = it->get<std::string>();
            if (auto it = json.find("values"); it != json.end() && it->is_object())
                for (auto v = it->begin(); v != it->end(); ++v) localValues[v.key()] = textOf(v.value());
        }
    }
    if (address.empty()) {
        ServiceDispatcher::post([this, localValues = std::move(localValues), done = std::move(done)]() mutable {
            finishFetch(true, std::move(localValues), {}, std::move(done));
        });
        return;
    }
    HttpClient::instance().getText(address, [this, done = std::move(done)](const HttpOperation& op) mutable {
        const HttpResponse& response = op.response();
        std::string error = response.error;
        std::optional<Document> document;
        if (response.ok()) {
            if (response.body.size() > kMaxDocumentBytes) error = "the document is too large";
            else document = parseDocument(response.body, error);
        } else if (error.empty()) {
            error = "status " + std::to_string(response.status);
        }
        finishFetch(document.has_value(), document ? std::move(*document) : Document{}, error, std::move(done));
    });
}

void RemoteConfig::finishFetch(bool ok, Document document, const std::string& error,
                               std::function<void(eFetchResult)> done) {
    {
        std::lock_guard lock(m_mutex);
        m_info.fetchTime = TrustedClock::utcNow();
        if (ok) {
            m_info.status = eLastFetchStatus::Success;
            m_fetched = document;
        } else {
            m_info.status = eLastFetchStatus::Failure;
            m_info.reason = eFetchFailureReason::Error;
            // The last good document stays: the one of this run, else the one kept from an earlier run,
            // which answers at once as it did when it was fetched.
            if (!m_fetched) {
                m_fetched = loadLastGood();
                if (m_fetched && m_active.empty())
                    for (const auto& [key, text] : *m_fetched) m_active[key] = text;
            }
        }
    }
    if (ok) storeLastGood(document);
    else Log::warning("remote config: fetch failed: " + error);
    if (done) done(ok ? eFetchResult::Completed : eFetchResult::Faulted);
}

void RemoteConfig::activate(std::function<void(bool)> done) {
    bool activated = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_fetched) {
            m_active.clear();
            for (const auto& [key, text] : *m_fetched) m_active[key] = text;
            activated = true;
        }
    }
    ServiceDispatcher::post([done = std::move(done), activated] {
        if (done) done(activated);
    });
}

RemoteConfig::FetchInfo RemoteConfig::lastFetchInfo() const {
    std::lock_guard lock(m_mutex);
    return m_info;
}

RemoteConfig::Value RemoteConfig::getValue(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    if (auto it = m_active.find(key); it != m_active.end()) return {it->second, eValueSource::Remote};
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return {it->second, eValueSource::Default};
    return {};
}

std::vector<std::string> RemoteConfig::keys() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& [key, text] : m_defaults) out.push_back(key);
    for (const auto& [key, text] : m_active)
        if (!m_defaults.count(key)) out.push_back(key);
    return out;
}

void RemoteConfig::reset() {
    std::lock_guard lock(m_mutex);
    m_defaults.clear();
    m_active.clear();
    m_fetched.reset();
    m_info = {};
}

}  // namespace Engine
