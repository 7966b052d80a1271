#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>

namespace Ruridid {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The running app's generator for picks and ranges.
    static Random& Shared();
    /// The running app's second generator, kept for shuffles.
    static Random& Shuffling();

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i)
            std::iter_swap(std::begin(list) + i, std::begin(list) + Range(0, i + 1));
    }

private:
    uint64_t _state;
};

/// Smooth two-dimensional noise between 0 and 1.
float PerlinNoise(float x, float y);

} // namespace Ruridid
