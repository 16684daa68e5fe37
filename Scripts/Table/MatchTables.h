#pragma once
// The game's tables as the match sees them: answers from GameTableManager::instance(). GameTableManager
// installs one for the whole run, so the match checks the other player's ids without reaching into the game.
#include "Kesh/Network/Tidecrest/IMatchTables.h"

class MatchTables : public Kesh::Network::Tidecrest::IMatchTables {
public:
    bool existRow(Kesh::Network::Tidecrest::eMatchTable table, int id) const override;
};
