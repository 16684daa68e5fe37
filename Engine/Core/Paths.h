#pragma once
// Where the game reads its shipped resources and keeps the player's data.
#include <string>

namespace Engine {

class Paths {
public:
    // Persistent data folder: set explicitly (--data-dir), else $TIDECREST_HOME, else
    // $XDG_DATA_HOME/tidecrest, else $HOME/.local/share/tidecrest. Created on first use.
    static std::string dataDir();
    static void setDataDir(const std::string& dir);

    // Read-only resource folder: set explicitly, else $TIDECREST_RESOURCES, else "Resources" beside the
    // running executable.
    static std::string resourceDir();
    static void setResourceDir(const std::string& dir);

    // Joins two path pieces with exactly one separator.
    static std::string combine(const std::string& a, const std::string& b);

    // Folder of the running executable.
    static std::string executableDir();
};

}  // namespace Engine
