#pragma once

#include "engine/input/Pointer.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

#include <optional>

// The table game: the mess on a table falls into groups. The child taps every thing of one group, in any order; the
// last tap clears the group away and shows its tidy thing. A thing of another group tapped meanwhile undoes the group
// in progress. Each group cleared counts one.

namespace Ruridid {
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::TableGame {

/// A thing of the mess. It takes taps only while the game is on and its group is not yet cleared.
class StoryTableGameMessedObject : public Component, public IPointerClickHandler {
public:
    /// Picked or not as part of the group in progress; a picked thing glows.
    void SetActive(bool value);
    /// Cleared away with its group: unpicked, dark, and gone from sight and from taps.
    void Hide();
    bool IsActive() const { return _isActive; }
    bool IsCleared() const { return _isCleared; }
    void OnPointerClick(const PointerEvent&) override;

    Event<StoryTableGameMessedObject&> clicked;

private:
    Ref<StoryClickAnimator> _clickAnimator;
    Ref<TriggerAnimator> _hideAnimator;
    Ref<StoryHighlight> _highlight;
    Ref<StorySoundTrigger> _tapSound;
    bool _isActive = false;
    bool _isCleared = false;

    BOOST_DESCRIBE_CLASS(StoryTableGameMessedObject, (Component), (), (),
                         (_clickAnimator, _hideAnimator, _highlight, _tapSound))
};

/// What stands on the table once a group has been cleared: it appears with sparks.
class StoryTableGameCleanedObject : public Component {
public:
    Promise<> Show();

private:
    Ref<TriggerAnimator> _animator;
    Ref<StoryMiniGameRightAnswerEffect> _effect;

    BOOST_DESCRIBE_CLASS(StoryTableGameCleanedObject, (Component), (), (), (_animator, _effect))
};

/// Things that are cleared together, and what takes their place.
class StoryTableGameMessGroup : public Component {
public:
    const std::vector<Ref<StoryTableGameMessedObject>>& Objects() const { return _objectsList; }
    bool Contains(const StoryTableGameMessedObject& object) const;
    /// Counts the thing picked; true when that was the group's last, and then the group clears itself away.
    bool PickObjectCheckFinish(StoryTableGameMessedObject& object);
    Promise<> FinishCleaning();
    /// Back to untouched: nothing picked, nothing glowing.
    void Deactivate();
    int PickedObjects() const { return _pickedObjects; }

private:
    void OnCreate() override;

    std::vector<Ref<StoryTableGameMessedObject>> _objects;
    Ref<StoryTableGameCleanedObject> _cleaningResult;
    Ref<TriggerAnimator> _hidingDecoration;
    std::vector<Ref<StoryTableGameMessedObject>> _objectsList;
    int _pickedObjects = 0;

    BOOST_DESCRIBE_CLASS(StoryTableGameMessGroup, (Component), (), (), (_objects, _cleaningResult, _hidingDecoration))
};

/// Judges every tap on the mess: it picks, finishes or undoes a group.
class StoryTableGameMessGroupController : public Component {
public:
    int GroupCount() const { return int(_groups.size()); }
    const std::vector<Ref<StoryTableGameMessGroup>>& Groups() const { return _groups; }
    /// Lets the mess take taps.
    void Initialize();
    void MessOnClicked(StoryTableGameMessedObject& object);
    const StoryTableGameMessGroup* ActiveGroup() const { return _activeGroup.Get(); }

    /// Once for every tap that reaches it; true when that tap cleared a group.
    Event<bool> groupCleaned;

private:
    void OnDestroy() override;

    std::vector<Ref<StoryTableGameMessGroup>> _groups;
    Ref<StorySoundTrigger> _looseSound;
    Ref<StoryTableGameMessGroup> _activeGroup;
    bool _subscribed = false;

    BOOST_DESCRIBE_CLASS(StoryTableGameMessGroupController, (Component), (), (), (_groups, _looseSound))
};

/// The game: every group of the mess cleared, after a line of the hero's.
class StoryTableGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;
    void WinRound(bool value);

    const StoryTableGameMessGroupController& Controller() const { return *_controller; }

private:
    void OnDestroy() override;

    Ref<StoryTableGameMessGroupController> _controller;
    Ref<StoryPhrase> _introPhrase;
    std::optional<PromiseCompletionSource<bool>> _roundProgress;
    bool _subscribed = false;

    BOOST_DESCRIBE_CLASS(StoryTableGameGameplay, (StoryMiniGameGameplay), (), (), (_controller, _introPhrase))
};

/// The end of the table game: a key shows up and the hero says a last line.
class StoryTableGameKeyEffect : public StoryMiniGameFinishEffect {
public:
    Promise<> Show() override;

private:
    Ref<StoryPhrase> _outroPhrase;
    Ref<StoryMiniGameCommentProvider> _commentProvider;
    Ref<TriggerAnimator> _key;

    BOOST_DESCRIBE_CLASS(StoryTableGameKeyEffect, (StoryMiniGameFinishEffect), (), (),
                         (_outroPhrase, _commentProvider, _key))
};

} // namespace Ruridid::Story::MiniGames::TableGame
