#pragma once
// Row of a table prepared ahead of time in a settings asset: parsed from text cells by column.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"

namespace Corvex {

class TableRowAsset {
public:
    int id = 0;

    virtual ~TableRowAsset() = default;
    // Reads this row's cells from column i on, advancing i by one per cell.
    virtual void parse(const std::vector<std::string>& cells, int& i);

    TIDECREST_JSON_FIELDS(TableRowAsset, id)

protected:
    // Failures log "value : {0}, column {1}, {2}" and give 0 (lists: none).
    static int toInt(const std::vector<std::string>& cells, int& i);
    static float toFloat(const std::vector<std::string>& cells, int& i);
    static bool toBool(const std::vector<std::string>& cells, int& i);
    // With checkNewLine, a backslash followed by "n" becomes a line break.
    static std::string toString(const std::vector<std::string>& cells, int& i, bool checkNewLine);
    static std::optional<std::vector<int>> toIntList(const std::vector<std::string>& cells, char seperator, int& i);
    static std::optional<std::vector<float>> toFloatList(const std::vector<std::string>& cells, char seperator,
                                                         int& i);
};

// A settings asset holding prepared rows.
template <class V>
class TableAsset {
public:
    std::vector<V> rows;
    TIDECREST_JSON_FIELDS(TableAsset, rows)
};

}  // namespace Corvex
