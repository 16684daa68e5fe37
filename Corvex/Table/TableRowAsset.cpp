/*
 * Reads typed values from the text cells of one row. The caller passes a column index that each
 * reader moves on by one, whether or not the cell was good, so calls made in column order stay
 * aligned after an error. A bad or missing cell is logged and gives a fallback: zero, false, an
 * empty string, or no list.
 */
#include "Corvex/Table/TableRowAsset.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Table/InvariantNumber.h"

namespace Corvex {

namespace {

// The cell at i (or none past the end), advancing i.
const std::string* takeCell(const std::vector<std::string>& cells, int& i) {
    // Advances before the range check, so a missing column is still counted and later errors name
    // the right one.
    int index = i++;
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        Console::error("value : {0}, column {1}, {2}", "", index, "column out of range");
        return nullptr;
    }
    return &cells[static_cast<size_t>(index)];
}

// Keeps empty pieces: "1,,3" gives "1", "" and "3", and an empty text gives one empty piece.
std::vector<std::string> splitKeepingEmpty(const std::string& text, char seperator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(seperator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        // After a trailing separator start equals the text's length, which substr accepts, giving
        // a last empty piece.
        start = at + 1;
    }
    return pieces;
}

}  // namespace

// The id takes one column, leaving i at the column after it.
void TableRowAsset::parse(const std::vector<std::string>& cells, int& i) { id = toInt(cells, i); }

int TableRowAsset::toInt(const std::vector<std::string>& cells, int& i) {
    // Saved because takeCell moves i on, and the error message must name the column that was read.
    int index = i;
    const std::string* cell = takeCell(cells, i);
    if (!cell) return 0;
    auto value = InvariantNumber::parseInt(*cell);
    if (!value) {
        Console::error("value : {0}, column {1}, {2}", *cell, index, "not an integer");
        return 0;
    }
    return *value;
}

float TableRowAsset::toFloat(const std::vector<std::string>& cells, int& i) {
    int index = i;
    const std::string* cell = takeCell(cells, i);
    if (!cell) return 0.0f;
    auto value = InvariantNumber::parseFloat(*cell);
    if (!value) {
        Console::error("value : {0}, column {1}, {2}", *cell, index, "not a number");
        return 0.0f;
    }
    return *value;
}

// Cells hold numbers, not words: "1" and "-1" are true, "0" is false, and "true" is logged as not
// an integer and gives false.
bool TableRowAsset::toBool(const std::vector<std::string>& cells, int& i) { return toInt(cells, i) != 0; }

std::string TableRowAsset::toString(const std::vector<std::string>& cells, int& i, bool checkNewLine) {
    const std::string* cell = takeCell(cells, i);
    if (!cell) return {};
    if (!checkNewLine || cell->empty()) return *cell;
    std::string text;
    text.reserve(cell->size());
    for (size_t at = 0; at < cell->size(); ++at) {
        // With checkNewLine, a backslash followed by n becomes one line break; the length test
        // keeps a backslash at the very end as it is.
        if ((*cell)[at] == '\\' && at + 1 < cell->size() && (*cell)[at + 1] == 'n') {
            text.push_back('\n');
            // Steps over the n, which the line break has already replaced.
            ++at;
        } else {
            text.push_back((*cell)[at]);
        }
    }
    return text;
}

std::optional<std::vector<int>> TableRowAsset::toIntList(const std::vector<std::string>& cells, char seperator,
                                                         int& i) {
    int index = i;
    const std::string* cell = takeCell(cells, i);
    if (!cell) return std::nullopt;
    std::vector<int> out;
    for (const auto& piece : splitKeepingEmpty(*cell, seperator)) {
        auto value = InvariantNumber::parseInt(piece);
        if (!value) {
            Console::error("value : {0}, column {1}, {2}", *cell, index, "not a list of integers");
            // One bad piece rejects the whole list: "1,x,3" gives none, not 1 and 3, so callers
            // never get a shortened list.
            return std::nullopt;
        }
        out.push_back(*value);
    }
    return out;
}

std::optional<std::vector<float>> TableRowAsset::toFloatList(const std::vector<std::string>& cells, char seperator,
                                                             int& i) {
    int index = i;
    const std::string* cell = takeCell(cells, i);
    if (!cell) return std::nullopt;
    std::vector<float> out;
    for (const auto& piece : splitKeepingEmpty(*cell, seperator)) {
        auto value = InvariantNumber::parseFloat(piece);
        if (!value) {
            Console::error("value : {0}, column {1}, {2}", *cell, index, "not a list of numbers");
            // As in toIntList, the numbers read so far are dropped, and the message shows the
            // whole cell, not the failing piece.
            return std::nullopt;
        }
        out.push_back(*value);
    }
    return out;
}

}  // namespace Corvex
