/*
 * Returns a disposed object to the shared GamePoolManager through push().
 */
#include "Scripts/Pool/GameBasePool.h"

#include "Scripts/Pool/GamePoolManager.h"

void GameBasePool::pushPool() { GamePoolManager::instance()->push(this); }
