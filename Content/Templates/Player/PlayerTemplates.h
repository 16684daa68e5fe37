#pragma once
// The boat rig's templates are files: the rig ("Player/Player"), its hook ("Player/PlayerHook"), the boat
// models ("Boat/Boat_0001".."0005") and the costume models with their skeletons ("Costume/Costume_0001"..
// "0006"). This names their paths and the sea floor's physics layer.
#include <string>
#include <vector>

inline constexpr int kGroundObjectLayer = 8;  // "3DGroundObject"

// Names the physics layers the fishing scenes use; the game calls it at start-up.
void registerFishingLayers();

const std::vector<std::string>& playerTemplatePaths();
