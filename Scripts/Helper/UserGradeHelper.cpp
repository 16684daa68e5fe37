#include "Scripts/Helper/UserGradeHelper.h"

#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/UserModuleSupport.h"

int UserGradeHelper::getGradeIdByWin(int wins) {
    const auto* table = UserModuleSupport::table<UserGradeTable>(eTable::UserGrade);
    if (!table || table->rowCount() == 0) return 0;
    for (const auto& row : *table)
        if (row.minWin <= wins && wins <= row.maxWin) return row.id;
    return table->rows().back().id;
}
