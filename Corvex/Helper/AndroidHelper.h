#pragma once
// The Android API level and the pictures of the device's media store.
#include <string>
#include <string_view>
#include <vector>

namespace Corvex {

class AndroidHelper {
public:
    // The number after the first "-" of the operating-system text ("... API-29 ..."), 0 when unknown.
    static int getApiLevel();
    static int parseApiLevel(std::string_view operatingSystem);
    static bool isOreoOver() { return getApiLevel() > 25; }
    // "file:///" addresses of .png/.jpg/.jpeg pictures, external store first; limit <= 0 means all.
    static std::vector<std::string> getAllGalleryImagePaths(int limit);
};

}  // namespace Corvex
