#pragma once
// The fishing maps' templates are files (written by Map/generate.py from the tables): the fish models
// ("Fish/Fish_0001".."0042"), the floating chests ("Chest/Chest_0001", "0002"), and for every map row its
// field ("Map/FishMap/...") and background ("Map/BgMap/..."). A field places fish and chests by template.
#include <string>
#include <vector>

// Fish and chests first: the fields place them.
const std::vector<std::string>& mapTemplatePaths();
