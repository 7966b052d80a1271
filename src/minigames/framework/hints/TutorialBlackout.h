#pragma once

#include "core/async/Promise.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class Image;
class SpriteMask;
class UiRect;
class VirtualFingerConverter;

/// One hole in a TutorialBlackout. It takes the shape and place of an image, and passes touches on to a button.
class TutorialBlackoutMask : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler {
public:
    /// An empty image closes the hole.
    void Setup(Ref<Image> image, Ref<Button> targetButton);
    /// Lays the hole over its target; it stays where a destroyed one last was.
    void Apply(const VirtualFingerConverter& converter, Vec2 padding);
    void SetInteractions(bool interactions) { _interactions = interactions; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    bool PassesTouches() const { return _interactions && _targetButton; }
    void Pass(PointerMessage message);

    /// What catches the touches.
    std::vector<Ref<Image>> _images;
    /// What cuts the darkness, on an object scaled to world units. Optional.
    Ref<SpriteMask> _cutout;
    Ref<UiRect> _maskTransform;
    Ref<UiRect> _targetTransform;
    Ref<Button> _targetButton;
    bool _allowSubmit = false;
    bool _interactions = false;

    BOOST_DESCRIBE_CLASS(TutorialBlackoutMask, (Component), (), (), (_images, _cutout, _maskTransform))
};

/// Darkens the screen but for some pieces of the interface, so that the child can press only one button.
class TutorialBlackout : public Component {
public:
    /// Completes a pause after it has grown dark. Every hole passes its touches to `button`.
    Promise<> ShowAsync(std::vector<Ref<Image>> targets, Ref<Button> button);
    Promise<> ShowAsync(Ref<Image> target, Ref<Button> button) { return ShowAsync(std::vector{target}, button); }
    Promise<> HideAsync();
    /// Whether touches are passed on. Off at first; hiding and showing leave it as it is.
    void SetInteractions(bool interactions);

    void SetupSoftMask(Ref<Image> target) { _softMask->Setup(target, _targetButton); }
    void ClearSoftMask() { _softMask->Setup(nullptr, nullptr); }
    /// Targets beyond the number of holes get none.
    void SetupHardMask(const std::vector<Ref<Image>>& targets);
    void ClearHardMask() { SetupHardMask({}); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<BoolAnimator> _visibleAnimator;
    Ref<VirtualFingerConverter> _converter;
    float _delay = 1;
    /// Taken off a target's size to give its hole's.
    Vec2 _padding;
    /// The hole for a single target, and those for several.
    Ref<TutorialBlackoutMask> _softMask;
    std::vector<Ref<TutorialBlackoutMask>> _hardMasks;
    Ref<Button> _targetButton;

    BOOST_DESCRIBE_CLASS(TutorialBlackout, (Component), (), (),
                         (_visibleAnimator, _converter, _delay, _padding, _softMask, _hardMasks))
};

} // namespace Ruridid
