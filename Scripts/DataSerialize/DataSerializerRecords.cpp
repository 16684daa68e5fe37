// The JSON bodies of DataSerializerDataOf, instantiated here for every stored record's holder. A new holder
// is added to the list below (a missing one fails to link).
#include "Scripts/DataSerialize/DataSerializerData.h"

#include "Engine/Codec/Json.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/DataSerialize/Data/UserCouponData.h"
#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/Data/UserDailyReserveData.h"
#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"

// The held pointer is typed as the common base, so it is cast back to this holder's own record
// kind before writing. The kind is looked up inside the body because Self is still incomplete
// while its base class is being set up.
template <class Self>
std::string DataSerializerDataOf<Self>::toJson() const {
    using D = typename Self::Data;
    // The cast gives null both for an empty holder and for a held record of some other kind.
    // Either way the text becomes null, so a record of the wrong kind is never written with this
    // kind's fields.
    const auto* data = dynamic_cast<const D*>(m_data.get());
    return data ? Engine::Json::write(*data) : std::string("null");
}

// Builds the new record apart from the held one and hands it back through `out`; m_data is not
// touched, so the caller decides whether to put the result in the holder. A failure at any step
// returns the reader's own result.
template <class Self>
Engine::Json::ReadResult DataSerializerDataOf<Self>::parse(std::string_view json,
                                                           std::shared_ptr<Corvex::SerializeData>& out) const {
    using D = typename Self::Data;
    Engine::Json::Value value;
    // Malformed text ends here, before `out` is touched, so the caller keeps what it had.
    if (auto parsed = Engine::Json::parse(json, value); !parsed) return parsed;
    // This is the counterpart of toJson on an empty holder: it writes null, and reading null back
    // clears `out` and counts as success, not as an error.
    if (value.is_null()) {
        out.reset();
        return {};
    }
    // Valid JSON of another shape, such as [1,2] or 5, passes the two checks above but has no
    // named fields to read, so it is refused with its own message.
    if (!value.is_object()) return {false, "a record must be a JSON object"};
    // The fields are read into a fresh record, so if one fails halfway the partly filled record is
    // dropped and `out` still points to the old one.
    auto data = std::make_shared<D>();
    if (auto read = Engine::Json::fromValue(value, *data); !read) return read;
    out = std::move(data);
    return {};
}

// These lines must stay below the two bodies above, since each instantiates both members from the
// definitions seen so far. Each also needs the full definition of its record, hence one include
// per holder.
template class DataSerializerDataOf<UserAquariumData>;
template class DataSerializerDataOf<UserBoatData>;
template class DataSerializerDataOf<UserBossQuestData>;
template class DataSerializerDataOf<UserBuffData>;
template class DataSerializerDataOf<UserCarryData>;
template class DataSerializerDataOf<UserCatalogData>;
template class DataSerializerDataOf<UserChestData>;
template class DataSerializerDataOf<UserContinuousLoginBaitData>;
template class DataSerializerDataOf<UserCostumeData>;
template class DataSerializerDataOf<UserCouponData>;
template class DataSerializerDataOf<UserCouponV2Data>;
template class DataSerializerDataOf<UserCrewData>;
template class DataSerializerDataOf<UserCurrencyData>;
template class DataSerializerDataOf<UserDailyReserveData>;
template class DataSerializerDataOf<UserEventMapData>;
template class DataSerializerDataOf<UserFishLineData>;
template class DataSerializerDataOf<UserFriendSummonData>;
template class DataSerializerDataOf<UserHatcheryData>;
template class DataSerializerDataOf<UserInfoData>;
template class DataSerializerDataOf<UserInfoV2Data>;
template class DataSerializerDataOf<UserMapData>;
template class DataSerializerDataOf<UserMapQuestData>;
template class DataSerializerDataOf<UserOptionItemData>;
template class DataSerializerDataOf<UserPVPSettingsData>;
template class DataSerializerDataOf<UserProfileData>;
template class DataSerializerDataOf<UserQuestData>;
template class DataSerializerDataOf<UserReelData>;
template class DataSerializerDataOf<UserRodData>;
template class DataSerializerDataOf<UserSeasonPassData>;
template class DataSerializerDataOf<UserShopFreeGoldData>;
template class DataSerializerDataOf<UserStatusData>;
template class DataSerializerDataOf<UserSummonData>;
template class DataSerializerDataOf<UserSurvivalData>;
template class DataSerializerDataOf<UserTicketData>;
template class DataSerializerDataOf<UserTutorialData>;
template class DataSerializerDataOf<UserUpdateRewardData>;
