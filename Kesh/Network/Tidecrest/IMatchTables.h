#pragma once
// The game tables the match checks the other player's ids against. The game installs its tables
// (ServiceSlot<IMatchTables>); while none is installed every id reads as unknown and is dropped.
namespace Kesh::Network::Tidecrest {

// The tables an id from the other player may name.
enum class eMatchTable : int {
    UserIcon,
    UserFrame,
    Crew,
    Costume,
    Boat,
    Rod,
    Reel,
    FishLine,
    UserGrade,
    OptionItem,
    Fish,
    Emoticon,
};

class IMatchTables {
public:
    virtual ~IMatchTables() = default;
    // Whether the table holds a row with this id.
    virtual bool existRow(eMatchTable table, int id) const = 0;
};

}  // namespace Kesh::Network::Tidecrest
