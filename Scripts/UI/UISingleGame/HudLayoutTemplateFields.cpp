// The row and column layout components as the HUD templates name them.
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/LayoutGroup.h"

namespace {
// One table definition serves both group types: the setters are taken as members of G, so an entry
// added here reaches the horizontal and the vertical group alike.
template <class G>
Engine::TemplateFields<G> layoutFields(const char* name) {
    return Engine::TemplateFields<G>(name)
        .template base<Engine::LayoutGroup>()
        .field("spacing", &G::setSpacing)
        .field("childAlignment", &G::setChildAlignment)
        .field("childControlWidth", &G::setChildControlWidth)
        .field("childControlHeight", &G::setChildControlHeight)
        .field("childForceExpandWidth", &G::setChildForceExpandWidth)
        .field("childForceExpandHeight", &G::setChildForceExpandHeight)
        .field("reverseArrangement", &G::setReverseArrangement);
}
// Namespace-scope constants, so both tables are built during static initialization, each under the
// type name passed in.
const auto kHorizontal = layoutFields<Engine::HorizontalLayoutGroup>("HorizontalLayoutGroup");
const auto kVertical = layoutFields<Engine::VerticalLayoutGroup>("VerticalLayoutGroup");
}  // namespace
