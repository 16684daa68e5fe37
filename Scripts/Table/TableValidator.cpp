/*
 * Checks the loaded game tables against each other and against the rules the game relies on, and
 * returns every finding as a list instead of stopping at the first. validate fills one Checker in
 * stages: empty tables, references from row to row, ids named in code, enum values, and last
 * contentRules, which joins several rows or tables. Since broken references are reported before
 * contentRules runs, its rules can pass over rows that do not exist. The overload with a source
 * reader also compares the raw JSON with the row classes.
 */
#include "Scripts/Table/TableValidator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Engine/Codec/Json.h"
#include "Engine/Core/TypeInfo.h"

#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/CommonTable.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/Table/SummonTables.h"

namespace {

// Searches the registered tables one by one. A key that is not registered gives "?", so a report
// can still be written for it.
std::string tableName(eTable key) {
    for (const auto& info : GameTableManager::tables())
        if (info.key == key) return std::string(info.name);
    return "?";
}

// Gives the checks access to the tables and gathers their problems in the order they are found.
// take moves the list out, so it is called once, after the last check.
class Checker {
public:
    explicit Checker(const GameTableManager& tables) : m_tables(tables) {}

    // The table for the key must be loaded and T must be its class, because the pointer is
    // dereferenced at once.
    template <class T>
    const T& table(eTable key) const {
        return *m_tables.getTable<T>(key);
    }

    bool exists(eTable key, int id) const { return m_tables.existRow(key, id); }

    // Row id 0 files the problem under the table as a whole. The word Table is added to the
    // registered name, so a table registered as Fish is reported as FishTable.
    void problem(eTable table, int rowId, std::string text) {
        m_problems.push_back({tableName(table) + "Table", rowId, std::move(text)});
    }

    // A non-zero id must name a row of the target table.
    void ref(eTable table, int rowId, const char* member, int id, eTable target) {
        // Zero passes as an unset link. A negative id is looked up like any other, so callers for
        // which it means "none" test for above zero before they call.
        if (id != 0 && !exists(target, id))
            problem(table, rowId,
                std::string(member) + " " + std::to_string(id) + " is not a " + tableName(target) + " row");
    }
    // Zero is not allowed either.
    void required(eTable table, int rowId, const char* member, int id, eTable target) {
        // A zero is reported here and not handed on, so one bad value gives one problem.
        if (id == 0) problem(table, rowId, std::string(member) + " is 0");
        else ref(table, rowId, member, id, target);
    }
    // An empty list passes, but each element that is there must be set: [3, 0] is reported for its
    // 0 even if row 3 exists.
    void refs(eTable table, int rowId, const char* member, const std::vector<int>& ids, eTable target) {
        for (int id : ids) required(table, rowId, member, id, target);
    }
    // An Item row whose type is the expected one.
    void item(eTable table, int rowId, const char* member, int itemId, const eItemType* expected) {
        // Zero passes here too, so a caller that cannot do without an item has to test for it
        // separately.
        if (itemId == 0) return;
        // Existence is asked before the fetch, so an unknown id becomes a null row and is reported
        // just below.
        const auto* row = exists(eTable::Item, itemId) ? this->template table<ItemTable>(eTable::Item).getRow(itemId) : nullptr;
        if (!row) {
            problem(table, rowId, std::string(member) + " " + std::to_string(itemId) + " is not an Item row");
            return;
        }
        // A null expected type accepts an Item of whatever type.
        if (expected && row->itemType != *expected)
            problem(table, rowId, std::string(member) + " " + std::to_string(itemId) + " is an Item of another type");
    }
    // The problem is filed under the target table with row id 0, because the row that would carry
    // it does not exist. The text in what tells which list in the code asks for the id.
    void named(eTable target, int id, const char* what) {
        if (!exists(target, id)) problem(target, 0, std::string(what) + " " + std::to_string(id) + " has no row");
    }
    std::vector<TableValidator::Problem> take() { return std::move(m_problems); }

private:
    // Held by reference, so the manager must outlive the checker.
    const GameTableManager& m_tables;
    std::vector<TableValidator::Problem> m_problems;
};

// Tests only that each next row exists; zero or below is the end of a chain and is skipped. Loops
// and rows that no chain reaches are left to chain.
template <class T>
void nextIds(Checker& c, eTable key, const char* member = "nextId") {
    for (const auto& row : c.table<T>(key))
        if (row.nextId > 0) c.ref(key, row.id, member, row.nextId, key);
}

// hasTable tells whether the result means anything. For a type without a table of its own, such as
// Gold, it is false and the returned Item key is only a filler.
eTable tableOfItemType(eItemType type, bool& hasTable) {
    hasTable = true;
    switch (type) {
        case eItemType::OptionItem: return eTable::OptionItem;
        case eItemType::Boat: return eTable::Boat;
        case eItemType::Crew: return eTable::Crew;
        case eItemType::Ticket: return eTable::Ticket;
        default: hasTable = false; return eTable::Item;
    }
}


// Follows a next-id chain from `start`: the ids in order. A loop (other than back to the start when the chain
// is a cycle) and a missing row end it with a problem; with `wantAll` every row must be on the chain.
template <class TTable, class Next>
std::vector<int> chain(Checker& c, eTable key, int start, Next next, const char* member, bool wantAll, bool cycle = false) {
    // Kept as a vector and not a set because the callers need the order: they compare a row's
    // place in the chain with its level or step.
    std::vector<int> seen;
    const auto& table = c.table<TTable>(key);
    // A start of zero or below gives an empty chain without a problem of its own; with wantAll,
    // the rows of the table are then all listed as unreached.
    for (int cur = start; cur > 0;) {
        // Tested before the id is added, so no id appears twice in the result. From start 1, the
        // links 1, 2, 3, 2 return 1, 2, 3 and report a loop at 2, while 1, 2, 3, 1 is accepted if
        // cycle is set.
        if (std::find(seen.begin(), seen.end(), cur) != seen.end()) {
            if (!(cycle && cur == start))
                c.problem(key, 0, std::string(member) + " chain loops at " + std::to_string(cur));
            break;
        }
        // A dead link is filed under the row that holds it, which is the last one seen, or under
        // the table if the start itself is missing. The return skips the wantAll test, which would
        // otherwise list all rows behind the break as unreached.
        if (!c.exists(key, cur)) {
            c.problem(key, seen.empty() ? 0 : seen.back(), std::string(member) + " " + std::to_string(cur) + " is not a row");
            return seen;
        }
        seen.push_back(cur);
        cur = next(*table.getRow(cur));
    }
    // The unreached rows are joined into a single problem, such as "rows 7, 9 are not reached from
    // row 1", so one broken link does not flood the list.
    if (wantAll) {
        std::vector<int> missed;
        for (const auto& row : table)
            if (std::find(seen.begin(), seen.end(), row.id) == seen.end()) missed.push_back(row.id);
        if (!missed.empty()) {
            std::string ids;
            for (int id : missed) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
            c.problem(key, 0, "rows " + ids + " are not reached from row " + std::to_string(start));
        }
    }
    return seen;
}

// The usual case, where the link member is called nextId. Map quests link through nextQuestId and
// call chain directly.
template <class TTable>
std::vector<int> nextChain(Checker& c, eTable key, int start, bool wantAll, bool cycle = false) {
    return chain<TTable>(c, key, start, [](const auto& row) { return row.nextId; }, "nextId", wantAll, cycle);
}

// Ids 1..n without a gap.
template <class TTable>
bool idsRunFromOne(Checker& c, eTable key) {
    // The set sorts the ids, so the order of the rows in the table does not matter. Ids 1, 2, 4
    // fail at 4, where 3 is expected. An empty table passes, as validate reports it for having no
    // rows.
    int expected = 1;
    std::set<int> ids;
    for (const auto& row : c.table<TTable>(key)) ids.insert(row.id);
    for (int id : ids)
        if (id != expected++) return false;
    return true;
}

// Compares with the plain character range because std::isdigit is undefined for negative char
// values.
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// "YYYY-MM-DD".
bool isDate(const std::string& text) {
    // The form is settled first. Only ten characters with dashes at places 4 and 7 and digits
    // elsewhere get past here, so the std::stoi calls below cannot throw.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !isDigit(text[i])) return false;
    const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(5, 2)), day = std::stoi(text.substr(8, 2));
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to lie in 1 to 12 before it serves as an index into days.
    if (month < 1 || month > 12 || day < 1) return false;
    // 2000 and 2024 are leap years and 1900 is not, so 2000-02-29 passes while 1900-02-29 fails.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Cuts without copying: the result is a view into the caller's text and is valid only as long as
// that text. The cast to unsigned char is needed because std::isspace is undefined for negative
// values.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// An optional sign and digits, blanks around.
bool readsAsInteger(std::string_view text) {
    // " +12 " passes, while an empty text, "-", "1.5" and "1 2" do not.
    text = trimmed(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// An optional sign, digits with at most one point (at least one digit), an optional exponent, blanks around.
bool readsAsDecimal(std::string_view text) {
    // "3", "-.5", "2." and "1e-3" pass. A lone "." fails for want of a digit and "1e" for want of
    // an exponent.
    text = trimmed(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) ++digits;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == start) return false;
    }
    // Anything left over fails the text: "1.2.3" stops at the second point and "5s" at the letter.
    return i == text.size();
}

// Every enumeration member of the row holds a value the enumeration names.
template <class TTable>
void enumMembers(Checker& c, eTable key) {
    for (const auto& row : c.table<TTable>(key)) {
        using Row = std::decay_t<decltype(row)>;
        // Row::fields gives a tuple of descriptors, each with a name and a member pointer.
        // std::apply spreads it into a pack and the fold at the end runs the test on one field
        // after the other, so a new field of a row class is covered without a change here.
        std::apply([&](const auto&... field) {
            auto one = [&](const auto& f) {
                using M = std::decay_t<decltype(row.*(f.member))>;
                // The kind of a member is known at compile time. Without if constexpr the body
                // would have to compile for members that are not enums as well, and it could not.
                if constexpr (std::is_enum_v<M>) {
                    const M value = row.*(f.member);
                    // An empty name means that no enumerator has this value. The report therefore
                    // shows the number, taken through the underlying type.
                    if (Engine::enumName(value).empty())
                        c.problem(key, row.id, std::string(f.name) + " " +
                                                   std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<M>>(value))) +
                                                   " is not a member of " + std::string(Engine::enumTypeName<M>()));
                }
            };
            (one(field), ...);
        }, Row::fields());
    }
}

// The plain rows of a table against its row class: every member there, in the class's order, each of the
// class's kind (a member the text misses, or a null text, would be read as its default without a word).
template <class TTable>
void sourceMembers(Checker& c, eTable key, const TableValidator::SourceReader& source) {
    using Row = std::decay_t<decltype(*c.table<TTable>(key).rows().begin())>;
    // The text is read once more because the loaded rows cannot show what was written: a member
    // left out and one set to its default look the same there.
    std::optional<std::string> text = source(GameTableManager::assetPath(tableName(key)));
    if (!text) return;  // the load reported it
    Engine::Json::Value rows;
    if (!Engine::Json::parse(*text, rows) || !rows.is_array()) return;
    // A default row written back to JSON serves as the pattern. Its keys are the expected names
    // and its values show the kind of each member, so the row class stays the only place where
    // these are declared.
    Row defaults{};
    const Engine::Json::Value shape = Engine::Json::Codec<Row>::write(defaults);
    std::vector<std::string> names;
    for (auto it = shape.begin(); it != shape.end(); ++it) names.push_back(it.key());
    // Whole numbers and decimals share one kind; the stricter test for whole numbers is made where
    // the kinds are compared. Null falls through to 0.
    auto kind = [](const Engine::Json::Value& v) {
        if (v.is_boolean()) return 1;
        if (v.is_number()) return 2;
        if (v.is_string()) return 3;
        if (v.is_array()) return 4;
        if (v.is_object()) return 5;
        return 0;
    };
    int index = 0;
    for (const auto& raw : rows) {
        // Raised before the loop can continue, so the number in a report is the entry's place in
        // the array, counted from 1, even after a bad entry.
        ++index;
        if (!raw.is_object()) {
            c.problem(key, 0, "entry " + std::to_string(index) + " is not an object");
            continue;
        }
        // Without a whole-number id, or with id 0, the problem is filed under the table and the
        // text begins with the entry's number instead.
        const int id = raw.contains("id") && raw["id"].is_number_integer() ? raw["id"].get<int>() : 0;
        const std::string where = id != 0 ? "" : "entry " + std::to_string(index) + ": ";
        std::vector<std::string> have;
        for (auto it = raw.begin(); it != raw.end(); ++it) have.push_back(it.key());
        std::string missing, unknown;
        for (const auto& n : names)
            if (std::find(have.begin(), have.end(), n) == have.end()) missing += (missing.empty() ? "" : ", ") + n;
        for (const auto& n : have)
            if (std::find(names.begin(), names.end(), n) == names.end()) unknown += (unknown.empty() ? "" : ", ") + n;
        // A member the class lacks fails the table's load already.
        if (!missing.empty()) c.problem(key, id, where + "missing members " + missing);
        // Order is judged only when both lists hold the same names. A missing or unknown name
        // makes the lists differ anyway, and the report would then name the wrong cause.
        if (missing.empty() && unknown.empty() && have != names) c.problem(key, id, where + "members out of order");
        for (const auto& n : names) {
            // Already reported among the missing members.
            if (!raw.contains(n)) continue;
            const Engine::Json::Value& want = shape[n];
            const Engine::Json::Value& got = raw[n];
            if (want.is_null()) continue;  // an optional member takes any value
            // A whole number is accepted where the pattern holds a decimal, so 3 passes for 0.0,
            // but 1.5 fails where the pattern holds a whole number. A null fails against a pattern
            // that is not null.
            if (kind(want) != kind(got) || (want.is_number_integer() && !got.is_number_integer()))
                c.problem(key, id, where + n + " = " + got.dump() + " is not of its member's kind");
        }
    }
}

// Calls `f.template operator()<TableClass>(key)` for every table.
template <class F>
void eachTable(F&& f) {
    using T = eTable;
    // The table class and the key on a line must belong together, since Checker::table uses the
    // class to interpret what it finds under the key.
    f.template operator()<FishTable>(T::Fish);
    f.template operator()<MapTable>(T::Map);
    f.template operator()<OptionItemTable>(T::OptionItem);
    f.template operator()<CrewTable>(T::Crew);
    f.template operator()<BoatTable>(T::Boat);
    f.template operator()<ResourceTable>(T::Resource);
    f.template operator()<CommonTable>(T::Common);
    f.template operator()<ChestTable>(T::Chest);
    f.template operator()<QuestTable>(T::Quest);
    f.template operator()<AdsIdTable>(T::AdsId);
    f.template operator()<AdsSystemTable>(T::AdsSystem);
    f.template operator()<ShopTable>(T::Shop);
    f.template operator()<RewardTable>(T::Reward);
    f.template operator()<RewardPackageTable>(T::RewardPackage);
    f.template operator()<RodTable>(T::Rod);
    f.template operator()<ReelTable>(T::Reel);
    f.template operator()<FishLineTable>(T::FishLine);
    f.template operator()<AquariumTable>(T::Aquarium);
    f.template operator()<AquariumSlotTable>(T::AquariumSlot);
    f.template operator()<AchievementsTable>(T::Achievements);
    f.template operator()<DailyReserveTable>(T::DailyReserve);
    f.template operator()<TutorialTable>(T::Tutorial);
    f.template operator()<SummonTable>(T::Summon);
    f.template operator()<NormalSummonTable>(T::NormalSummon);
    f.template operator()<FriendSummonTable>(T::FriendSummon);
    f.template operator()<EventMapTable>(T::EventMap);
    f.template operator()<BossQuestTable>(T::BossQuest);
    f.template operator()<MapQuestTable>(T::MapQuest);
    f.template operator()<ChestContentsTable>(T::ChestContents);
    f.template operator()<ItemTable>(T::Item);
    f.template operator()<TicketTable>(T::Ticket);
    f.template operator()<PVPMapTable>(T::PVPMap);
    f.template operator()<UserIconTable>(T::UserIcon);
    f.template operator()<UserFrameTable>(T::UserFrame);
    f.template operator()<UserGradeTable>(T::UserGrade);
    f.template operator()<UserRankingTable>(T::UserRanking);
    f.template operator()<EmoticonTable>(T::Emoticon);
    f.template operator()<TicketPriceTable>(T::TicketPrice);
    f.template operator()<TicketShopTable>(T::TicketShop);
    f.template operator()<CostumeTable>(T::Costume);
    f.template operator()<BuffTable>(T::Buff);
    f.template operator()<DialogFlowTable>(T::DialogFlow);
    f.template operator()<InHouseAdFishTable>(T::InHouseAdFish);
    f.template operator()<HatcherySlotTable>(T::HatcherySlot);
    f.template operator()<CreatureTable>(T::Creature);
    f.template operator()<UpdateRewardTable>(T::UpdateReward);
    f.template operator()<CouponTable>(T::Coupon);
    f.template operator()<SurvivalTable>(T::Survival);
    f.template operator()<SurvivalRoundTable>(T::SurvivalRound);
    f.template operator()<SeasonPassTable>(T::SeasonPass);
    f.template operator()<SeasonPassStepTable>(T::SeasonPassStep);
}


// How the game uses the rows, beyond single references: chains that must reach every row, fish that must live
// where a quest or summon sends the player, counts the screens rely on, durations above zero.
void contentRules(Checker& c) {
    using T = eTable;
    const auto& fishes = c.table<FishTable>(T::Fish);
    // Gives null for an unknown id, so a rule can use the call as its own existence test.
    auto fish = [&](int id) { return c.exists(T::Fish, id) ? fishes.getRow(id) : nullptr; };
    // An unknown fish lives nowhere and gives false. Rules that should report only a wrong habitat
    // therefore ask for the fish first.
    auto livesOn = [&](int fishId, int mapId) {
        const FishRow* f = fish(fishId);
        return f && std::find(f->habitatMapIds.begin(), f->habitatMapIds.end(), mapId) != f->habitatMapIds.end();
    };
    // member is a pointer to one of the fish's map lists, so one count serves normal, event and
    // PVP maps. Inactive rows are left out; an active row counts whatever its type, decorations
    // included.
    auto activeFishOn = [&](auto member, int mapId) {
        int n = 0;
        for (const auto& f : fishes) {
            const auto& maps = f.*member;
            if (f.active && std::find(maps.begin(), maps.end(), mapId) != maps.end()) ++n;
        }
        return n;
    };
    auto item = [&](int id) {
        return c.exists(T::Item, id) ? c.table<ItemTable>(T::Item).getRow(id) : nullptr;
    };
    // The kinds of item a payout can hand out: chests, coupons and update rewards give gold, option items and
    // tickets; the season pass boats and crews as well.
    auto granted = [&](eTable key, int rowId, const char* member, int itemId, std::initializer_list<eItemType> kinds) {
        const ItemRow* row = item(itemId);
        if (!row) return;  // the reference check names it
        if (std::find(kinds.begin(), kinds.end(), row->itemType) == kinds.end())
            c.problem(key, rowId, std::string(member) + " " + std::to_string(itemId) + " is an item this payout cannot give");
    };
    // Copying an initializer_list does not copy its elements. Both lists are locals of this
    // function, so their elements outlast each call of granted below.
    const std::initializer_list<eItemType> payout{eItemType::Gold, eItemType::OptionItem, eItemType::Ticket};
    const std::initializer_list<eItemType> seasonPayout{eItemType::Gold, eItemType::OptionItem, eItemType::Boat,
                                                        eItemType::Crew, eItemType::Ticket};

    // Fish and maps.
    int activeFish = 0;
    std::set<eSizeType> fishSizes;
    bool decorations = false;
    std::map<std::string, std::vector<int>> pools;
    // One pass judges each row by itself and also gathers what the tests after the loop need: the
    // number of active rows, the sizes covered, whether a decoration exists, and the rows behind
    // each resource file name.
    for (const auto& row : fishes) {
        if (row.active) {
            ++activeFish;
            // Only active rows of the type Fish count towards the sizes; a decoration does not
            // fill a gap.
            if (row.fishType == eFishType::Fish) fishSizes.insert(row.eSizeType);
            if (row.fishType == eFishType::Deco) decorations = true;
            if (row.fishType == eFishType::None)
                c.problem(T::Fish, row.id, "an active row needs the type Fish or Deco");
        }
        // Only a fish listed for a PVP map needs these two; on others they may stay 0.
        if (!row.pvpMapIds.empty() && (row.pvpPower <= 0 || row.pvpScore <= 0))
            c.problem(T::Fish, row.id, "a PVP fish needs pvpPower and pvpScore");
        if (row.collectTime <= 0 || row.eventCollectTime <= 0) c.problem(T::Fish, row.id, "aquarium life must be above 0");
        // Inactive rows take part in the shared-name test as well. Rows whose resource does not
        // exist are left to the reference check.
        if (c.exists(T::Resource, row.resId))
            pools[c.table<ResourceTable>(T::Resource).getRow(row.resId)->fileName].push_back(row.id);
    }
    if (activeFish < 30) c.problem(T::Fish, 0, "fewer than 30 active rows");
    // The text names no size, so the first gap ends the loop and the problem appears once.
    for (int size = 1; size <= 5; ++size)
        if (!fishSizes.count(static_cast<eSizeType>(size))) {
            c.problem(T::Fish, 0, "the fish rows do not cover every size");
            break;
        }
    if (!decorations) c.problem(T::Fish, 0, "no decorations");
    // Filed under the second row and naming the first: if rows 4 and 9 share a file name, row 9
    // gets the problem. Further rows with that name add none.
    for (const auto& [pool, ids] : pools)
        if (ids.size() > 1) c.problem(T::Fish, ids[1], "shares the pool name " + pool + " with row " + std::to_string(ids[0]));

    const auto& maps = c.table<MapTable>(T::Map);
    const auto& mapQuests = c.table<MapQuestTable>(T::MapQuest);
    int activeMaps = 0;
    for (const auto& row : maps) {
        if (row.active) ++activeMaps;
        // Map 1 is open from the start; the map list still shows its condition fish.
        if (fish(row.openConditionFishId)) {
            bool earlier = false;
            // Earlier means a lower id, and map 1 counts for every map. The opening fish of map 3
            // may live on map 1 or 2, that of map 1 on map 1 itself.
            for (const auto& other : maps)
                if (other.id < row.id || other.id == 1) earlier = earlier || livesOn(row.openConditionFishId, other.id);
            if (!earlier) c.problem(T::Map, row.id, "its opening fish lives on no earlier map");
        }
        // Compared only if the quest exists, because a missing one has been reported as a broken
        // reference.
        if (c.exists(T::MapQuest, row.startMapQuestId) && mapQuests.getRow(row.startMapQuestId)->mapId != row.id)
            c.problem(T::Map, row.id, "its start map quest belongs to another map");
        // Inactive maps are exempt, and inactive fish do not help an active map reach five.
        if (row.active && activeFishOn(&FishRow::habitatMapIds, row.id) < 5) c.problem(T::Map, row.id, "fewer than 5 fish live here");
    }
    if (activeMaps < 3) c.problem(T::Map, 0, "fewer than 3 active maps");
    {
        std::set<int> weekdays;
        for (const auto& row : c.table<EventMapTable>(T::EventMap)) {
            weekdays.insert(row.id);
            if (row.eventTime <= 0) c.problem(T::EventMap, row.id, "eventTime must be above 0");
            if (activeFishOn(&FishRow::habitatEventMapIds, row.id) < 3) c.problem(T::EventMap, row.id, "fewer than 3 fish live here");
        }
        // The id of an event map is its weekday. Comparing whole sets also catches an extra row,
        // such as id 8, which looking up the seven days one by one would not show.
        if (weekdays != std::set<int>{1, 2, 3, 4, 5, 6, 7}) c.problem(T::EventMap, 0, "the rows must be the weekdays 1 to 7");
    }
    for (const auto& row : c.table<PVPMapTable>(T::PVPMap))
        if (activeFishOn(&FishRow::pvpMapIds, row.id) < 3) c.problem(T::PVPMap, row.id, "fewer than 3 fish live here");

    // Equipment.
    std::set<eAbilityType> abilities;
    for (const auto& row : c.table<OptionItemTable>(T::OptionItem)) abilities.insert(row.eAbilityType);
    // Each of the values 1 to 5 needs at least one option item; how many more there are does not
    // matter.
    for (int a = 1; a <= 5; ++a)
        if (!abilities.count(static_cast<eAbilityType>(a)))
            c.problem(T::OptionItem, 0, "ability " + std::string(Engine::enumName(static_cast<eAbilityType>(a))) + " has no item");
    // Shared by rods, reels and lines. The ids must run from 1 without a gap, one nextId chain
    // from row 1 must reach every row, and a row's level must equal its place in that chain.
    auto upgrades = [&]<class TTable>(eTable key) {
        if (!idsRunFromOne<TTable>(c, key) || c.table<TTable>(key).rowCount() < 30)
            c.problem(key, 0, "ids must run 1..n without gaps, n >= 30");
        // A table without row 1 has failed the test just above, either by a gap or by its count.
        // Walking the chain would only report the same cause again.
        if (!c.exists(key, 1)) return;
        const std::vector<int> order = nextChain<TTable>(c, key, 1, true);
        // Places count from 0 and levels from 1, so the first row of the chain needs level 1 and
        // the tenth level 10. After one mismatch the following rows are usually off too, so the
        // loop stops there.
        for (size_t i = 0; i < order.size(); ++i)
            if (c.table<TTable>(key).getRow(order[i])->level != static_cast<int>(i) + 1) {
                c.problem(key, order[i], "the levels do not rise by one along the chain");
                break;
            }
    };
    upgrades.template operator()<RodTable>(T::Rod);
    upgrades.template operator()<ReelTable>(T::Reel);
    upgrades.template operator()<FishLineTable>(T::FishLine);
    {
        // The map sorts the rods by id, and the powers are compared in that order.
        std::map<int, float> power;
        for (const auto& row : c.table<RodTable>(T::Rod)) power[row.id] = static_cast<float>(row.power);
        // Starting at minus infinity lets the first rod pass. Powers 10, 12, 11 give a problem on
        // the third rod, and the fourth is then compared with 11.
        float last = -INFINITY, top = 0;
        for (const auto& [id, p] : power) {
            if (p < last) c.problem(T::Rod, id, "power falls along the chain");
            last = p;
            top = std::max(top, p);
        }
        // A fish exactly as strong as the best rod still passes.
        for (const auto& row : fishes)
            if (row.active && static_cast<float>(row.power) > top) c.problem(T::Fish, row.id, "stronger than the best rod");
    }

    // Aquarium, hatchery, buffs.
    if (!idsRunFromOne<AquariumSlotTable>(c, T::AquariumSlot)) c.problem(T::AquariumSlot, 0, "ids must run 1..n without gaps");
    if (!c.exists(T::Aquarium, 1)) c.problem(T::Aquarium, 0, "row 1 is missing");
    {
        // The slot windows price slot n + 1 with row n: every row from the last slot open at the start up to the
        // one before the last must carry a price.
        size_t defaults = 0;
        // The aquarium with the longest list of default slots decides how many count as open.
        for (const auto& row : c.table<AquariumTable>(T::Aquarium)) defaults = std::max(defaults, row.defaultSlotIds.size());
        auto priced = [&]<class TTable>(eTable key, int opened) {
            const auto& table = c.table<TTable>(key);
            // With 3 open slots and 6 rows, the rows 3, 4 and 5 are tested: row 3 prices slot 4
            // and row 5 prices slot 6. The last row has no slot after it and may go without a
            // price. If nothing is open, the loop starts at row 1, since ids start there.
            for (int n = std::max(opened, 1); n < table.rowCount(); ++n)
                if (c.exists(key, n)) {
                    const ePriceType type = table.getRow(n)->priceType;
                    if (type != ePriceType::Gold && type != ePriceType::Ads)
                        c.problem(key, n, "prices slot " + std::to_string(n + 1) + " but has no Gold or Ads price");
                }
        };
        int hatcheryOpen = 0;
        for (const auto& row : c.table<HatcherySlotTable>(T::HatcherySlot))
            if (row.defaultActivate) ++hatcheryOpen;
        priced.template operator()<AquariumSlotTable>(T::AquariumSlot, static_cast<int>(defaults));
        priced.template operator()<HatcherySlotTable>(T::HatcherySlot, hatcheryOpen);
        if (hatcheryOpen == 0) c.problem(T::HatcherySlot, 0, "no slot is open from the start");
    }
    {
        std::set<eCreatureType> kinds;
        for (const auto& row : c.table<CreatureTable>(T::Creature)) {
            kinds.insert(row.creatureType);
            if (row.growthTime <= 0) c.problem(T::Creature, row.id, "growthTime must be above 0");
        }
        // Comparing whole sets makes a missing kind and an additional one fail alike.
        if (kinds != std::set<eCreatureType>{eCreatureType::Egg, eCreatureType::Baby})
            c.problem(T::Creature, 0, "needs both eggs and babies, and nothing else");
    }

    // Items, tickets, chests.
    auto itemFor = [&]<class TTable>(eItemType type, eTable key) {
        // The counterpart of the tableIdByType check in validate. There each item must lead to a
        // row of its table; here each row of the table must have an item that leads to it.
        std::set<int> have;
        for (const auto& row : c.table<ItemTable>(T::Item))
            if (row.itemType == type) have.insert(row.tableIdByType);
        for (const auto& row : c.table<TTable>(key))
            if (!have.count(row.id)) c.problem(key, row.id, "has no Item row");
    };
    itemFor.template operator()<OptionItemTable>(eItemType::OptionItem, T::OptionItem);
    itemFor.template operator()<BoatTable>(eItemType::Boat, T::Boat);
    itemFor.template operator()<CrewTable>(eItemType::Crew, T::Crew);
    itemFor.template operator()<TicketTable>(eItemType::Ticket, T::Ticket);
    // An empty table is skipped, because the walk would report a missing row 1 on top of the
    // problem about having no rows.
    if (c.table<TicketPriceTable>(T::TicketPrice).rowCount() > 0) nextChain<TicketPriceTable>(c, T::TicketPrice, 1, true);
    for (const auto& row : c.table<ChestTable>(T::Chest))
        if (row.chestType == eChestType::None) c.problem(T::Chest, row.id, "chestType is None");
    for (const auto& row : c.table<ChestContentsTable>(T::ChestContents)) {
        granted(T::ChestContents, row.id, "itemId", row.itemId, payout);
        if (row.probability <= 0 || row.rewardMin <= 0) c.problem(T::ChestContents, row.id, "probability and rewardMin must be above 0");
    }

    // Rewards and shop.
    const auto& rewards = c.table<RewardTable>(T::Reward);
    for (const auto& row : rewards)
        if (row.minCount > row.maxCount) c.problem(T::Reward, row.id, "minCount is above maxCount");
    // Packages may hold plain rewards only. This also rules out a package that contains itself,
    // directly or through another.
    for (const auto& row : c.table<RewardPackageTable>(T::RewardPackage))
        for (int id : row.rewardIds)
            if (c.exists(T::Reward, id) && rewards.getRow(id)->rewardType == eRewardType::Package)
                c.problem(T::RewardPackage, row.id, "holds another package (reward " + std::to_string(id) + ")");
    {
        std::set<int> placements;
        for (const auto& row : c.table<AdsSystemTable>(T::AdsSystem)) placements.insert(row.id);
        std::set<int> wanted;
        // Relies on SeasonPass being the last placement in the enum. If one is added behind it,
        // this bound and the one in validate have to move along.
        for (int id = 1; id <= static_cast<int>(eAdsSystem::SeasonPass); ++id) wanted.insert(id);
        if (placements != wanted) c.problem(T::AdsSystem, 0, "the rows must be the placements 1 to " + std::to_string(wanted.size()));
    }
    if (c.table<DailyReserveTable>(T::DailyReserve).rowCount() > 0) {
        // The week starts over: the last day leads back to day 1.
        nextChain<DailyReserveTable>(c, T::DailyReserve, 1, true, true);
        // chain accepts an end at nextId 0 even when cycle is set, as it objects only to loops in
        // the wrong place. The open end has to be caught separately.
        for (const auto& row : c.table<DailyReserveTable>(T::DailyReserve))
            if (row.nextId <= 0) c.problem(T::DailyReserve, row.id, "ends the chain, but the window always shows the next row's reward");
    }

    // Quests.
    const auto& quests = c.table<QuestTable>(T::Quest);
    // Each fish of a quest must live on the quest's map, otherwise the player is sent where it
    // cannot be caught. Unknown maps and fish are passed over here.
    for (const auto& row : quests) {
        if (row.fishIds.empty()) c.problem(T::Quest, row.id, "has no fish");
        if (c.exists(T::Map, row.mapId))
            for (int f : row.fishIds)
                if (fish(f) && !livesOn(f, row.mapId))
                    c.problem(T::Quest, row.id, "fish " + std::to_string(f) + " does not live on map " + std::to_string(row.mapId));
    }
    if (!c.exists(T::Quest, 1) || quests.getRow(1)->eQuestSlot != eQuestSlot::Normal)
        c.problem(T::Quest, 0, "row 1 must exist and be a Normal quest");
    // Inactive maps are tested as well, and the two slots are counted apart: five Normal quests do
    // not make up for two Hard ones.
    for (const auto& m : maps)
        for (eQuestSlot slot : {eQuestSlot::Normal, eQuestSlot::Hard}) {
            // A draw among the candidates never returns the last one.
            const auto n = std::count_if(quests.begin(), quests.end(), [&](const QuestRow& q) { return q.mapId == m.id && q.eQuestSlot == slot; });
            if (n < 3)
                c.problem(T::Quest, 0, "map " + std::to_string(m.id) + " has fewer than 3 quests for the slot " +
                                           std::string(Engine::enumName(slot)));
        }
    for (const auto& row : mapQuests) {
        if (c.exists(T::Map, row.mapId) && fish(row.questFishId) && !livesOn(row.questFishId, row.mapId))
            c.problem(T::MapQuest, row.id, "its quest fish does not live on the map");
        // Together with the test that a map's start quest belongs to that map, this keeps every
        // chain on a single map.
        if (row.nextQuestId > 0 && c.exists(T::MapQuest, row.nextQuestId) && mapQuests.getRow(row.nextQuestId)->mapId != row.mapId)
            c.problem(T::MapQuest, row.id, "its next quest is on another map");
        if (row.questClearValue <= 0) c.problem(T::MapQuest, row.id, "questClearValue must be above 0");
    }
    {
        std::set<int> reached;
        // No single chain reaches every map quest, so wantAll is off and the chains of all maps
        // are merged before the table is compared with them. Loops and dead links are still
        // reported by chain on the way.
        for (const auto& m : maps)
            for (int id : chain<MapQuestTable>(c, T::MapQuest, m.startMapQuestId, [](const MapQuestRow& r) { return r.nextQuestId; },
                                               "nextQuestId", false))
                reached.insert(id);
        for (const auto& row : mapQuests)
            if (!reached.count(row.id)) c.problem(T::MapQuest, row.id, "is on no map's chain");
    }
    std::set<int> bossMaps;
    for (const auto& row : c.table<BossQuestTable>(T::BossQuest)) {
        bossMaps.insert(row.mapId);
        if (c.exists(T::Map, row.mapId) && fish(row.fishId) && !livesOn(row.fishId, row.mapId))
            c.problem(T::BossQuest, row.id, "its boss fish does not live on the map");
        const Engine::Color& colour = row.nameColor;
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // reported too. One bad part is enough for the row.
        for (float part : {colour.r, colour.g, colour.b, colour.a})
            if (!(part >= 0.0f && part <= 1.0f)) {
                c.problem(T::BossQuest, row.id, "nameColor parts must lie in 0..1");
                break;
            }
        // The book looks the current map's boss quest up by id as well.
        if (row.id != row.mapId) c.problem(T::BossQuest, row.id, "the id differs from its mapId");
    }
    // bossMaps must be complete before this runs, which is why it is not part of the loop above.
    // Inactive maps may go without a boss quest.
    for (const auto& m : maps)
        if (m.active && !bossMaps.count(m.id)) c.problem(T::BossQuest, 0, "map " + std::to_string(m.id) + " has no boss quest");

    // Summons.
    const auto& summons = c.table<SummonTable>(T::Summon);
    for (const auto& row : summons)
        if (row.duration <= 0) c.problem(T::Summon, row.id, "duration must be above 0");
    // The fish is named by the Summon row and the map by the row that links to it, so the two must
    // be brought together here. If either the summon or the map does not exist, nothing is judged.
    auto summonedLives = [&](eTable key, int rowId, int summonId, int mapId) {
        if (c.exists(T::Summon, summonId) && c.exists(T::Map, mapId) && !livesOn(summons.getRow(summonId)->fishLinkId, mapId))
            c.problem(key, rowId, "the summoned fish does not live on the map");
    };
    for (const auto& row : c.table<NormalSummonTable>(T::NormalSummon)) {
        summonedLives(T::NormalSummon, row.id, row.summonLinkId, row.mapId);
        if (c.exists(T::Map, row.mapId) && fish(row.conditionFishLinkId) && !livesOn(row.conditionFishLinkId, row.mapId))
            c.problem(T::NormalSummon, row.id, "the condition fish does not live on the map");
        if (row.maxConditionCount <= 0) c.problem(T::NormalSummon, row.id, "maxConditionCount must be above 0");
    }
    for (const auto& row : c.table<FriendSummonTable>(T::FriendSummon)) summonedLives(T::FriendSummon, row.id, row.summonLinkId, row.mapId);

    // Tutorials and dialogue.
    for (const auto& row : c.table<TutorialTable>(T::Tutorial)) {
        if (row.prefabName.empty() || row.tagName.empty()) c.problem(T::Tutorial, row.id, "prefabName and tagName must not be empty");
        // No single row is the start of all tutorials, so the walk is made from each of them,
        // without asking that it reach the others. A loop is therefore reported for every row that
        // leads into it.
        nextChain<TutorialTable>(c, T::Tutorial, row.id, false);
    }
    const auto& dialogs = c.table<DialogFlowTable>(T::DialogFlow);
    for (const auto& row : c.table<InHouseAdFishTable>(T::InHouseAdFish)) {
        // Both conditions are needed: a fish active in the field but without a habitat fails, and
        // so does one with a habitat that is not active in the field.
        if (const FishRow* f = fish(row.fishId); f && !(f->activeInField && !f->habitatMapIds.empty()))
            c.problem(T::InHouseAdFish, row.id, "its fish never shows on a normal map");
        // The offer panel comes at the end of both encounter talks.
        for (auto [member, start] : {std::pair{"firstEncountDialogFlowId", row.firstEncountDialogFlowId},
                                     {"encountDialogFlowId", row.encountDialogFlowId}}) {
            // Only the last row of the talk decides: a talk through the rows 5, 6, 7 passes if row
            // 7 is an InHouseAd panel. An unknown start gives an empty talk, which fails as well
            // and must be tested before back is called.
            const std::vector<int> talk = c.exists(T::DialogFlow, start) ? nextChain<DialogFlowTable>(c, T::DialogFlow, start, false)
                                                                         : std::vector<int>{};
            if (talk.empty() || dialogs.getRow(talk.back())->dialogType != eDialogType::InHouseAd)
                c.problem(T::InHouseAdFish, row.id, std::string(member) + " does not lead to an InHouseAd panel");
        }
    }
    // value is a fish id for this achievement type only, so the reference can be followed only
    // here.
    for (const auto& row : c.table<AchievementsTable>(T::Achievements))
        if (row.achievementType == eAchievementType::CaughtFish) c.ref(T::Achievements, row.id, "value", row.value, T::Fish);

    // Dated gifts.
    auto pair = [&](eTable key, int rowId, const char* member, const std::vector<int>& entry) {
        // An entry is an item id followed by a count. Those of another length are skipped:
        // validate accepts an empty one as unset and has reported the rest.
        if (entry.size() == 2 && entry[1] <= 0) c.problem(key, rowId, std::string(member) + " needs a count above 0");
        if (entry.size() == 2) granted(key, rowId, member, entry[0], payout);
    };
    for (const auto& row : c.table<UpdateRewardTable>(T::UpdateReward)) {
        for (const std::string* date : {&row.startDate, &row.endDate})
            if (!isDate(*date)) c.problem(T::UpdateReward, row.id, "the date " + *date + " is not yyyy-MM-dd");
        const char* names[] = {"item01", "item02", "item03", "item04", "item05", "item06"};
        auto all = row.getAllItems();
        for (size_t i = 0; i < all.size() && i < 6; ++i) pair(T::UpdateReward, row.id, names[i], all[i]);
    }
    std::set<std::string> codes;
    for (const auto& row : c.table<CouponTable>(T::Coupon)) {
        for (const std::string* date : {&row.startDate, &row.endDate})
            if (!isDate(*date)) c.problem(T::Coupon, row.id, "the date " + *date + " is not yyyy-MM-dd");
        pair(T::Coupon, row.id, "item01", row.item01);
        // The order matters: a code that is empty or too long is never inserted. insert yields
        // false for a code already present, so of two equal codes the later one gets the problem.
        if (row.coupon.empty() || row.coupon.size() > 14 || !codes.insert(row.coupon).second)
            c.problem(T::Coupon, row.id, "the code is empty, longer than 14 or repeated");
    }

    // PVP and profile.
    for (const auto& row : c.table<UserGradeTable>(T::UserGrade))
        if (row.minWin > row.maxWin) c.problem(T::UserGrade, row.id, "minWin is above maxWin");
    {
        const auto& ranking = c.table<UserRankingTable>(T::UserRanking);
        int first = 0;
        // No row is marked as the start, so the lowest id is taken. The value 0 means that no row
        // has been seen yet, which leaves an empty table without a walk.
        for (const auto& row : ranking) first = first == 0 ? row.id : std::min(first, row.id);
        if (first > 0) nextChain<UserRankingTable>(c, T::UserRanking, first, true);
    }

    // Survival and season pass.
    for (const auto& row : c.table<SurvivalTable>(T::Survival))
        if (row.eliminatedPlayerRange.size() == 2 && row.eliminatedPlayerRange[0] < 0)
            c.problem(T::Survival, row.id, "eliminatedPlayerRange starts below 0");
    {
        std::set<int> levels;
        for (const auto& row : c.table<RodTable>(T::Rod)) levels.insert(row.level);
        // At every rod level in use, the rounds open to it must be exactly 1 to n. The rounds 1, 3
        // fail for the gap, and 1, 2, 2 fail because the third place must hold 3, which catches
        // level ranges that overlap within a round.
        for (int level : levels) {
            std::vector<int> rounds;
            for (const auto& r : c.table<SurvivalRoundTable>(T::SurvivalRound))
                if (r.minRodLevel <= level && level <= r.maxRodLevel) rounds.push_back(r.round);
            std::sort(rounds.begin(), rounds.end());
            bool ok = !rounds.empty();
            for (size_t i = 0; i < rounds.size(); ++i) ok = ok && rounds[i] == static_cast<int>(i) + 1;
            if (!ok) {
                c.problem(T::SurvivalRound, 0, "rod level " + std::to_string(level) + " does not have the rounds 1..n");
                // The levels come sorted, so this leaves the lowest failing one as the only
                // report.
                break;
            }
        }
    }
    {
        const auto& steps = c.table<SeasonPassStepTable>(T::SeasonPassStep);
        // The start is found by its step and not by a fixed id, so the rows may be numbered
        // freely.
        const SeasonPassStepRow* start = steps.findRow([](const SeasonPassStepRow* r) { return r->step == 0; });
        if (!start) {
            c.problem(T::SeasonPassStep, 0, "the starting step 0 is missing");
        } else {
            const std::vector<int> order = nextChain<SeasonPassStepTable>(c, T::SeasonPassStep, start->id, true);
            // Steps count from 0, unlike the equipment levels: the starting row has step 0 and the
            // row after it step 1.
            for (size_t i = 0; i < order.size(); ++i)
                if (steps.getRow(order[i])->step != static_cast<int>(i)) {
                    c.problem(T::SeasonPassStep, order[i], "the steps do not rise by one along the chain");
                    break;
                }
        }
        for (const auto& row : steps) {
            // Only existing items are judged, so a step may leave one of its two rewards unset.
            granted(T::SeasonPassStep, row.id, "normalItemId", row.normalItemId, seasonPayout);
            granted(T::SeasonPassStep, row.id, "premiumItemId", row.premiumItemId, seasonPayout);
        }
    }

    // Resources and constants.
    for (const auto& row : c.table<ResourceTable>(T::Resource))
        if (row.path.empty() || row.fileName.empty() || row.fileName.find('/') != std::string::npos)
            c.problem(T::Resource, row.id, "needs a folder and a plain file name");
    const auto& common = c.table<CommonTable>(T::Common);
    // Null for a constant without a row, so that the rules below can skip it.
    auto commonRow = [&](eCommon id) { return c.exists(T::Common, static_cast<int>(id)) ? common.getRow(static_cast<int>(id)) : nullptr; };
    // The constants read as decimals; every other one the code names reads as a whole number.
    const std::set<eCommon> decimals{eCommon::HangedReelSpeed, eCommon::ReelReturnSpeed, eCommon::BoatMaxMove,
                                     eCommon::BoatMaxCarry, eCommon::BoatMaxSpeed, eCommon::ReelSpeed, eCommon::SinkSpeed,
                                     eCommon::HatcheryMatingTime, eCommon::HatcheryEntertainTime,
                                     eCommon::HatcheryEntertainGrowthUpPercent, eCommon::HatcheryFeedGrowthUpValue};
    // Walks the enum by number and so relies on EncourageVisits being its last member.
    for (int id = 1; id <= static_cast<int>(eCommon::EncourageVisits); ++id) {
        const auto key = static_cast<eCommon>(id);
        // These three need no row and no readable value. validate leaves out the same three, and
        // the two lists must agree.
        if (key == eCommon::AquariumGoldNotifyTime || key == eCommon::FBLoginBonusPackageId ||
            key == eCommon::PVPInvitationRewardIconName)
            continue;
        const CommonRow* row = commonRow(key);
        if (!row) continue;  // named above
        const bool isDecimal = decimals.count(key) != 0;
        // A decimal constant may also be written as a whole number, but "2.5" fails for a constant
        // that is not in the decimals set.
        if (!(isDecimal ? readsAsDecimal(row->value) : readsAsInteger(row->value)))
            c.problem(T::Common, id, "\"" + row->value + "\" does not read as " + (isDecimal ? "a decimal" : "a whole number"));
    }
    // Exactly 20 still passes.
    if (const CommonRow* row = commonRow(eCommon::MaxChest); row && row->intValue() > 20)
        c.problem(T::Common, row->id, "MaxChest is above the 20 chest uids");
    // Joins a constant with the row it names. Either one missing ends the test quietly, since
    // commonRef and the constant look-ups in validate deal with that.
    auto freeDefault = [&]<class TTable>(eCommon id, eTable target) {
        const CommonRow* row = commonRow(id);
        if (row && c.exists(target, row->intValue()) && c.table<TTable>(target).getRow(row->intValue())->acquiredType != eAcquireType::Free)
            c.problem(T::Common, row->id, "the default " + tableName(target) + " is not free");
    };
    freeDefault.template operator()<UserIconTable>(eCommon::DefaultUserIconId, T::UserIcon);
    freeDefault.template operator()<UserFrameTable>(eCommon::DefaultUserFrameId, T::UserFrame);
    if (const CommonRow* row = commonRow(eCommon::FirstPVPTicketItemId); row) {
        const ItemRow* gift = item(row->intValue());
        if (gift && gift->itemType != eItemType::Ticket) c.problem(T::Common, row->id, "the first PVP gift is not a ticket item");
    }
    // The form is tested before the conversion, so a text that does not read as a number is not
    // reported a second time as a bad duration. Zero fails as well as a negative value.
    for (eCommon id : {eCommon::HatcheryMatingTime, eCommon::HatcheryEntertainTime})
        if (const CommonRow* row = commonRow(id); row && readsAsDecimal(row->value) && !(std::strtod(row->value.c_str(), nullptr) > 0))
            c.problem(T::Common, row->id, "a duration must be above 0");
}

}  // namespace

// Gives "FishTable row 12: has no fish" for a single row and "FishTable: no decorations" for row
// id 0.
std::string TableValidator::Problem::toString() const {
    return rowId != 0 ? table + " row " + std::to_string(rowId) + ": " + text : table + ": " + text;
}

// Works on the loaded rows alone. The reference checks stand before contentRules, so a broken link
// is listed ahead of the problems that follow from it.
std::vector<TableValidator::Problem> TableValidator::validate(const GameTableManager& tables) {
    Checker c(tables);
    using T = eTable;

    // Reports emptiness once for every registered table; the loops below simply do nothing on an
    // empty one.
    for (const auto& info : GameTableManager::tables())
        if (tables.getRowCount(info.key) == 0) c.problem(info.key, 0, "has no rows");

    // Throughout these loops, ref is for links that may be left at 0, and required is for those a
    // row cannot do without.
    for (const auto& row : c.table<FishTable>(T::Fish)) {
        c.ref(T::Fish, row.id, "resId", row.resId, T::Resource);
        c.refs(T::Fish, row.id, "habitatMapIds", row.habitatMapIds, T::Map);
        c.refs(T::Fish, row.id, "habitatEventMapIds", row.habitatEventMapIds, T::EventMap);
        c.refs(T::Fish, row.id, "pvpMapIds", row.pvpMapIds, T::PVPMap);
        // An active row of type None is left out here because contentRules reports it for its
        // type.
        if (row.active && row.fishType != eFishType::None && row.eSizeType == eSizeType::None)
            c.problem(T::Fish, row.id, "an active row has the size None");
    }
    for (const auto& row : c.table<MapTable>(T::Map)) {
        // Pairs each member's name with its value, so one call serves them all and the report can
        // still name the member. The first entry is spelled out as a std::pair so that the type of
        // the list can be deduced.
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"titleFishResId", row.titleFishResId},
                                  {"bgmResId", row.bgmResId}, {"observeMapPathResId", row.observeMapPathResId}})
            c.ref(T::Map, row.id, member, id, T::Resource);
        // Each map needs a first quest, while a map without an opening fish is allowed.
        c.required(T::Map, row.id, "startMapQuestId", row.startMapQuestId, T::MapQuest);
        c.ref(T::Map, row.id, "openConditionFishId", row.openConditionFishId, T::Fish);
    }
    for (const auto& row : c.table<EventMapTable>(T::EventMap)) {
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"bgmResId", row.bgmResId}})
            c.ref(T::EventMap, row.id, member, id, T::Resource);
        c.ref(T::EventMap, row.id, "openConditionFishId", row.openConditionFishId, T::Fish);
    }
    // Gives one problem for each missing weekday, where the set comparison in contentRules gives
    // one for the whole table.
    for (int weekday = 1; weekday <= 7; ++weekday) c.named(T::EventMap, weekday, "weekday");
    for (const auto& row : c.table<PVPMapTable>(T::PVPMap))
        for (auto [member, id] : {std::pair{"fishMapResId", row.fishMapResId}, {"bgMapResId", row.bgMapResId},
                                  {"dayResId", row.dayResId}, {"bgmResId", row.bgmResId}})
            c.ref(T::PVPMap, row.id, member, id, T::Resource);

    for (const auto& row : c.table<OptionItemTable>(T::OptionItem)) {
        c.ref(T::OptionItem, row.id, "resId", row.resId, T::Resource);
        // None is a named member of the enum and would pass enumMembers, so the range of usable
        // slots is tested separately.
        if (row.eAbilityType == eAbilityType::None || static_cast<int>(row.eAbilityType) > 5)
            c.problem(T::OptionItem, row.id, "eAbilityType is not an ability slot");
    }
    for (const auto& row : c.table<CrewTable>(T::Crew)) c.ref(T::Crew, row.id, "costumeId", row.costumeId, T::Costume);
    for (const auto& row : c.table<BoatTable>(T::Boat)) c.ref(T::Boat, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<CostumeTable>(T::Costume)) {
        c.ref(T::Costume, row.id, "resId", row.resId, T::Resource);
        // unlockValue is a crew id for this unlock type only; for other types it is not looked up.
        if (row.unlockType == eCostumeUnlockType::GetCrew)
            c.ref(T::Costume, row.id, "unlockValue", row.unlockValue, T::Crew);
    }
    // These calls find dead links in every row, even in rows that no chain reaches. Dialogue
    // chains are walked later only from the InHouseAdFish rows, so this is the check that covers
    // the whole table.
    nextIds<RodTable>(c, T::Rod);
    nextIds<ReelTable>(c, T::Reel);
    nextIds<FishLineTable>(c, T::FishLine);
    nextIds<DailyReserveTable>(c, T::DailyReserve);
    nextIds<TicketPriceTable>(c, T::TicketPrice);
    nextIds<UserRankingTable>(c, T::UserRanking);
    nextIds<SeasonPassStepTable>(c, T::SeasonPassStep);
    nextIds<TutorialTable>(c, T::Tutorial);
    nextIds<DialogFlowTable>(c, T::DialogFlow);

    for (const auto& row : c.table<AquariumTable>(T::Aquarium)) {
        c.ref(T::Aquarium, row.id, "bgMapResId", row.bgMapResId, T::Resource);
        c.refs(T::Aquarium, row.id, "defaultSlotIds", row.defaultSlotIds, T::AquariumSlot);
    }
    for (const auto& row : c.table<CreatureTable>(T::Creature)) c.ref(T::Creature, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<ItemTable>(T::Item)) {
        bool typed = false;
        // For a type without a table of its own, typed comes back false and tableIdByType is
        // ignored.
        eTable target = tableOfItemType(row.itemType, typed);
        if (typed) c.required(T::Item, row.id, "tableIdByType", row.tableIdByType, target);
    }

    for (const auto& row : c.table<QuestTable>(T::Quest)) {
        c.refs(T::Quest, row.id, "fishIds", row.fishIds, T::Fish);
        c.required(T::Quest, row.id, "reward", row.reward, T::Reward);
        c.required(T::Quest, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<MapQuestTable>(T::MapQuest)) {
        c.required(T::MapQuest, row.id, "mapId", row.mapId, T::Map);
        c.required(T::MapQuest, row.id, "questFishId", row.questFishId, T::Fish);
        // Zero or below ends a quest chain, which is how chain reads it too.
        if (row.nextQuestId > 0) c.ref(T::MapQuest, row.id, "nextQuestId", row.nextQuestId, T::MapQuest);
    }
    std::set<int> bossMaps;
    std::set<int> bossFish;
    for (const auto& row : c.table<BossQuestTable>(T::BossQuest)) {
        c.required(T::BossQuest, row.id, "mapId", row.mapId, T::Map);
        c.required(T::BossQuest, row.id, "fishId", row.fishId, T::Fish);
        c.required(T::BossQuest, row.id, "reward", row.reward, T::Reward);
        // insert yields false if the value was there before, so the later of two rows gets the
        // problem and the first stays unmentioned.
        if (!bossMaps.insert(row.mapId).second) c.problem(T::BossQuest, row.id, "a second boss quest on its map");
        if (!bossFish.insert(row.fishId).second) c.problem(T::BossQuest, row.id, "a second boss quest for its fish");
    }
    for (const auto& row : c.table<ChestTable>(T::Chest)) {
        c.ref(T::Chest, row.id, "resId", row.resId, T::Resource);
        // Looks from the chest to its contents, while the next loop looks from the contents to the
        // chest. Only both together find empty chests as well as stray contents.
        if (!c.table<ChestContentsTable>(T::ChestContents).findRow([&](const ChestContentsRow* r) { return r->chestId == row.id; }))
            c.problem(T::Chest, row.id, "has no ChestContents rows");
    }
    for (const auto& row : c.table<ChestContentsTable>(T::ChestContents)) {
        c.required(T::ChestContents, row.id, "chestId", row.chestId, T::Chest);
        // The row repeats its item's type, and passing it along makes item report the two if they
        // disagree. The zero test that follows is needed because item lets zero through.
        c.item(T::ChestContents, row.id, "itemId", row.itemId, &row.itemType);
        if (row.itemId == 0) c.problem(T::ChestContents, row.id, "itemId is 0");
        if (row.rewardMin > row.rewardMax) c.problem(T::ChestContents, row.id, "rewardMin is above rewardMax");
    }
    for (const auto& row : c.table<RewardTable>(T::Reward)) {
        // Only the id that belongs to the reward type is followed; what the other one holds does
        // not matter.
        if (row.rewardType == eRewardType::OptionItem)
            c.required(T::Reward, row.id, "optionItemId", row.optionItemId, T::OptionItem);
        if (row.rewardType == eRewardType::Package)
            c.required(T::Reward, row.id, "rewardPackageId", row.rewardPackageId, T::RewardPackage);
    }
    for (const auto& row : c.table<RewardPackageTable>(T::RewardPackage))
        c.refs(T::RewardPackage, row.id, "rewardIds", row.rewardIds, T::Reward);
    for (const auto& row : c.table<ShopTable>(T::Shop)) {
        c.required(T::Shop, row.id, "rewardId", row.rewardId, T::Reward);
        // A product paid for with ads needs a placement. For other price types it may be 0, but if
        // set it must still exist.
        if (row.priceType == ePriceType::Ads) c.required(T::Shop, row.id, "adsSystemId", row.adsSystemId, T::AdsSystem);
        else c.ref(T::Shop, row.id, "adsSystemId", row.adsSystemId, T::AdsSystem);
    }
    for (const auto& row : c.table<TicketShopTable>(T::TicketShop))
        c.required(T::TicketShop, row.id, "ticketId", row.ticketId, T::Ticket);
    for (const auto& row : c.table<DailyReserveTable>(T::DailyReserve))
        c.required(T::DailyReserve, row.id, "rewardId", row.rewardId, T::Reward);
    for (const auto& row : c.table<SummonTable>(T::Summon)) c.required(T::Summon, row.id, "fishLinkId", row.fishLinkId, T::Fish);
    for (const auto& row : c.table<NormalSummonTable>(T::NormalSummon)) {
        c.required(T::NormalSummon, row.id, "summonLinkId", row.summonLinkId, T::Summon);
        c.required(T::NormalSummon, row.id, "conditionFishLinkId", row.conditionFishLinkId, T::Fish);
        // The only link of the row that may stay 0, for a summon without a ticket.
        c.ref(T::NormalSummon, row.id, "ticketId", row.ticketId, T::Ticket);
        c.required(T::NormalSummon, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<FriendSummonTable>(T::FriendSummon)) {
        c.required(T::FriendSummon, row.id, "summonLinkId", row.summonLinkId, T::Summon);
        c.required(T::FriendSummon, row.id, "mapId", row.mapId, T::Map);
    }
    for (const auto& row : c.table<InHouseAdFishTable>(T::InHouseAdFish)) {
        c.required(T::InHouseAdFish, row.id, "fishId", row.fishId, T::Fish);
        for (auto [member, id] : {std::pair{"firstEncountDialogFlowId", row.firstEncountDialogFlowId},
                                  {"encountDialogFlowId", row.encountDialogFlowId},
                                  {"grantedDialogFlowId", row.grantedDialogFlowId},
                                  {"deniedDialogFlowId", row.deniedDialogFlowId}})
            c.required(T::InHouseAdFish, row.id, member, id, T::DialogFlow);
        c.ref(T::InHouseAdFish, row.id, "rewardCostumeId", row.rewardCostumeId, T::Costume);
    }
    for (const auto& row : c.table<AdsSystemTable>(T::AdsSystem)) c.ref(T::AdsSystem, row.id, "rewardId", row.rewardId, T::Reward);
    for (const auto& row : c.table<UserIconTable>(T::UserIcon)) c.ref(T::UserIcon, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<UserFrameTable>(T::UserFrame)) c.ref(T::UserFrame, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<EmoticonTable>(T::Emoticon)) c.ref(T::Emoticon, row.id, "resId", row.resId, T::Resource);
    for (const auto& row : c.table<SeasonPassStepTable>(T::SeasonPassStep)) {
        // The type is left open here because contentRules decides which kinds the pass may give.
        c.item(T::SeasonPassStep, row.id, "normalItemId", row.normalItemId, nullptr);
        c.item(T::SeasonPassStep, row.id, "premiumItemId", row.premiumItemId, nullptr);
    }
    // The length is tested first, so the two elements are read only if they are there. [2, 2]
    // passes and [3, 1] fails; a start below 0 is left to contentRules.
    for (const auto& row : c.table<SurvivalTable>(T::Survival))
        if (row.eliminatedPlayerRange.size() != 2 || row.eliminatedPlayerRange[0] > row.eliminatedPlayerRange[1])
            c.problem(T::Survival, row.id, "eliminatedPlayerRange needs two ascending numbers");
    // An empty list is an unused gift slot and passes. For a pair only the item's existence is
    // tested here; its kind and the count follow in contentRules.
    auto entries = [&](eTable key, int rowId, const char* member, const std::vector<int>& entry) {
        if (entry.empty()) return;
        if (entry.size() != 2) c.problem(key, rowId, std::string(member) + " is not an [itemId, count] pair");
        else c.item(key, rowId, member, entry[0], nullptr);
    };
    for (const auto& row : c.table<CouponTable>(T::Coupon)) entries(T::Coupon, row.id, "item01", row.item01);
    for (const auto& row : c.table<UpdateRewardTable>(T::UpdateReward)) {
        const char* names[] = {"item01", "item02", "item03", "item04", "item05", "item06"};
        auto all = row.getAllItems();
        for (size_t i = 0; i < all.size(); ++i) entries(T::UpdateReward, row.id, names[i], all[i]);
    }

    // Ids the code names directly.
    for (eResource id : kNamedResources) c.named(T::Resource, static_cast<int>(id), "eResource");
    for (eTutorial id : kTutorialSteps) c.named(T::Tutorial, static_cast<int>(id), "eTutorial");
    for (int id = 1; id <= static_cast<int>(eAdsSystem::SeasonPass); ++id) c.named(T::AdsSystem, id, "eAdsSystem");
    for (eTicket id : {eTicket::PVPTicket, eTicket::SummonTicket}) c.named(T::Ticket, static_cast<int>(id), "eTicket");
    c.named(T::DialogFlow, static_cast<int>(eDialogSystemId::First), "eDialogSystemId");
    c.named(T::Buff, static_cast<int>(eBuffId::RodPower), "eBuffId");
    for (eTable key : {T::Boat, T::Crew, T::Costume, T::Survival, T::SeasonPass}) c.named(key, 1, "starting row");
    for (int id = 1; id <= static_cast<int>(eCommon::EncourageVisits); ++id) {
        auto common = static_cast<eCommon>(id);
        // contentRules skips a constant without a row on the understanding that this loop has
        // reported it.
        bool declaredOnly = common == eCommon::AquariumGoldNotifyTime || common == eCommon::FBLoginBonusPackageId ||
                            common == eCommon::PVPInvitationRewardIconName;
        if (!declaredOnly) c.named(T::Common, id, "eCommon");
    }
    const auto& common = c.table<CommonTable>(T::Common);
    // These constants hold the id of a row in another table, so the value is read as a number and
    // looked up there. A value of 0 passes as unset.
    auto commonRef = [&](eCommon id, eTable target) {
        if (const CommonRow* row = common.existRow(static_cast<int>(id)) ? common.getRow(static_cast<int>(id)) : nullptr)
            c.ref(T::Common, row->id, "value", row->intValue(), target);
    };
    commonRef(eCommon::FirstPVPTicketItemId, T::Item);
    commonRef(eCommon::PVPInvitationRewardIconId, T::UserIcon);
    commonRef(eCommon::DefaultUserIconId, T::UserIcon);
    commonRef(eCommon::DefaultUserFrameId, T::UserFrame);

    // The lambda takes the table class as an explicit template argument, which is why eachTable
    // calls it through operator().
    eachTable([&]<class TTable>(eTable key) { enumMembers<TTable>(c, key); });
    contentRules(c);
    return c.take();
}

// Runs all the checks on the loaded rows first and stops there if no reader is given. A second
// Checker then collects the source problems, apart from those already returned.
std::vector<TableValidator::Problem> TableValidator::validate(const GameTableManager& tables, const SourceReader& source) {
    std::vector<Problem> problems = validate(tables);
    if (!source) return problems;
    Checker c(tables);
    eachTable([&]<class TTable>(eTable key) { sourceMembers<TTable>(c, key, source); });
    std::vector<Problem> members = c.take();
    // Put in front because a missing member is loaded as its default and can set off problems in
    // the later checks; this way the cause is listed before its effects.
    problems.insert(problems.begin(), members.begin(), members.end());
    return problems;
}
