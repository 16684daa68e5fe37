#pragma once
// Raises ChangeTo with a colour given as an HTML colour text.
#include <string_view>

#include "Engine/Core/Component.h"

namespace Corvex::Events::Example {

class ColorEventDispatch : public Engine::Component {
public:
    void ChangeColor(std::string_view htmlColor);
};

}  // namespace Corvex::Events::Example
