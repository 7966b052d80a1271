/*
 * Maps progress to eased progress. Beyond three simple eases, Evaluate needs only each family's
 * "in" form and reflects it, relying on the enum's order: from InSine on, in, out and in-out in
 * threes.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Ruridid {
namespace {

// Four parabolas with their lowest points at `height`, each meeting the next at 1.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    const auto arc = [t](float middle, float height) {
        const float x = t - middle / kSpan;
        return kSteepness * x * x + height;
    };
    if (t < 1 / kSpan)
        return arc(0, 0);
    if (t < 2 / kSpan)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" member of a family of eases; the other two are its reflections.
float EaseIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        // Bounce is written in its "out" form, so "in" is the reflection.
        default: return 1 - BounceOut(1 - t);
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Keeps the ends exact, which some formulas are not: InExpo would give 2^-10 at 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Step: return 0;
        default: break;
    }
    // OutQuad is 4 places after InSine: variant 1, family InQuad.
    const int variant = (int(ease) - int(Ease::InSine)) % 3;
    const auto family = Ease(int(ease) - variant);
    if (variant == 0)
        return EaseIn(family, t);
    if (variant == 1)
        return 1 - EaseIn(family, 1 - t);
    // Each half is a half-size copy: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace Ruridid
