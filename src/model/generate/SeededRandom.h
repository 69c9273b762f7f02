#pragma once
// A random source that gives the same numbers on every machine and library
// for the same seed: the standard distributions may differ between
// libraries, so the ranges and shuffles are worked out here.

#include <QtGlobal>
#include <utility>
#include <vector>

class SeededRandom {
public:
    explicit SeededRandom(quint64 seed) : state_(seed) {}

    // SplitMix64: small, fast and well mixed from any seed, zero included.
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to n - 1, each as likely: the top values that would favour the low
    // ones are drawn again.
    int below(int n) {
        if (n <= 1) return 0;
        const quint64 range = static_cast<quint64>(n);
        const quint64 limit = ~0ull - ~0ull % range;
        quint64 v = next();
        while (v >= limit)
            v = next();
        return static_cast<int>(v % range);
    }

    // An index of `weights`, each as likely as its weight; -1 when all are 0.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        if (total <= 0) return -1;
        int at = below(total);
        for (size_t i = 0; i < weights.size(); ++i)
            if ((at -= weights[i]) < 0) return static_cast<int>(i);
        return -1;
    }

    template <class T> void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

private:
    quint64 state_;
};
