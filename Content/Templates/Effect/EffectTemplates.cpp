/*
 * Turns the effect pool names into template paths by putting "Effect/" in front. A pool left out
 * of the list gets no path here, and so no entry from gamePools either.
 */
#include "Content/Templates/Effect/EffectTemplates.h"

#include <string_view>

#include "Scripts/Constant/StringKeys.h"

namespace {
std::string pathOf(std::string_view poolName) { return "Effect/" + std::string(poolName); }
}  // namespace

const std::vector<std::string>& effectTemplatePaths() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (std::string_view pool :
             {ePool::WaterSplashEffect, ePool::ChestGetEffect, ePool::ExclamationEffect, ePool::QuestionEffect,
              ePool::DisappearEffect, ePool::FeedEffect, ePool::EntertainEffect, ePool::CreatureGrowthDoneEffect,
              ePool::TapEffect, ePool::GoldCollectEffect, ePool::UIFishInfoEffect, ePool::UIFishMarkerEffect})
            out.push_back(pathOf(pool));
        return out;
    }();
    return paths;
}
