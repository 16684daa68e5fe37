#pragma once
// Files in the persistent data folder. Names are relative to Paths::dataDir() (an absolute path is used
// as it is); a relative name that climbs out of the folder ("..") is refused with an error line.
// Writes replace the file atomically: a reader sees the old or the new content, never a mix, even if the
// process dies while writing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/Bytes.h"

namespace Engine {

class DataFiles {
public:
    // The full path of a name in the data folder; "" when the name is refused.
    static std::string pathOf(std::string_view name);
    static std::string combine(const std::string& a, const std::string& b);

    static bool writeText(std::string_view name, std::string_view text);
    static bool writeBytes(std::string_view name, ByteView bytes);
    // None (with an error line) when the file is missing or unreadable.
    static std::optional<std::string> readText(std::string_view name);
    static std::optional<Bytes> readBytes(std::string_view name);
    static bool exists(std::string_view name);
    static bool remove(std::string_view name);
    // Names of the regular files in `folder` (a name in the data folder; "" for the folder itself) whose
    // name ends in `extension` (".png"; "" for all), sorted.
    static std::vector<std::string> list(std::string_view extension, std::string_view folder = {});
};

}  // namespace Engine
