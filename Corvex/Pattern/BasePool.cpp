/*
 * Records an instance's pool name and id, and turns disposal into a pushPool call.
 */
#include "Corvex/Pattern/BasePool.h"

#include <utility>

namespace Corvex {

void BasePool::initializePool(int uuid, std::string poolName) {
    m_poolUuid = uuid;
    m_poolName = std::move(poolName);
}

void BasePool::Dispose(bool disposing) {
    if (disposing) pushPool();
}

}  // namespace Corvex
