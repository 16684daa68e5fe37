/*
 * Keeps one replaceable callback per screen and forwards chest events to it, doing nothing while
 * none is installed.
 */
#include "Scripts/Fishing/ChestHooks.h"

namespace {
ChestHooks::RunTutorial& tutorial() {
    // A function-local static is built on first use, so install works even during static
    // initialization elsewhere.
    static ChestHooks::RunTutorial f;
    return f;
}
ChestHooks::AddChestRowItem& chestRow() {
    static ChestHooks::AddChestRowItem f;
    return f;
}
}  // namespace

void ChestHooks::install(RunTutorial runTutorial) { tutorial() = std::move(runTutorial); }
void ChestHooks::install(AddChestRowItem addChestRowItem) { chestRow() = std::move(addChestRowItem); }

void ChestHooks::runTutorial(eTutorial step) {
    if (tutorial()) tutorial()(step);
}

bool ChestHooks::addChestRowItem(int chestUid, int chestId, Engine::Vector3 from) {
    // False also when no callback is installed.
    return chestRow() ? chestRow()(chestUid, chestId, from) : false;
}
