/*
 * Registers the three group markers as template types under their class names; the summon group
 * also binds m_summonTableId so that a template can fill it.
 */
#include "Scripts/Map/FishingFieldGroups.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<FishingFieldNormalGroup> kNormalGroupFields("FishingFieldNormalGroup");
const Engine::TemplateFields<FishingFieldChestGroup> kChestGroupFields("FishingFieldChestGroup");
const Engine::TemplateFields<FishingFieldSummonGroup> kSummonGroupFields =
    Engine::TemplateFields<FishingFieldSummonGroup>("FishingFieldSummonGroup")
        .field("m_summonTableId", &FishingFieldSummonGroup::m_summonTableId);
}  // namespace
