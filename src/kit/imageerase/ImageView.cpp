/*
 * Turns pointer drags into rubbing on a picture's cover. While a drag is live, a ray that hits a
 * collider goes out through `drag` to the mesh presenter, and `_drag` gates both that and the
 * sound. When the auto-complete component reports the end, Complete shuts off input and then
 * resolves `completionSource`, which a game awaits.
 */
#include "kit/imageerase/ImageView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/View.h"
#include "engine/scene/App.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ImageAnimator::Validate() {
    ShowAnimator::Validate();
    GetAnimator().RequireState(_hideState);
    GetAnimator().RequireState(_finishState);
}

ImagePresenter::ImagePresenter(ImageView& view)
    : view(view), animator(view.Object().Find<ImageAnimator>()), _imageText(view.Object().FindInChildren<ImageText>()) {
    _meshPresenter = Ref(view.Object().FindInChildren<ImageMeshView>())->GetPresenter();
    _meshPresenter->FillMeshByColor(Color());
    view.drag += Bind(_meshPresenter.Get(), &ImageMeshPresenter::UpdateColorsByRay);
    Ref(view.Object().FindInChildren<ImageMeshAutoComplete>())->onComplete += Bind(this, &ImagePresenter::Complete);
}

void ImagePresenter::SetImage(const std::shared_ptr<Picture>& sprite) {
    view.SetImage(sprite);
}

void ImagePresenter::Complete() {
    view.DragCollider().SetEnabled(false);
    // Disabling the collider does not clear `_drag`, so a finger still down is cut off here,
    // before whoever awaits the result carries on.
    view.EndDrag();
    completionSource.SetResult();
}

void ImageView::SetImage(const std::shared_ptr<Picture>& sprite) {
    if (!sprite)
        return;
    Material& material = _renderer->OwnMaterial();
    material.SetTexture("_ImageTexture", sprite->GetTexture());
    material.SetVector("_ImageSize", {sprite->Size(), 0, 0});
}

void ImageView::OnUpdate() {
    GetPresenter().Update(Time::Delta());
}

void ImageView::OnBeginDrag(const PointerEvent& e) {
    _drag = true;
    _lastPosition = e.position;
    SetRubbing(true);
}

void ImageView::OnDrag(const PointerEvent& e) {
    if (!_drag)
        return;
    const Ray ray = View::Current().ScreenRay(e.position);
    if (Physics::Current().Raycast(Vec2(ray.origin), Vec2(ray.direction)).empty())
        return;
    // `_lastPosition` moves only on a counted step, so slow motion adds up: two moves of 0.3 one
    // way make 0.6 and count. A resting finger silences the sound, yet its ray is still sent.
    const bool hasMoved = glm::distance(e.position, _lastPosition) > 0.5f;
    if (hasMoved)
        _lastPosition = e.position;
    SetRubbing(hasMoved);
    drag(ray);
}

void ImageView::EndDrag() {
    _drag = false;
    SetRubbing(false);
}

void ImageView::SetRubbing(bool isRubbing) {
    if (!_dragSound)
        return;
    if (!isRubbing)
        _tovuAudio->Stop(_dragSound);
    else if (!_tovuAudio->IsPlaying(_dragSound->clip))
        _tovuAudio->Play(_dragSound);
}

} // namespace Ruridid
