#pragma once
// A font resource found under "Font/": its name and the file that holds it.
#include <string>

struct FontAsset {
    std::string name;
    std::string file;
};
