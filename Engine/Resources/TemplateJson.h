#pragma once
// A template file's value as the template readers see it. Only the loader and the readers in TemplateType.cpp
// include this; the files declaring fields know TemplateJson by name alone and keep clear of the JSON library.
#include <nlohmann/json.hpp>

#include "Engine/Resources/TemplateType.h"

namespace Engine {

struct TemplateJson {
    const nlohmann::json& value;
};

}  // namespace Engine
