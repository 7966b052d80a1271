#pragma once

#include "engine/animation/Curve.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

#include <optional>

// The lock game: a lock of cogs stacked on a pole. First the child taps away the trash of each cog in turn, and the
// cog rises up the pole and moves onto a panel; then the child taps the cogs back onto the pole in their right order.
// Every cog taken out and every cog put back counts one.

namespace Ruridid {
class Collider;
class SpriteMask;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::LockGame {

/// A piece of trash that blocks a cog: armed, it glows and takes one tap, then it is swept away.
class StoryLockGameTrash : public StoryClickableObject {
public:
    Promise<> WaitActivate() override;
    Collider& Collision() const;

private:
    void OnCreate() override;

    Ref<TriggerAnimator> _animator;
    Ref<StorySoundTrigger> _tapSound;
    Ref<StoryHighlight> _highlight;

    BOOST_DESCRIBE_CLASS(StoryLockGameTrash, (StoryClickableObject), (), (), (_animator, _tapSound, _highlight))
};

/// What a cog must know: the trash that blocks it, and where it comes in the order of putting back.
class StoryLockGameCogInfo : public Component {
public:
    int CorrectOrder() const { return _correctOrder; }
    const std::vector<Ref<StoryLockGameTrash>>& RelatedTrash() const { return _relatedTrash; }
    /// Arms all of the cog's trash together, until every piece has been tapped once.
    Promise<> WaitAllTrashCleaned();

private:
    void Validate() override;

    std::vector<Ref<StoryLockGameTrash>> _relatedTrash;
    int _correctOrder = 0;

    BOOST_DESCRIBE_CLASS(StoryLockGameCogInfo, (Component), (), (), (_relatedTrash, _correctOrder))
};

/// How a cog shrinks away, grows in, bounces at a wrong tap and slides along the pole.
class StoryLockGameCogTween : public Component {
public:
    Promise<> BounceIn();
    Promise<> BounceOut();
    Promise<> ClickBounce();
    Promise<> MoveTo(Vec3 point);

private:
    void OnDestroy() override;

    float _bounceDuration = 1;
    Curve _bounceInCurve = Curve(Ease::InBack);
    Curve _bounceOutCurve = Curve(Ease::OutBack);
    float _insertionDuration = 1;
    Ease _insertionEasing = Ease::InOutQuad;
    float _clickBounceScaleDifference = 0.1f;
    float _clickBounceDuration = 0.5f;
    Vec3 _normalScale{1};

    BOOST_DESCRIBE_CLASS(StoryLockGameCogTween, (Component), (), (),
                         (_bounceDuration, _bounceInCurve, _bounceOutCurve, _insertionDuration, _insertionEasing,
                          _clickBounceScaleDifference, _clickBounceDuration, _normalScale))
};

/// A cog of the lock. It takes taps only on the panel; taken out and put back, it scores at the pole's top.
class StoryLockGameCog : public Component, public IStoryObject {
public:
    void SetActive(bool value);
    void SetSortingOrder(int order);
    /// The look of a cog threaded on the pole.
    void SetMaskVisible(bool value);
    void OnWrongClick();
    Promise<> WaitActivate() override;
    Promise<> Extract(Vec3 topPoint, Vec3 targetPoint);
    Promise<> Insert(int order, Vec3 topPoint, Vec3 targetPoint);

    StoryLockGameCogInfo& Info() const { return *_info; }
    Collider& Collision() const;
    bool IsMoving() const { return _extracting || _inserting; }

    /// At the pole's top, on the way out and on the way back.
    Event<> placed;

private:
    Ref<StoryLockGameCogTween> _tween;
    Ref<StorySoundTrigger> _wrongClickSound;
    Ref<SortingGroup> _sorting;
    Ref<StoryLockGameCogInfo> _info;
    Ref<SpriteMask> _mask;
    bool _extracting = false;
    bool _inserting = false;
    std::optional<PromiseCompletionSource<>> _extracted;

    BOOST_DESCRIBE_CLASS(StoryLockGameCog, (Component), (), (), (_tween, _wrongClickSound, _sorting, _info, _mask))
};

/// Runs the two phases: trash away and the cogs out, one after another; then the cogs back in their order.
class StoryLockGameCogController : public Component {
public:
    int CogUsesCount() const { return 2 * int(_cogs.size()); }
    Vec3 PoleTop() const;
    const std::vector<Ref<StoryLockGameCog>>& Cogs() const { return _cogs; }
    /// The position in the order of putting back that is wanted next; -1 while the cogs are still coming out.
    int NextOrder() const { return _order; }
    Promise<> Play();
    void ShowEffectAtTop();

    /// True when a cog reaches the pole's top, false at each wrong cog.
    Event<bool> cogPlacedCorrectly;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Validate() override;
    Promise<> PlayEffect();

    std::vector<Ref<StoryLockGameCog>> _cogs;
    Ref<StoryPhrase> _firstMistakePhrase, _secondMistakePhrase, _phaseChangePhrase;
    Ref<StoryMiniGameCommentProvider> _commentProvider;
    std::vector<Ref<SceneObject>> _panelPlaces;
    Ref<SceneObject> _poleTopPlace;
    Ref<StoryMiniGameRightAnswerEffect> _correctEffect;
    std::vector<Vec3> _polePlaces;
    int _order = -1;

    BOOST_DESCRIBE_CLASS(StoryLockGameCogController, (Component), (), (),
                         (_cogs, _firstMistakePhrase, _secondMistakePhrase, _phaseChangePhrase, _commentProvider,
                          _panelPlaces, _poleTopPlace, _correctEffect))
};

/// The game: the lock taken apart and put together again, while a branch of the chapter plays alongside.
class StoryLockGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;
    void SetRoundSuccessful(bool value);

    const StoryLockGameCogController& Controller() const { return *_cogController; }

private:
    void OnDestroy() override;

    Ref<StoryLockGameCogController> _cogController;
    Ref<StoryScenarioBranch> _onSceneAction;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;
    std::optional<PromiseCompletionSource<bool>> _roundWon;
    bool _subscribed = false;

    BOOST_DESCRIBE_CLASS(StoryLockGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_cogController, _onSceneAction, _introPhrase, _outroPhrase))
};

/// A cog that was tapped, as news for the bus; the game itself sends none.
struct StoryLockGameCogClickedBusEvent {
    const StoryLockGameCog& Cog() const { return *cog; }
    const StoryLockGameCog* cog = nullptr;
};

/// A piece of trash that was tapped, as news for the bus; the game itself sends none.
struct StoryLockGameTrashClickedBusEvent {
    const StoryLockGameTrash& Trash() const { return *trash; }
    const StoryLockGameTrash* trash = nullptr;
};

} // namespace Ruridid::Story::MiniGames::LockGame
