#pragma once
// Update gifts and coupons, each valid for a local date range ("yyyy-MM-dd"; a text that does not parse
// reads as the current local date and time).
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Engine/Time/DateTime.h"

class UpdateRewardRow : public Corvex::TableRow {
public:
    std::string startDate;
    std::string endDate;
    std::vector<int> item01;
    std::vector<int> item02;
    std::vector<int> item03;
    std::vector<int> item04;
    std::vector<int> item05;
    std::vector<int> item06;

    bool isInDate(Engine::DateTime today) const;
    static Engine::DateTime getDate(const std::string& s);
    Engine::DateTime getEndDate() const { return getDate(endDate); }
    std::vector<std::vector<int>> getAllItems() const;

    TIDECREST_JSON_FIELDS_WITH_BASE(UpdateRewardRow, Corvex::TableRow, startDate, endDate, item01, item02, item03,
                                    item04, item05, item06)
};

class UpdateRewardTable : public Corvex::Table<UpdateRewardRow> {
public:
    // The first row (table order) valid today, or 0.
    int findNowUpdateRewardId() const;
};

class CouponRow : public Corvex::TableRow {
public:
    std::string startDate;
    std::string endDate;
    std::string coupon;
    bool isOnce = false;
    std::vector<int> item01;

    bool isInDate() const;
    static Engine::DateTime getDate(const std::string& s) { return UpdateRewardRow::getDate(s); }
    std::vector<std::vector<int>> getAllItems() const { return {item01}; }

    TIDECREST_JSON_FIELDS_WITH_BASE(CouponRow, Corvex::TableRow, startDate, endDate, coupon, isOnce, item01)
};

class CouponTable : public Corvex::Table<CouponRow> {
public:
    // Exact, case-sensitive code match; none when no coupon has it.
    const CouponRow* findRow(const std::string& coupon) const;
};
