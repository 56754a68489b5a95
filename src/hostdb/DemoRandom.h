#pragma once

#include <QtGlobal>
#include <iterator>
#include <random>
#include <utility>

namespace hostdb::demo {

// The generator's one source of chance. It reads std::mt19937 through its own
// arithmetic instead of the standard distributions, whose results differ
// between standard libraries, so that a seed gives the same data everywhere.
class Random {
public:
    explicit Random(quint32 seed) : engine_(seed) {}

    // A whole number in [0, n); 0 when n is 0.
    quint32 below(quint32 n) { return quint32((quint64(engine_()) * n) >> 32); }
    // A whole number in [low, high]; the range must fit in 32 bits.
    qint64 between(qint64 low, qint64 high) { return low + below(quint32(high - low + 1)); }
    // True `chance` times in a hundred.
    bool percent(int chance) { return int(below(100)) < chance; }

    template <typename Container>
    const auto& pick(const Container& items) {
        return items[below(quint32(std::size(items)))];
    }

    // An index into `weights`, each drawn in proportion to its weight.
    template <typename Container>
    int weighted(const Container& weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = int(below(quint32(total)));
        int index = 0;
        for (int w : weights) {
            if (roll < w) return index;
            roll -= w;
            ++index;
        }
        return index - 1;
    }

    template <typename Container>
    void shuffle(Container& items) {
        for (size_t i = std::size(items); i > 1; --i)
            std::swap(items[i - 1], items[below(quint32(i))]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace hostdb::demo
