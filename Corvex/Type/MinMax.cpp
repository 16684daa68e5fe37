/*
 * Each call takes a fresh draw, so two reads may differ.
 */
#include "Corvex/Type/MinMax.h"

#include "Engine/Core/Random.h"

namespace Corvex {

float MinMax::value() const { return Engine::Random::range(min, max); }

}  // namespace Corvex
