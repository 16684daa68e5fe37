#pragma once
// Base of every data-table row: the integer id that keys it in its table.
#include "Engine/Codec/JsonFields.h"

namespace Corvex {

class TableRowAsset;

class TableRow {
public:
    int id = 0;

    virtual ~TableRow() = default;
    // Right after the row was read from JSON, before it is added; rows derive their own values here.
    virtual void initialize() {}
    // For a row built from a settings-asset row.
    virtual void initialize(const TableRowAsset& asset) { (void)asset; }

    TIDECREST_JSON_FIELDS(TableRow, id)
};

}  // namespace Corvex
