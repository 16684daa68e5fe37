/*
 * Searches an aquarium's default slot ids one by one and joins a resource's folder and file name.
 */
#include "Scripts/Table/CollectionTables.h"

#include <algorithm>

#include "Engine/Core/Paths.h"

bool AquariumRow::containDefaultSlotId(int tableId) const {
    return std::find(defaultSlotIds.begin(), defaultSlotIds.end(), tableId) != defaultSlotIds.end();
}

std::string ResourceRow::fullPath() const { return Engine::Paths::combine(path, fileName); }
