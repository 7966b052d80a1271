#pragma once

#include <boost/describe/enum.hpp>

namespace Ruridid {

/// How a change speeds up and slows down. Data spells these in lower case with hyphens: `out-back`.
enum class Ease {
    Linear,
    /// Starts and ends at rest: 3t² − 2t³.
    Smooth,
    /// Holds the old value until the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, Smooth, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                    InOutElastic, InBounce, OutBounce, InOutBounce)

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, the back and elastic eases overshoot.
float Evaluate(Ease ease, float t);

} // namespace Ruridid
