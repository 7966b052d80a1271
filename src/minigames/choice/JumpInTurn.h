#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {

/// Makes objects that rest at a local height of 0 jump and swell, one after another. `seconds` is the time of the way
/// up, and again of the way down.
inline Tween JumpInTurn(const std::vector<Ref<SceneObject>>& objects, float restScale, float topScale, float height,
                        float seconds) {
    const Tween sequence = Tween::Sequence();
    for (const Ref<SceneObject>& object : objects) {
        sequence.Append(Tween::Scale(*object, topScale, seconds))
            .Join(Tween::MoveLocalY(*object, height, seconds))
            .Append(Tween::Scale(*object, restScale, seconds))
            .Join(Tween::MoveLocalY(*object, 0, seconds).SetEase(Ease::OutCubic));
    }
    return sequence;
}

} // namespace Ruridid
