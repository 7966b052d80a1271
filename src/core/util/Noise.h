#pragma once

#include "core/util/Range.h"

namespace Ruridid {

/// A value that wanders smoothly inside a range as its parameter grows.
class Noise {
public:
    Noise() = default;
    Noise(float scale, RangeFloat range) : _scale(scale), _range(range) {}

    float GetNoiseValue(float u) const { return _range.Lerp(PerlinNoise(_scale * u, _scale * u)); }

private:
    float _scale = 1;
    RangeFloat _range{0.9f, 1.1f};

    BOOST_DESCRIBE_CLASS(Noise, (), (), (), (_scale, _range))
};

/// An index below `count` that wanders as its parameter grows; -1 for a count of 0.
class NoiseIndex {
public:
    int GetNoiseValue(float u, int count) const { return GetNoiseValue(u, _scale, count); }
    static int GetNoiseValue(float u, float scale, int count) {
        const int index = int(PerlinNoise(scale * u, scale * u) * float(count));
        return index < 0 ? 0 : std::min(index, count - 1);
    }

private:
    float _scale = 1;

    BOOST_DESCRIBE_CLASS(NoiseIndex, (), (), (), (_scale))
};

} // namespace Ruridid
