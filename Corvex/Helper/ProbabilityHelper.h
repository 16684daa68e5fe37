#pragma once
// Chance tests and the weighted id picker, on the engine's shared generator.
#include <vector>

namespace Corvex {

class ProbabilityHelper {
public:
    // True when p is at least a draw in [0, 1].
    static bool isIn(float p);

    class Selector {
    public:
        struct Data {
            int id = 0;
            float probability = 0.0f;
        };

        void add(int id, float probability);
        void clear();
        float getTotalProbability() const;
        // An id drawn by weight (the list is shuffled first and stays so); all weights 0 picks uniformly;
        // an empty picker answers 0.
        int selectId();

        const std::vector<Data>& datas() const { return m_datas; }

    private:
        std::vector<Data> m_datas;
    };
};

}  // namespace Corvex
