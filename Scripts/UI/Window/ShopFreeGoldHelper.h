#pragma once
// Free gold for a watched ad, as the shop's free-gold row and the not-enough-gold window both pay it: one
// cool-down work per ad placement (AdsShop, adsSystemId), so the two places lock and count down together.
class RewardRow;
class ScheduleWork;

namespace ShopFreeGoldHelper {

inline constexpr int kTextAcquired = 2113;
inline constexpr int kTextGold = 2005;
inline constexpr float kGoldToastDelay = 1.0f;

// The running cool-down of the placement; none when its free gold can be taken.
ScheduleWork* coolDownWork(int adsSystemId);
// The gold a watched ad pays: minCount when the range is one value (or turned round), else one drawn from
// minCount up to maxCount - 1.
int drawGold(const RewardRow& reward);
// Pays a watched ad of the placement: the gold, the placement's cool-down (stored at once) when it has one,
// the gold toast and, for the shop's free gold, the analytics event. Gives the gold paid; 0 (after an error
// line) when the reward is not gold.
int grant(int adsSystemId, const RewardRow& reward);

}  // namespace ShopFreeGoldHelper
