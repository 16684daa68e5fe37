#include "Scripts/Table/CommonTable.h"

#include "Corvex/Table/InvariantNumber.h"

void CommonRow::initialize() {
    // Both forms always exist; a fractional text has the integer form 0.
    m_intValue = Corvex::InvariantNumber::parseInt(value).value_or(0);
    m_floatValue = Corvex::InvariantNumber::parseFloat(value).value_or(0.0f);
}
