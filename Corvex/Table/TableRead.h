#pragma once
// How a Table reads its rows: included by the one .cpp that instantiates a family of tables
// (`template class Corvex::Table<ChestRow>;`) and by code that loads settings-asset tables.
#include "Corvex/Table/Table.h"
#include "Engine/Codec/Json.h"

namespace Corvex {

template <class T>
std::vector<T> Table<T>::parseRows(const std::string& text) const {
    std::vector<T> parsed;
    // Empty text is what the cipher gives for a damaged resource or a wrong key pair.
    if (text.empty()) {
        Console::error("JsonReadError: {0} has no rows to read (empty or undecryptable text)", tableTypeName());
        return parsed;
    }
    Engine::Json::Value json;
    auto result = Engine::Json::parse(text, json);
    if (result && !json.is_array()) result = {false, "the text is not a JSON array of rows"};
    if (result) result = Engine::Json::fromValue(json, parsed, Engine::Json::Mode::Strict);
    if (!result) {
        Console::error("JsonReadError: " + tableTypeName() + ": " + result.error);
        parsed.clear();
    }
    return parsed;
}

template <class T>
template <class R, class V>
bool Table<T>::loadAsset(const std::optional<std::string>& text, const std::string& filePath) {
    R asset{};
    bool found = text.has_value() && Engine::Json::readLenient(*text, asset).ok;
    Console::check(found, "Failed load table, not found {0}", filePath);
    if (!found) {
        m_loadFailed = true;
        return false;
    }
    for (const V& v : asset.rows) {
        T row{};
        static_cast<TableRow&>(row).initialize(static_cast<const TableRowAsset&>(v));
        row.id = v.id;
        addRow(std::move(row));
    }
    loadDone();
    return true;
}

}  // namespace Corvex
