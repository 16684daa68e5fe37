#include "Scripts/Helper/UserGradeHelper.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/ProfileTables.h"

namespace {
// The grade table, or none (with an error line) when the tables are not loaded.
const UserGradeTable* gradeTable() {
    try {
        return GameTableManager::instance().getTable<UserGradeTable>(eTable::UserGrade);
    } catch (const std::exception& e) {
        Corvex::Console::exception(e);
        return nullptr;
    }
}
}  // namespace

int UserGradeHelper::getGradeIdByWin(int wins) {
    const auto* table = gradeTable();
    if (!table || table->rowCount() == 0) return 0;
    for (const auto& row : *table)
        if (row.minWin <= wins && wins <= row.maxWin) return row.id;
    return table->rows().back().id;
}
