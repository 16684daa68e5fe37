/*
 * Backs the pop templates: resource turns a Resource id into a pool name and template path, and
 * ensure creates the pool when the manager lacks it. Failures come back as false, which the
 * templates turn into a null pointer.
 */
#include "Scripts/Fishing/FieldPools.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/CollectionTables.h"

bool FieldPools::ensure(const std::string& poolName, const std::string& resPath) {
    GamePoolManager* manager = GamePoolManager::instance();
    if (!manager) return false;
    if (manager->existPool(poolName)) return true;
    if (!manager->createPool(resPath, 0, -1, false, false)) return false;
    // createPool is given the path and not the name, so the name is looked up again before pop
    // relies on it.
    return manager->existPool(poolName);
}

bool FieldPools::resource(int resourceId, std::string& fileName, std::string& fullPath) {
    try {
        const auto* row = GameTableManager::instance().getRow<ResourceRow>(eTable::Resource, resourceId);
        if (!row) {
            Corvex::Console::error("FieldPools: no Resource row {0}", resourceId);
            return false;
        }
        fileName = row->fileName;
        fullPath = row->fullPath();
        return !fileName.empty();
    } catch (const std::exception& e) {
        Corvex::Console::error("FieldPools: Resource row {0}: {1}", resourceId, e.what());
        return false;
    }
}
