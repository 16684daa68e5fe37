#pragma once
// Draws one named sprite with cairo: fish from their table rows (shape by size class, colours and pattern per
// fish), boats, crews, costumes, chests, items and icons, the UI kit (panels and buttons with rounded corners
// and shadows) and the world pieces (sea, sky and the day cycle). Same name and look, same pixels.
// Each family of sprites keeps one table in Tools/Art/Sprites/ (atlas, size, painter and the names always made,
// by name or by how names start); a name takes its own row, else the row of the longest start it has.
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

struct FishLook {
    int id = 0;
    int sizeType = 1;  // 1 small .. 5 huge
    int fishType = 1;  // 2: the deep-water kind
};

struct SpriteOrder {
    std::string name;
    std::string atlas;  // Fish, Icons, UI or World
    int width = 0;
    int height = 0;
    FishLook fish;      // for fish_ sprites
};

class ArtPainter {
public:
    // The order for a sprite name (atlas and size), or false when no painter draws such a name.
    static bool orderFor(const std::string& name, SpriteOrder& order);
    // Draws the sprite into the context, whose origin is the sprite's top-left corner.
    static void paint(cairo_t* cr, const SpriteOrder& order);
    // The names of the UI kit and world pieces the game's screens draw with (always generated).
    static std::vector<std::string> kitNames();
};
