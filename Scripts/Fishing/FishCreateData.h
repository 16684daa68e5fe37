#pragma once
// How a fish is brought to life: on a field (with the controller it reacts to), in the aquarium, or inert
// on an opponent's hook.
#include <optional>

#include "Engine/Math/Vector3.h"

class FieldMap;
namespace Engine {
class Component;
}

enum class eFishCreateType : int { None = 0, Fishing = 1, Aquarium = 2 };

struct FishCreateData {
    FieldMap* fieldMap = nullptr;
    // A scene component implementing FishTarget; none for aquarium and display fish.
    Engine::Component* target = nullptr;
    eFishCreateType createType = eFishCreateType::None;
    int slotUID = 0;
    std::optional<Engine::Vector3> aquariumPos;
    int aquariumOrder = 0;
};
