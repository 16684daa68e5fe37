#pragma once
// Settings of the store version check ("Settings/VersionCheckSettings"); a missing file or member keeps the
// default.
#include <string>

namespace Corvex {

struct VersionCheckSettings {
    // The store's app-details page up to and including the query key "id=".
    std::string m_storePageUrl = "https://play.google.com/store/apps/details?id=";

    static VersionCheckSettings load();
};

}  // namespace Corvex
