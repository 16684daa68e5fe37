/*
 * Answers whether an id exists in one of the tables the match knows. existRow checks the table
 * value, translates it with tableOf and asks the game's table manager. A bad value or a standard
 * exception ends in an error line and false.
 */
#include "Scripts/Table/MatchTables.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/eTable.h"

using Kesh::Network::Tidecrest::eMatchTable;

namespace {

// Reached only through existRow, after its range check. A value inside that range but without a
// case here would be looked up in Fish, so a new enumerator needs its own case.
eTable tableOf(eMatchTable table) {
    switch (table) {
        case eMatchTable::UserIcon: return eTable::UserIcon;
        case eMatchTable::UserFrame: return eTable::UserFrame;
        case eMatchTable::Crew: return eTable::Crew;
        case eMatchTable::Costume: return eTable::Costume;
        case eMatchTable::Boat: return eTable::Boat;
        case eMatchTable::Rod: return eTable::Rod;
        case eMatchTable::Reel: return eTable::Reel;
        case eMatchTable::FishLine: return eTable::FishLine;
        case eMatchTable::UserGrade: return eTable::UserGrade;
        case eMatchTable::OptionItem: return eTable::OptionItem;
        case eMatchTable::Fish: return eTable::Fish;
        case eMatchTable::Emoticon: return eTable::Emoticon;
    }
    return eTable::Fish;
}

}  // namespace

bool MatchTables::existRow(eMatchTable table, int id) const {
    const int key = static_cast<int>(table);
    // Relies on UserIcon being the lowest and Emoticon the highest enumerator; one added beyond
    // them is refused until these bounds change.
    if (key < static_cast<int>(eMatchTable::UserIcon) || key > static_cast<int>(eMatchTable::Emoticon)) {
        Corvex::Console::error("match: unknown table {0} to check an id against", key);
        return false;
    }
    try {
        return GameTableManager::instance().existRow(tableOf(table), id);
    } catch (const std::exception& e) {
        Corvex::Console::error("match: cannot check an id from the other player ({0})", e.what());
        return false;
    }
}
