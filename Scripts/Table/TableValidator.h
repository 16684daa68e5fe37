#pragma once
// Checks a loaded data set: every id a row refers to exists in its table (fish in maps, quest chains, next ids,
// rewards, resources, items by type), every id the code names has its row, every enumeration member holds a
// named value, and the rules the game's screens rely on hold (chains reach every row, quest and summon fish live
// on their map, counts and durations). Given the plain source, each row must also hold exactly its row class's
// members, in order and of their kinds: a misspelt member would otherwise load as its default.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameTableManager;

class TableValidator {
public:
    struct Problem {
        std::string table;   // "FishTable"
        int rowId = 0;       // 0 for a problem of the table itself
        std::string text;    // "habitatMapIds 9 is not a Map row"

        std::string toString() const;
    };

    // The plain JSON text of a table asset ("Table/FishTable"), or none.
    using SourceReader = std::function<std::optional<std::string>(const std::string& assetPath)>;

    // All 51 tables must be loaded in the manager.
    static std::vector<Problem> validate(const GameTableManager& tables);
    // The same, with the members of the plain rows `source` reads checked first.
    static std::vector<Problem> validate(const GameTableManager& tables, const SourceReader& source);
};
