#pragma once
// The game's table manager: all 51 tables under their eTable keys, loaded in a fixed order from
// "Table/<Name>Table" with the game's key pair. Rows are read with getRow<Row>(eTable::X, id) or through the
// accessors below, which answer 0 or "" (after the lookup's error line) for a missing row.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "Corvex/Table/TableManager.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Table/eTable.h"

class SurvivalRoundRow;
class SeasonPassStepRow;

class GameTableManager : public Corvex::TableManager<GameTableManager> {
public:
    struct TableInfo {
        eTable key;
        std::string_view name;  // "Fish": asset "Table/FishTable", class FishTable
    };
    // The load order.
    static const std::array<TableInfo, 51>& tables();
    static std::string assetPath(std::string_view name) { return "Table/" + std::string(name) + "Table"; }

    // Tools and tests make their own managers; the game uses instance().
    GameTableManager() = default;

    // Loads every table with this pair (an empty pair reads plain JSON). load() uses the game's pair.
    void loadWith(const CipherKeyPair& keys);
    // Tools: loads every table it can, reporting each that throws (missing asset, duplicate id) and going on.
    // True when all 51 are in.
    bool loadEach(const CipherKeyPair& keys, const std::function<void(const TableInfo&, const std::string&)>& onFailure);
    // Fish, Chest and Resource, once.
    void loadTableForEditor();
    bool isLoaded() const { return m_isLoaded; }

    std::string getResourceFullPath(int resourceId) const;
    std::string getResourceFileName(int resourceId) const;
    eAbilityType getOptionItemType(int tableId) const;
    int getCommonIntValue(eCommon id) const;
    float getCommonFloatValue(eCommon id) const;
    std::string getCommonStringValue(eCommon id) const;

    // The player's rod level, installed by the player model.
    using RodLevelSource = std::function<int()>;
    static void setRodLevelSource(RodLevelSource source);
    int findSurvivalLastRound() const;
    const SurvivalRoundRow* findSurvivalRoundRow(int round) const;
    const SeasonPassStepRow* findSeasonPassStepRow(int step) const;

protected:
    void load() override;
    template <class T>
    void load(eTable key, const std::string& path) {
        Corvex::TableManager<GameTableManager>::load<T>(static_cast<int>(key), path, m_keys.iv, m_keys.key);
    }

private:
    void loadTable(eTable key);
    int currentRodLevel() const;

    bool m_isLoaded = false;
    bool m_isTableForEditorLoaded = false;
    CipherKeyPair m_keys;
};
