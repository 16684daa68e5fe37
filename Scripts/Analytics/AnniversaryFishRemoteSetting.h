#pragma once
// The JSON object the seasonal remote keys hold: while `activate` is false the fish of `fishIds` are kept
// out of the fishing fields.
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonFields.h"

class AnniversaryFishRemoteSetting {
public:
    bool activate = false;
    std::vector<int> fishIds;

    // None (with an error line) when the text is not such an object.
    static std::optional<AnniversaryFishRemoteSetting> parse(std::string_view text);
    // Whether this setting keeps the fish out.
    bool removes(int fishId) const;

    TIDECREST_JSON_FIELDS(AnniversaryFishRemoteSetting, activate, fishIds)
};
