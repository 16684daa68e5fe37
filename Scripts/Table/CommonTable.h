#pragma once
// Tunable constants, one row per eCommon id. The designer's text is parsed both as int and as float at load.
#include <string>

#include "Corvex/Table/Table.h"

class CommonRow : public Corvex::TableRow {
public:
    std::string value;

    void initialize() override;
    int intValue() const { return m_intValue; }
    float floatVlaue() const { return m_floatValue; }

    TIDECREST_JSON_FIELDS_WITH_BASE(CommonRow, Corvex::TableRow, value)

private:
    int m_intValue = 0;
    float m_floatValue = 0.0f;
};

class CommonTable : public Corvex::Table<CommonRow> {};
