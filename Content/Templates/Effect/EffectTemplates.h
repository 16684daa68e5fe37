#pragma once
// The fishing effects' templates, one per pool name under "Effect/" ("Effect/WaterSplashEffect", ...).
#include <string>
#include <vector>

void registerEffectTemplates();
// The template path of each pooled effect, for the pool list.
const std::vector<std::string>& effectTemplatePaths();
