#pragma once
// Seeded random draws made from std::mt19937's own words, which the standard fixes bit for bit.
// The standard distributions are each C++ library's own arithmetic (libc++ and libstdc++ map
// the same words to other numbers), so a walk drawn through them differs between the two; drawn
// here, a seed gives the same walk with every library and on every processor.
#include <cstddef>
#include <cstdint>
#include <random>

namespace monkey {

class SeededDraws {
  public:
    explicit SeededDraws(unsigned seed) : words_(seed) {}

    // Uniform in [0, n), n > 0: the high half of a word times n, the few low products that
    // would favour some numbers drawn again (Lemire's method).
    uint32_t below(uint32_t n) {
        uint64_t product = uint64_t(word()) * n;
        if (uint32_t(product) < n) {
            const uint32_t unfair = uint32_t(-n) % n;
            while (uint32_t(product) < unfair)
                product = uint64_t(word()) * n;
        }
        return uint32_t(product >> 32);
    }

    // Uniform in [least, most].
    int between(int least, int most) {
        return least + int(below(uint32_t(int64_t(most) - least + 1)));
    }

    // Uniform in [0, 1), on the 53 bits of a double: 27 bits of one word and 26 of the next.
    double unit() {
        const uint32_t high = word() >> 5, low = word() >> 6;
        return (double(high) * 67108864.0 + double(low)) / 9007199254740992.0;
    }

    bool chance(double p) { return unit() < p; }

    // An index into `weights`, each chosen by its share of their sum.
    template <class Weights>
    size_t weighted(const Weights& weights) {
        double total = 0;
        for (const auto& weight : weights)
            total += double(weight);
        const double roll = unit() * total;
        double reached = 0;
        size_t index = 0;
        for (const auto& weight : weights) {
            reached += double(weight);
            if (roll < reached) return index;
            ++index;
        }
        return index - 1;  // a roll that rounding put at the very end
    }

  private:
    uint32_t word() { return uint32_t(words_()); }

    std::mt19937 words_;
};

}  // namespace monkey
