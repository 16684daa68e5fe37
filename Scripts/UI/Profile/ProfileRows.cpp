/*
 * Turns an id into a table row for the profile widgets. Each exported function binds one table
 * type, its key and a display name to the shared lookup, which reports a miss under the name of
 * the asking widget and returns null.
 */
#include "Scripts/UI/Profile/ProfileRows.h"

#include "Corvex/Debug/Console.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
template <class Table>
const typename Table::Row* find(eTable key, int id, std::string_view table, std::string_view who) {
    const auto* rows = UserModuleSupport::table<Table>(key);
    // A table that cannot be had and an id without a row end alike, so callers have one null to
    // test.
    if (rows && rows->existRow(id)) return rows->getRow(id);
    Corvex::Console::error("{0}: {1} id {2} has no row, ignored", who, table, id);
    return nullptr;
}
}  // namespace

namespace ProfileRows {

const UserIconRow* icon(int id, std::string_view who) { return find<UserIconTable>(eTable::UserIcon, id, "UserIcon", who); }
const UserFrameRow* frame(int id, std::string_view who) {
    return find<UserFrameTable>(eTable::UserFrame, id, "UserFrame", who);
}
const UserGradeRow* grade(int id, std::string_view who) {
    return find<UserGradeTable>(eTable::UserGrade, id, "UserGrade", who);
}
const EmoticonRow* emoticon(int id, std::string_view who) {
    return find<EmoticonTable>(eTable::Emoticon, id, "Emoticon", who);
}

}  // namespace ProfileRows
