/*
 * Ties the name m_size to the DisplayDummy member in a template field table.
 */
#include "Scripts/Sensor/DisplayDummy.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<DisplayDummy> kTemplateFields =
    Engine::TemplateFields<DisplayDummy>("DisplayDummy").field("m_size", &DisplayDummy::m_size);
}  // namespace
