/*
 * Reads the string table asset, decrypts it when both key and iv are given, and turns its JSON
 * rows into a map from string id to a list of texts. A lookup takes the row by id and then the
 * language's number as index into that list. Loading adds to the map without clearing it, so ids
 * from an earlier load keep their texts. Failures are logged and end in a skipped row or an empty
 * result.
 */
#include "Scripts/Local/LocalManager.h"

#include "Corvex/AES/AES.h"
#include "Corvex/Debug/Console.h"
#include "Corvex/Table/InvariantNumber.h"
#include "Engine/Codec/Json.h"
#include "Engine/Resources/Resources.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Settings/GameSettings.h"

void LocalManager::initialize() {
    const CipherKeyPair keys = GameCipherKey::get();
    loadTable(kTablePath, keys.key, keys.iv);
}

void LocalManager::loadTable(const std::string& filename, const std::string& cryptoKey, const std::string& cryptoIv) {
    auto text = Engine::Resources::loadText(filename);
    if (!text) {
        Corvex::Console::check(false, "Failed load table, not found {0}", filename);
        return;
    }
    // Both must be set for decryption; if either is empty the text is parsed as it is. The Decode
    // call takes iv before key, the reverse of this method's own order.
    if (!cryptoKey.empty() && !cryptoIv.empty()) {
        std::string plain = Corvex::AES::Decode(*text, cryptoIv, cryptoKey);
        // An empty result from a non-empty asset is how a failed decryption shows.
        if (plain.empty() && !text->empty()) {
            Corvex::Console::error("LocalManager load failed : {0} cannot be decrypted", filename);
            return;
        }
        loadJson(plain);
        return;
    }
    loadJson(*text);
}

void LocalManager::loadJson(std::string_view json) {
    Engine::Json::Value rows;
    if (auto parsed = Engine::Json::parse(json, rows); !parsed) {
        Corvex::Console::error("LocalManager load failed : {0}", parsed.error);
        return;
    }
    if (!rows.is_array()) {
        Corvex::Console::error("LocalManager load failed : the string table is not a list of rows");
        return;
    }
    for (const auto& row : rows) {
        if (!row.is_object()) {
            Corvex::Console::error("LocalManager load failed : a row is not an object");
            continue;
        }
        int id = 0;
        std::vector<std::string> texts;
        // The id may stand anywhere; the other members are the languages in column order.
        for (const auto& [name, value] : row.items()) {
            // An id that is no number becomes 0, the same as a missing one, and the check below
            // rejects both.
            if (name == "id") id = Corvex::InvariantNumber::parseInt(Engine::Json::valueText(value)).value_or(0);
            else texts.push_back(Engine::Json::valueText(value));
        }
        if (id <= 0) {
            Corvex::Console::error("LocalManager load failed : id : {0}", id);
            continue;
        }
        // A second row under one id would hide the first: keep the first and say so.
        if (!m_texts.emplace(id, std::move(texts)).second)
            Corvex::Console::error("LocalManager load failed : id : {0} appears twice", id);
    }
}

const std::vector<std::string>& LocalManager::texts(int id) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<std::string> kNone;
    auto it = m_texts.find(id);
    return it == m_texts.end() ? kNone : it->second;
}

std::string LocalManager::getText(int id) const { return getText(id, GameSettings::instance().app().language); }

std::string LocalManager::getText(int id, eLanguage language) const {
    auto it = m_texts.find(id);
    if (it == m_texts.end()) {
        Corvex::Console::error("LocalManager text not found : id : {0}", id);
        return {};
    }
    // The enum value is the column index: a row with 18 texts accepts 0 to 17. A shorter row is
    // checked against its own length, so a missing last column is logged, not read past the end.
    const auto column = static_cast<size_t>(static_cast<int>(language));
    if (static_cast<int>(language) < 0 || column >= it->second.size()) {
        Corvex::Console::error("LocalManager text not found : id : {0} language : {1}", id, static_cast<int>(language));
        return {};
    }
    return it->second[column];
}
