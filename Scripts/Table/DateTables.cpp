/*
 * Decides which gifts and coupons are valid on the local date. Both row types share inRange() and
 * getDate(), so a change to either affects both.
 */
#include "Scripts/Table/DateTables.h"

#include "Engine/Time/DateTimeText.h"
#include "Scripts/Table/TableClock.h"

namespace {
bool inRange(const std::string& start, const std::string& end, Engine::DateTime today) {
    // Both ends count, so a range with equal start and end is valid for that one day.
    return UpdateRewardRow::getDate(start) <= today && UpdateRewardRow::getDate(end) >= today;
}
}  // namespace

Engine::DateTime UpdateRewardRow::getDate(const std::string& s) {
    auto parsed = Engine::DateTimeText::parseExact(s, "yyyy-MM-dd");
    return parsed ? *parsed : TableClock::localNow();
}

bool UpdateRewardRow::isInDate(Engine::DateTime today) const { return inRange(startDate, endDate, today); }

std::vector<std::vector<int>> UpdateRewardRow::getAllItems() const {
    // Six lists in item order, empty ones included, so index 0 is item01.
    return {item01, item02, item03, item04, item05, item06};
}

int UpdateRewardTable::findNowUpdateRewardId() const {
    // The time of day is dropped; otherwise a gift would expire as soon as its last day began.
    Engine::DateTime today = TableClock::localNow().date();
    for (const auto& row : m_rows)
        if (row.isInDate(today)) return row.id;
    return 0;
}

bool CouponRow::isInDate() const { return inRange(startDate, endDate, TableClock::localNow().date()); }

const CouponRow* CouponTable::findRow(const std::string& coupon) const {
    for (const auto& row : m_rows)
        if (row.coupon == coupon) return &row;
    return nullptr;
}
