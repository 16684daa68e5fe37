/*
 * Names the sea floor's physics layer and lists the rig's template paths, 13 in all: the rig and
 * hook, five boats and six costumes.
 */
#include "Content/Templates/Player/PlayerTemplates.h"

#include <cstdio>

#include "Engine/Physics/LayerMask.h"
#include "Scripts/Fishing/Player.h"

void registerFishingLayers() { Engine::LayerMask::setLayerName(kGroundObjectLayer, "3DGroundObject"); }

const std::vector<std::string>& playerTemplatePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out{Player::kResPath, Player::kHookResPath};
        // The longest result, such as "Costume/Costume_0001", takes 20 characters plus the
        // terminator.
        char buf[32];
        for (int id = 1; id <= 5; ++id) {
            std::snprintf(buf, sizeof buf, "Boat/Boat_%04d", id);
            out.emplace_back(buf);
        }
        for (int id = 1; id <= 6; ++id) {
            std::snprintf(buf, sizeof buf, "Costume/Costume_%04d", id);
            out.emplace_back(buf);
        }
        return out;
    }();
    return paths;
}
