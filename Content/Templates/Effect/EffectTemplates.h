#pragma once
// The fishing effects' templates are files, one per pool name under "Effect/" ("Effect/WaterSplashEffect.json",
// ...). This names their paths, for the pool list.
#include <string>
#include <vector>

const std::vector<std::string>& effectTemplatePaths();
