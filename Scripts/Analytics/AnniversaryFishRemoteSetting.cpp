/*
 * Reads a seasonal fish setting from JSON text and answers whether it holds a given fish back.
 */
#include "Scripts/Analytics/AnniversaryFishRemoteSetting.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Codec/Json.h"

std::optional<AnniversaryFishRemoteSetting> AnniversaryFishRemoteSetting::parse(std::string_view text) {
    AnniversaryFishRemoteSetting setting;
    if (auto read = Engine::Json::readLenient(text, setting); !read) {
        Corvex::Console::error("Seasonal fish setting is not valid: {0}", read.error);
        return std::nullopt;
    }
    return setting;
}

bool AnniversaryFishRemoteSetting::removes(int fishId) const {
    // Being inactive is not enough: with an empty fishIds, as in a default-built setting, no fish
    // is removed.
    return !activate && std::find(fishIds.begin(), fishIds.end(), fishId) != fishIds.end();
}
