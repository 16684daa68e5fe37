#pragma once
// Every sprite and sound the game names: sprite names from the data tables' sprite and icon fields, the
// sprites the game's code names, those the templates set (Templates/ beside the data folder), the UI kit and
// world pieces; sound clips from the Resource table's Sound rows.
// Fish sprites carry the look of their Fish row.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Tools/Art/ArtPainter.h"

struct NamedSprite {
    std::string name;
    std::string where;  // "FishTable row 3 spriteName", "code", "kit"
};

class ArtCatalog {
public:
    // Sprite names in first-seen order, each once; table files that do not read add to `problems`.
    static std::vector<NamedSprite> spriteNames(const std::filesystem::path& source, std::vector<std::string>& problems);
    // Fish sprite name to its row's look.
    static std::map<std::string, FishLook> fishLooks(const std::filesystem::path& source);
    // Resource paths of the sound clips ("Sound/Se/Se_Button1"), each once, sorted.
    static std::vector<std::string> soundPaths(const std::filesystem::path& source, std::vector<std::string>& problems);
};
