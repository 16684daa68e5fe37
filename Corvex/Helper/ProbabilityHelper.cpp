/*
 * Weighted picks walk a running sum over the shuffled entries until it reaches one random draw.
 */
#include "Corvex/Helper/ProbabilityHelper.h"

#include "Corvex/Helper/SystemHelperRandom.h"
#include "Engine/Core/Random.h"

namespace Corvex {

bool ProbabilityHelper::isIn(float p) { return p >= Engine::Random::value(); }

void ProbabilityHelper::Selector::add(int id, float probability) { m_datas.push_back({id, probability}); }

void ProbabilityHelper::Selector::clear() { m_datas.clear(); }

float ProbabilityHelper::Selector::getTotalProbability() const {
    float total = 0.0f;
    for (const auto& d : m_datas) total += d.probability;
    return total;
}

int ProbabilityHelper::Selector::selectId() {
    float total = getTotalProbability();
    float r = Engine::Random::range(0.0f, total);
    SystemHelperRandom::shuffle(m_datas);
    // Starts below 0 so that a draw of exactly 0 goes to the first entry. With weights 2 then 3, a
    // draw of 2.5 misses (-1, 2] and lands in (2, 5].
    float prev = -1.0f;
    float sum = 0.0f;
    for (const auto& d : m_datas) {
        sum += d.probability;
        if (r > prev && r <= sum) return d.id;
        prev = sum;
    }
    return 0;
}

}  // namespace Corvex
