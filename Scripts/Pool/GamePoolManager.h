#pragma once
// The game's object pools: one pool per record of the manager's pool list, created once at start-up by
// initialize(). Every actor and effect that comes and goes often is popped from here and handed back by
// disposing it (GameBasePool). Pool names are the file names of the records' template paths (ePool).
#include <string>
#include <vector>

#include "Corvex/Pattern/ObjectPool.h"
#include "Corvex/Pattern/ObjectPoolManager.h"

class GamePoolManager : public Corvex::ObjectPoolManager<GamePoolManager, Corvex::ObjectPool> {
public:
    struct Pool {
        std::string resPath;  // built-in template path
        int initCount = 0;    // instances made at creation
        int maxCount = -1;    // most instances the pool ever makes; -1: no limit
        bool isUi = false;    // UI objects keep their UI placement when handed back
    };

    using ObjectPoolManager::Dispose;

    // Creates every listed pool, in list order, loading each template at once.
    void initialize() override;

    const std::vector<Pool>& gamePools() const { return m_gamePools; }
    // The list is configuration of the manager's scene object (its template); a manager made on first use
    // starts with none.
    void setGamePools(std::vector<Pool> pools) { m_gamePools = std::move(pools); }

private:
    std::vector<Pool> m_gamePools;
};
