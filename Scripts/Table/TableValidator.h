#pragma once
// Checks a loaded data set: every id a row refers to exists in its table (fish in maps, quest chains, next ids,
// rewards, resources, items by type) and every id the code names has its row.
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

    // All 51 tables must be loaded in the manager.
    static std::vector<Problem> validate(const GameTableManager& tables);
};
