/*
 * Fits cameras to the screen's aspect and picks at random among authored children, colours and
 * pictures. The camera scales turn the aspect into a wideness and look up their own range with it,
 * writing to the camera late in the frame, so a value set earlier in that frame is overwritten.
 * The random pickers write to their object when it is created.
 */
#include "shell/ui/SceneUtilities.h"

#include "core/util/Collections.h"
#include "core/util/Extensions.h"
#include "shell/ui/ImportConfigs.h"
#include "shell/ui/ScrollRect2D.h"

namespace Ruridid {

float WorldCameraScale::Wideness(const Camera& camera) const {
    // With the default aspects 4:3 gives 0 and 16:9 gives 1. A 16:10 screen gives (1.6 - 1.333) /
    // 0.444 = 0.6, which the default orthographic range turns into 8.704.
    return InverseLerp(_referenceHeightAspect.x / _referenceHeightAspect.y,
                       _referenceWidthAspect.x / _referenceWidthAspect.y, camera.Aspect());
}

void WorldOrthoCameraScale::Apply(Camera& worldCamera) const {
    worldCamera.SetOrthographicSize(_orthographicSizeRange.Lerp(Wideness(worldCamera)));
}

void WorldPerspectiveCameraScale::Apply(Camera& worldCamera) const {
    SceneObject& object = worldCamera.Object();
    object.SetLocalPosition(WithZ(object.LocalPosition(), _offsetZRange.Lerp(Wideness(worldCamera))));
}

void RandomChild::OnCreate() {
    const Ref<SceneObject> chosen = GetRandom(_childs);
    for (const Ref<SceneObject>& child : _childs)
        child->SetActive(child == chosen);
}

void RandomSpriteColor::Randomize() {
    // With no colours to draw from the sprite becomes fully transparent.
    Object().Get<Sprite>().color = _colors.empty() ? Color{0, 0, 0, 0} : GetRandom(_colors);
}

std::shared_ptr<Picture> ImageSpriteRandomizer::GetRandomSprite() const {
    return GetRandom(_spriteVariants);
}

void ImageSpriteRandomizer::Validate() {
    if (_spriteVariants.empty() || !Object().Find<Image>())
        throw ContentError("it needs an Image beside it and at least one picture");
}

void RegisterSceneUtilities(Registry& registry) {
    registry.Add<WorldOrthoCameraScale, WorldPerspectiveCameraScale, RandomChild, RandomSpriteColor,
                 ImageSpriteRandomizer, MaterialsGroup>();
    registry.Add<ScrollRect2D, ElementRaycaster2D, TovuSpritesImportConfig, BooksImportConfig>();
}

} // namespace Ruridid
