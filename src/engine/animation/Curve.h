#pragma once

#include "engine/animation/Ease.h"

#include <vector>

namespace Ruridid {

class Data;

/// A number that changes along keys. In data it is an ease's name (from 0 to 1 in unit time) or a list of keys:
/// `[[0, 0], [0.6, 1.2, out-quad], [1, 1]]`. Unless set it runs smoothly from 0 to 1.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// On the way to this key.
        Ease ease = Ease::Smooth;
    };

    Curve() : Curve(Ease::Smooth) {}
    explicit Curve(Ease ease) : _keys{{0, 0}, {1, 1, ease}} {}
    /// Throws ArgumentError unless there are keys, in order of time.
    explicit Curve(std::vector<Key> keys);

    static Curve FromData(const Data& data);

    /// Outside the keys, the value of the nearest one.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return _keys.back().time; }

private:
    std::vector<Key> _keys;
};

} // namespace Ruridid
