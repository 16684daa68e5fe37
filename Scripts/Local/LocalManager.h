#pragma once
// The string table: every text the player reads, by string id, in 18 languages. Loaded once at start-up
// from "Table/StringTable" under the game's key pair.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Scripts/Constant/eLanguage.h"

class LocalManager : public Corvex::MonoSingleton<LocalManager> {
public:
    static constexpr const char* kTablePath = "Table/StringTable";

    // Loads the string table with the game's key pair.
    void initialize();
    // Fills the table from the asset; with an empty key or iv the asset is read as plain JSON. A row whose
    // id is 0 or less is logged and skipped; the others load.
    void loadTable(const std::string& filename, const std::string& cryptoKey, const std::string& cryptoIv);
    // Fills the table from plain JSON text (an array of row objects).
    void loadJson(std::string_view json);

    // The text in the app language; a missing id or language logs an error and gives "".
    std::string getText(int id) const;
    std::string getText(int id, eLanguage language) const;

    bool hasText(int id) const { return m_texts.count(id) != 0; }
    size_t count() const { return m_texts.size(); }
    // The texts of an id in column order (empty when the id is missing).
    const std::vector<std::string>& texts(int id) const;

private:
    std::unordered_map<int, std::vector<std::string>> m_texts;
};
