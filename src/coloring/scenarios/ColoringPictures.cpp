/*
 * Turns a stored index into a place in an order of pictures, and moves the easel's picture between
 * pages, raising switchEvent once it hangs on the new one.
 */
#include "coloring/scenarios/ColoringPictures.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/base/Errors.h"

namespace Ruridid::Coloring {

int ColoringPictureIndexConfig::GetIndex(int picturesCount) const {
    if (picturesCount <= 0)
        throw ArgumentOutOfRangeError("An order of no pictures has no place");
    // The remainder keeps the sign of the index: -1 with 5 pictures gives -1, then place 4.
    const int remainder = GetUserData().Index() % picturesCount;
    return remainder < 0 ? remainder + picturesCount : remainder;
}

Promise<> ColoringPageTransitionAnimator::RunTurnAsync() {
    co_await _turnAnimator->RunAsync();
}

void ColoringPageTransitionAnimator::SetNextParent() {
    SetPictureParent(*_picture, *_nextPage);
    switchEvent();
}

void ColoringPageTransitionAnimator::SetPictureParent(SceneObject& picture, SceneObject& parent) {
    picture.SetParent(&parent, Keep::LocalPose);
    picture.SetLocalPosition(Vec3(0));
    picture.SetLocalRotation(Quat(1, 0, 0, 0));
}

} // namespace Ruridid::Coloring
