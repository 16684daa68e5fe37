#pragma once
// validate's art check: every sprite the data and the game name has a picture `art` draws.
#include <filesystem>
#include <string>
#include <vector>

class ArtCheck {
public:
    static std::vector<std::string> missingPictures(const std::filesystem::path& source);
};
