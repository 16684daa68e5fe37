/*
 * An empty list creates no pools, so setGamePools() must come first.
 */
#include "Scripts/Pool/GamePoolManager.h"

void GamePoolManager::initialize() {
    for (const Pool& pool : m_gamePools) createPool(pool.resPath, pool.initCount, pool.maxCount, pool.isUi, false);
}
