#pragma once

#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class BoolAnimator;
class Canvas;
class UiRect;
class VirtualFingerConverter;

/// Holds `_anchor` at a share of the way from `_start` to `_target`. An animator drives that share, `_amount`.
class StarDialogMoveAnimator : public Component {
public:
    void SetStartPosition(const UiRect& rect);
    void SetTargetPosition(const UiRect& rect);

private:
    void OnLateUpdate() override;

    Inject<VirtualFingerConverter> _converter;
    Ref<UiRect> _start, _target, _anchor;
    float _amount = 0;
    bool _applyRotation = false, _applyScale = false;

    BOOST_DESCRIBE_CLASS(StarDialogMoveAnimator, (Component), (), (),
                         (_converter, _start, _target, _anchor, _amount, _applyRotation, _applyScale))
};

/// One star of the stars dialog. It hides by flying to its target.
class StarAnimator : public Component {
public:
    void ShowImmediately();
    void HideImmediately();
    void Hide(float delay);
    Promise<> HideAsync(float delay);
    void SetTarget(const UiRect& target) { _moveAnimator->SetTargetPosition(target); }

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<StarDialogMoveAnimator> _moveAnimator;

    BOOST_DESCRIBE_CLASS(StarAnimator, (Component), (), (), (_visibleAnimator, _moveAnimator))
};

/// The arrangement of the stars below its object, for one number of new stars.
class StarsLayout : public Component {
public:
    int GetStarsCount() const { return _starsCount; }
    void SetActive(bool value);
    /// Sends the stars off one after another, and completes when the last has arrived.
    Promise<> HideStarsAsync(Ref<UiRect> target);

private:
    Ref<Canvas> _canvas;
    int _starsCount = 0;
    float _starsDelay = 0.2f;

    BOOST_DESCRIBE_CLASS(StarsLayout, (Component), (), (), (_canvas, _starsCount, _starsDelay))
};

class StarsLayoutsController : public Component {
public:
    /// The default layout for a count that has none of its own.
    StarsLayout& FindLayout(int count) const;
    void SetActiveLayout(const StarsLayout& layout);

private:
    std::vector<Ref<StarsLayout>> _layouts;
    Ref<StarsLayout> _defaultLayout;

    BOOST_DESCRIBE_CLASS(StarsLayoutsController, (Component), (), (), (_layouts, _defaultLayout))
};

struct StarsDialogArgs {
    int starsCount = 0;
    /// Where the stars come from; the dialog has a default.
    Ref<UiRect> rewardSource;
};

/// Brings new stars out of the button of the game that gave them, and flies them to the progress bar.
class StarsDialog : public Component, public IDialogVisibleEvent {
public:
    Promise<> Run(StarsDialogArgs args);

private:
    Ref<BoolAnimator> _animator;
    Ref<StarsLayoutsController> _starsLayoutsController;
    Ref<StarDialogMoveAnimator> _boxMoveAnimator;
    Inject<VirtualFingerConverter> _converter;
    Ref<UiRect> _minigame, _starsTarget, _defaultRewardSource;
    float _delay = 0.5f;
    uint64_t _syncLock = DialogsVisibleEventArgs::NewSyncLock();

    BOOST_DESCRIBE_CLASS(StarsDialog, (Component), (), (),
                         (_animator, _starsLayoutsController, _boxMoveAnimator, _converter, _minigame, _starsTarget,
                          _defaultRewardSource, _delay))
};

} // namespace Ruridid
