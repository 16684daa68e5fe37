#pragma once
// Results of showing an advert.
namespace Corvex {

enum class eAdsShowResult : int {
    Show = 0,
    Exhausted = 1,
    InternetNotRechable = 2,
    InvalidPackage = 3,
};

enum class eAdsPlayResult : int {
    None = 0,
    Done = 1,
    Fail = 2,
    Stop = 3,
};

}  // namespace Corvex
