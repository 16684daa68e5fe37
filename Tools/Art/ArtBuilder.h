#pragma once
// Writes the generated art into a resource folder: one atlas per group (Atlas/<Name>.png with its rects in
// Atlas/<Name>.json, listed in Atlas/index.json) and one WAV per sound clip. Shelf-packed in name order, so
// the same tables give the same bytes.
#include <filesystem>
#include <string>
#include <vector>

struct ArtReport {
    int sprites = 0;
    int atlases = 0;
    int sounds = 0;
    std::vector<std::string> missing;   // named sprites no painter draws
    std::vector<std::string> problems;  // files that did not read or write
};

class ArtBuilder {
public:
    static ArtReport build(const std::filesystem::path& source, const std::filesystem::path& out);
};
