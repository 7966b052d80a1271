/*
 * Draws numbers by stepping a 64-bit counter and mixing its bits; the other methods all draw
 * through Next, so the order of calls decides the results.
 */
#include "engine/base/Random.h"

#include <glm/gtc/noise.hpp>

namespace Ruridid {

uint64_t Random::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly.
    return float(Next() >> 40) / float(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    // Widened first, because max - min can overflow an int.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Without the square root, points would crowd round the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f);
}

} // namespace Ruridid
