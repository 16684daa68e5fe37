/*
 * Maps layer numbers to names through one table of 32 shared by the whole program, and builds bit
 * masks from names.
 */
#include "Engine/Physics/LayerMask.h"

#include <array>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// Built on first use, so code that runs during static initialisation can already ask for names.
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}

}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i) {
        if (names()[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names()[static_cast<size_t>(layer)];
}

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::error("LayerMask.setLayerName: " + std::to_string(layer) + " is not a layer (0..31)");
        return;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view n : layerNames) {
        int layer = nameToLayer(n);
        // "Default" and "Water" give 1 | 16 = 17. The shift is unsigned so that layer 31 can use
        // the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::resetNames() {
    for (int i = 0; i < 32; ++i) names()[static_cast<size_t>(i)].clear();
    names()[0] = "Default";
    names()[1] = "TransparentFX";
    names()[2] = "Ignore Raycast";
    names()[4] = "Water";
    names()[5] = "UI";
}

}  // namespace Engine
