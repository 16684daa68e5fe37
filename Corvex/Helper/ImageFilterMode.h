#pragma once
// How a picture is resampled to another size.
namespace Corvex {
enum class ImageFilterMode : int { Nearest = 0, Biliner = 1, Average = 2 };
}  // namespace Corvex
