#pragma once
// The list helpers of the system helper that draw from the engine's shared generator. SystemHelper derives
// from this, so they are called as SystemHelper::pickRand, ::shuffle and ::swap.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"

namespace Corvex {

class SystemHelperRandom {
public:
    // An element at an index drawn in [0, count). An empty list throws std::out_of_range.
    template <class List>
    static auto& pickRand(List& list) {
        int index = Engine::Random::range(0, static_cast<int>(list.size()));
        if (list.empty()) throw std::out_of_range("pickRand of an empty list");
        return list[static_cast<size_t>(index)];
    }

    // One exchange per index, each with an index drawn over the whole list.
    template <class List>
    static void shuffle(List& list) {
        int n = static_cast<int>(std::size(list));
        for (int i = 0; i < n; ++i) {
            int j = Engine::Random::range(0, n);
            swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    template <class T>
    static void swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }
};

}  // namespace Corvex
