#include "Scripts/DataSerialize/DataSerializer.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "Corvex/AES/AES.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFiles.h"
#include "Engine/Storage/Preferences.h"

DataSerializer::DataSerializer() : DataSerializer(Engine::Preferences::shared(), GameCipherKey::get()) {}

DataSerializer::DataSerializer(Engine::Preferences& preferences, CipherKeyPair keys)
    : m_preferences(preferences), m_keys(std::move(keys)) {}

DataSerializer::~DataSerializer() { Dispose(); }

void DataSerializer::Dispose() { m_serializeDatas.clear(); }

std::shared_ptr<Corvex::SerializeData> DataSerializer::getRecord(const std::string& key) const {
    auto it = m_serializeDatas.find(key);
    if (it == m_serializeDatas.end() || !it->second) return nullptr;
    return it->second->getData();
}

bool DataSerializer::hasHolder(const std::string& key) const {
    auto it = m_serializeDatas.find(key);
    return it != m_serializeDatas.end() && it->second;
}

void DataSerializer::createHolder(const std::string& key, const HolderFactory& factory) {
    auto holder = factory();
    holder->initialize();
    m_serializeDatas[key] = std::move(holder);
}

void DataSerializer::checkHolder(const std::string& key, const HolderFactory& factory) {
    if (!hasHolder(key)) createHolder(key, factory);
}

bool DataSerializer::setRecord(const std::string& key, std::shared_ptr<Corvex::SerializeData> data,
                               const HolderFactory& factory) {
    checkHolder(key, factory);
    m_serializeDatas[key]->setData(std::move(data));
    return writeData(key);
}

bool DataSerializer::writeData(const std::string& key) {
    try {
        auto it = m_serializeDatas.find(key);
        const std::string json = (it != m_serializeDatas.end() && it->second) ? it->second->toJson() : "null";
        const std::string stored = Corvex::AES::Encode(json, m_keys.iv, m_keys.key);
        // The cipher answers "" for a pair it cannot use; storing that would lose the record.
        if (stored.empty()) {
            Engine::Log::error("Save of " + key + " failed: the save key pair cannot encrypt");
            return false;
        }
        // The cipher is deterministic: the same record gives the same text, and writing it again would only
        // cost a synced commit.
        const bool unchanged = m_preferences.holdsString(key, stored);
        if (unchanged && !m_preferences.hasPendingChanges()) return true;
        if (!unchanged) m_preferences.setString(key, stored);
        if (!m_preferences.flush()) {
            Engine::Log::error("Save of " + key + " failed: the preferences store could not be written");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Engine::Log::exception("Save of " + key + " failed: " + e.what());
        return false;
    }
}

std::optional<std::string> DataSerializer::decryptStored(const std::string& stored, const CipherKeyPair& keys,
                                                         std::string& error) {
    if (stored.empty()) return std::string();
    std::string json = Corvex::AES::Decode(stored, keys.iv, keys.key);
    // A stored text that decrypts to nothing is damaged or under another key pair, not an empty record.
    if (json.empty()) {
        error = "not a record under the save key pair (bad Base64, wrong key or padding)";
        return std::nullopt;
    }
    return json;
}

namespace {
// A damaged record is copied into the data folder before anything may write the key again (a module that
// finds no record writes its defaults at once), so what the player had is never lost.
void keepDamagedCopy(const std::string& key, const Engine::Preferences& preferences) {
    std::string raw;
    if (preferences.hasString(key)) raw = preferences.getString(key);
    else if (preferences.hasKey(key)) raw = std::to_string(preferences.getInt(key));
    // Named by its content: the same damage found at every start is kept once.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(std::hash<std::string>{}(raw)));
    const std::string name = "damaged/" + key + "-" + digest + ".txt";
    if (Engine::DataFiles::exists(name)) return;
    if (Engine::DataFiles::writeText(name, raw)) Engine::Log::error("The damaged record " + key + " is kept as " + Engine::DataFiles::pathOf(name));
}
}  // namespace

bool DataSerializer::readRecord(const std::string& key, const HolderFactory& factory) {
    try {
        if (!m_preferences.hasKey(key)) {
            checkHolder(key, factory);
            return true;
        }
        // A number under a record's key is not a record text: damaged like any other, kept as it is.
        if (!m_preferences.hasString(key)) {
            Engine::Log::exception("Load of " + key + " failed: the stored value is not a record text; it is kept");
            keepDamagedCopy(key, m_preferences);
            return false;
        }
        std::string error;
        auto json = decryptStored(m_preferences.getString(key), m_keys, error);
        if (!json) {
            Engine::Log::exception("Load of " + key + " failed: " + error + "; the stored text is kept");
            keepDamagedCopy(key, m_preferences);
            return false;
        }
        std::shared_ptr<Corvex::SerializeData> record;
        if (!json->empty()) {
            auto probe = factory();
            if (auto parsed = probe->parse(*json, record); !parsed) {
                Engine::Log::exception("Load of " + key + " failed: " + parsed.error + "; the stored text is kept");
                keepDamagedCopy(key, m_preferences);
                return false;
            }
        }
        // The store keeps every record in the record's own form. A record read in that form is already what
        // writing it back would store (the cipher is deterministic), so only one in another form (an old member,
        // a missing one) is encrypted and written again.
        checkHolder(key, factory);
        auto& holder = m_serializeDatas[key];
        holder->setData(std::move(record));
        if (holder->toJson() == *json) return true;
        return writeData(key);
    } catch (const std::exception& e) {
        Engine::Log::exception("Load of " + key + " failed: " + e.what());
        return false;
    }
}
