#pragma once
// The boat rig's templates: the rig ("Player/Player"), its hook ("Player/PlayerHook"), the boat models
// ("Boat/Boat_0001".."0005") and the costume models with their skeletons ("Costume/Costume_0001".."0006").
// Also names the sea floor's physics layer.
#include <memory>

namespace Engine {
class SkeletonData;
}

inline constexpr int kGroundObjectLayer = 8;  // "3DGroundObject"

void registerPlayerTemplates();

// The crew skeleton every costume shares: bones root > body > arm > rodTip, and the clips "idle" (1.5 s),
// "casting" (0.8 s, its "casting" event at 0.35 s), "hook" (0.4 s) and "reeling" (0.6 s).
std::shared_ptr<const Engine::SkeletonData> crewSkeletonData(int costumeId);
