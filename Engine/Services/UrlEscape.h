#pragma once
// Form-style escaping of text for addresses: UTF-8 bytes, letters, digits and "-_.~" kept, a blank as "+",
// everything else as %XX.
#include <string>
#include <string_view>

namespace Engine {

std::string escapeUrl(std::string_view text);

}  // namespace Engine
