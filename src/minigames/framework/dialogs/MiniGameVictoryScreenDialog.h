#pragma once

#include "engine/scene/Container.h"
#include "shell/RunArgs.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class BoolAnimator;
class Canvas;
class Image;
class OkCancelAudioDialog;
class Picture;
class TriggerAnimator;

/// The victory dialog's row of stars. It plays each time it is enabled, so it must start inactive.
class MiniGameVictoryStars : public Component {
public:
    /// Whether the game gives stars at all.
    void SetActive(bool value);
    void SetQuality(MinigameCompleteQuality quality) { _starsToShowCount = int(quality); }
    Promise<> ShowQuality();

    /// Raised after the last star, or at once when there are none to give.
    Event<> starsShown;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<TriggerAnimator>> _stars;
    Ref<TriggerAnimator> _completionAnimator;
    Ref<BoolAnimator> _visibleAnimator;
    float _starShowDelay = 1;
    int _starsToShowCount = 0;
    bool _active = false;

    BOOST_DESCRIBE_CLASS(MiniGameVictoryStars, (Component), (), (),
                         (_stars, _completionAnimator, _visibleAnimator, _starShowDelay))
};

/// A button that closes the victory dialog.
class MiniGameContinueButton : public Component {
public:
    Button& GetButton() const;
    void AddListener(Action action);
    /// Plays its entrance.
    void Show();

private:
    void Validate() override { GetButton(); }

    Ref<TriggerAnimator> _animator;

    BOOST_DESCRIBE_CLASS(MiniGameContinueButton, (Component), (), (), (_animator))
};

/// Congratulates the child at the end of a game, with stars in a lesson, and waits for a continue button.
class MiniGameVictoryScreenDialog : public DialogBehaviour<VoidTaskResult, MinigameCompleteQuality> {
public:
    /// Chooses the lesson layout or the free-play one.
    void SetStarsActive(bool value);

private:
    void OnCreate() override;
    void OnShow() override;
    void StarsOnStarsShown();

    Ref<Canvas> _minigame, _trainer;
    std::vector<Ref<MiniGameContinueButton>> _nextButtons;
    Ref<MiniGameVictoryStars> _stars;

    BOOST_DESCRIBE_CLASS(MiniGameVictoryScreenDialog, (DialogBehaviour), (), (),
                         (_minigame, _trainer, _nextButtons, _stars))
};

/// A picture for the victory dialog, with the glow behind it.
class VictoryImage {
public:
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }
    const std::shared_ptr<Picture>& GetGlow() const { return _glow; }

private:
    std::shared_ptr<Picture> _sprite, _glow;

    BOOST_DESCRIBE_CLASS(VictoryImage, (), (), (), (_sprite, _glow))
};

/// Decorates the victory dialog with one of its pictures. With none, it leaves the images as they are.
class VictoryImageRandomizer : public Component {
    void OnStart() override;

    std::vector<VictoryImage> _images;
    Ref<Image> _image, _glow;

    BOOST_DESCRIBE_CLASS(VictoryImageRandomizer, (Component), (), (), (_images, _image, _glow))
};

/// The celebration between the last answer and the victory dialog.
class FinalFxAnimator : public Component {
public:
    Promise<> PlayAsync();

private:
    Ref<TriggerAnimator> _triggerAnimator;

    BOOST_DESCRIBE_CLASS(FinalFxAnimator, (Component), (), (), (_triggerAnimator))
};

class FinalFxAnimatorInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_finalFx); }

    Ref<FinalFxAnimator> _finalFx;

    BOOST_DESCRIBE_CLASS(FinalFxAnimatorInstaller, (Installer), (), (), (_finalFx))
};

/// Binds the leave dialog and, where the scene has one, the victory dialog.
class MiniGameUIDialogInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<OkCancelAudioDialog> _leaveGameDialog;
    Ref<MiniGameVictoryScreenDialog> _victoryScreenDialog;

    BOOST_DESCRIBE_CLASS(MiniGameUIDialogInstaller, (Installer), (), (), (_leaveGameDialog, _victoryScreenDialog))
};

} // namespace Ruridid
