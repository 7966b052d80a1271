/*
 * Lays holes in a dark overlay over interface images and relays touches on them to one button.
 * TutorialBlackout hands out the targets, to the soft mask for a single one and to the hard masks
 * otherwise, and each mask then copies its target's pose every late update. Showing sets the holes
 * up before the fade, and hiding clears them after it.
 */
#include "minigames/framework/hints/TutorialBlackout.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "engine/input/Pointer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"

namespace Ruridid {

void TutorialBlackoutMask::Setup(Ref<Image> image, Ref<Button> targetButton) {
    _targetButton = targetButton;
    _targetTransform = image ? &image->Object().GetOrAdd<UiRect>() : nullptr;
    // The picture is taken once, here; if the target is given another one later, the hole keeps
    // the old shape until the next Setup.
    const std::shared_ptr<Picture> picture = image ? image->image : nullptr;
    for (const auto& own : _images) {
        own->image = picture;
        own->SetEnabled(bool(image));
    }
    if (_cutout) {
        _cutout->image = picture;
        _cutout->SetEnabled(bool(image));
    }
}

void TutorialBlackoutMask::Apply(const VirtualFingerConverter& converter, Vec2 padding) {
    if (!_targetTransform)
        return;
    const SceneObject& target = _targetTransform->Object();
    // Padding is taken off the whole size, not off each side: 200 by 100 with a padding of 20 by
    // 10 gives 180 by 90. Negative padding widens the hole.
    const Vec2 size = _targetTransform->Size() - padding;
    _maskTransform->SetAnchoredPosition(converter.UIToCanvasCenterAnchor(*_targetTransform));
    _maskTransform->SetSize(size);
    _maskTransform->Object().SetRotation(target.Rotation());
    _maskTransform->Object().SetLocalScale(target.LocalScale());
    if (_cutout)
        _cutout->size = size / kPixelsPerUnit;
}

void TutorialBlackoutMask::OnPointerDown(const PointerEvent&) {
    if (!PassesTouches())
        return;
    _allowSubmit = true;
    Pass(PointerMessage::Down);
}

void TutorialBlackoutMask::OnPointerUp(const PointerEvent& event) {
    Pass(PointerMessage::Up);
    // Submit follows only if the pointer is still over the hole: down, exit, up sends no Submit,
    // while down, exit, enter, up does.
    if (_allowSubmit && !event.cancelled)
        Pass(PointerMessage::Submit);
}

void TutorialBlackoutMask::OnPointerEnter(const PointerEvent&) {
    if (!PassesTouches())
        return;
    _allowSubmit = true;
    Pass(PointerMessage::Enter);
}

void TutorialBlackoutMask::OnPointerExit(const PointerEvent&) {
    if (!PassesTouches())
        return;
    _allowSubmit = false;
    Pass(PointerMessage::Exit);
}

void TutorialBlackoutMask::Pass(PointerMessage message) {
    // Checked for each message, so Submit is withheld if handling Up has destroyed the button or
    // turned interactions off.
    if (PassesTouches())
        Input::Send(message, _targetButton->Object());
}

void TutorialBlackout::OnCreate() {
    ClearSoftMask();
    ClearHardMask();
}

Promise<> TutorialBlackout::ShowAsync(std::vector<Ref<Image>> targets, Ref<Button> button) {
    // Stored before the masks are set up, because both setup methods read it.
    _targetButton = button;
    if (targets.size() == 1) {
        SetupSoftMask(targets.front());
        ClearHardMask();
    } else {
        // An empty list also comes here and closes every hole.
        ClearSoftMask();
        SetupHardMask(targets);
    }
    co_await _visibleAnimator->SetValueAsync(true);
    co_await Timeline::Delay(_delay);
}

Promise<> TutorialBlackout::HideAsync() {
    co_await _visibleAnimator->SetValueAsync(false);
    // Cleared only after the fade, so the holes stay open while the darkness goes.
    ClearSoftMask();
    ClearHardMask();
}

void TutorialBlackout::SetInteractions(bool interactions) {
    _softMask->SetInteractions(interactions);
    for (const auto& mask : _hardMasks)
        mask->SetInteractions(interactions);
}

void TutorialBlackout::SetupHardMask(const std::vector<Ref<Image>>& targets) {
    for (size_t i = 0; i < _hardMasks.size(); ++i) {
        if (i < targets.size())
            _hardMasks[i]->Setup(targets[i], _targetButton);
        else
            _hardMasks[i]->Setup(nullptr, nullptr);
    }
}

// Repeated each frame so that the holes keep up with targets that move, turn or change size.
void TutorialBlackout::OnLateUpdate() {
    _softMask->Apply(*_converter, _padding);
    for (const auto& mask : _hardMasks)
        mask->Apply(*_converter, _padding);
}

} // namespace Ruridid
