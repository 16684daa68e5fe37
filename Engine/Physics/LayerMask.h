#pragma once
// Layer names and masks. Layers 0..31; the game names its own (for example the sea floor's) at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    // -1 for a name no layer has.
    static int nameToLayer(std::string_view name);
    // Empty for a layer without a name or out of range.
    static std::string layerToName(int layer);
    static void setLayerName(int layer, std::string name);
    // The bits of the named layers; unknown names add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    // Names back to the built-in ones (tests).
    static void resetNames();
};

}  // namespace Engine
