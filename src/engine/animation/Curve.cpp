/*
 * Finds a number along timed keys. The constructor insists on at least one key and on order of
 * time, which Evaluate's binary search relies on; FromData builds through it, so data is held to
 * the same rule.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Errors.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/TypeInfo.h"

namespace Ruridid {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::time))
        throw ArgumentError("a curve needs keys, in order of time");
}

Curve Curve::FromData(const Data& data) {
    if (data.IsScalar())
        return Curve(ReadAs<Ease>(data));
    std::vector<Key> keys;
    for (const Data& item : data.Items()) {
        const std::vector<Data>& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3)
            item.Fail("a key is [time, value] or [time, value, ease]");
        keys.push_back({parts[0].AsFloat(), parts[1].AsFloat()});
        if (parts.size() == 3)
            keys.back().ease = ReadAs<Ease>(parts[2]);
    }
    try {
        return Curve(std::move(keys));
    } catch (const ArgumentError& error) {
        // Raised again through `data`, as the constructor doesn't know where the keys were
        // written.
        data.Fail(error.what());
    }
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end())
        return last.value;
    // The next key is strictly later, so the two times differ. The namespace is spelled out
    // because the member Evaluate hides the free function.
    return LerpUnclamped(last.value, next->value,
                         Ruridid::Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

} // namespace Ruridid
