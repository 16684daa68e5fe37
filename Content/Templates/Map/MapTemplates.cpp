/*
 * Expands printf-style patterns over inclusive id ranges into one path list, made on the first
 * call and kept for the run.
 */
#include "Content/Templates/Map/MapTemplates.h"

#include <cstdio>

namespace {
// The format must hold exactly one int conversion. Ids are padded to four digits, so 7 becomes
// "0007"; a result beyond 63 characters would be cut.
void add(std::vector<std::string>& out, const char* format, int first, int last) {
    char buf[64];
    for (int id = first; id <= last; ++id) {
        std::snprintf(buf, sizeof buf, format, id);
        out.emplace_back(buf);
    }
}
}  // namespace

const std::vector<std::string>& mapTemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        add(out, "Fish/Fish_%04d", 1, 42);
        add(out, "Chest/Chest_%04d", 1, 2);
        add(out, "Map/FishMap/FishMap_%04d", 1, 3);
        add(out, "Map/FishMap/FishMap_Event_%04d", 1, 7);
        add(out, "Map/FishMap/FishMap_PVP_%04d", 1, 2);
        add(out, "Map/BgMap/BgMap_%04d", 1, 3);
        add(out, "Map/BgMap/BgMap_Event_%04d", 1, 7);
        add(out, "Map/BgMap/BgMap_PVP_%04d", 1, 2);
        return out;
    }();
    return paths;
}
