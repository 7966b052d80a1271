#pragma once

#include "core/async/Promise.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Sprite.h"
#include "kit/TapRelay.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid {
class BoolAnimator;
class Particles;
class ParticlesTrigger;
} // namespace Ruridid

namespace Ruridid::Story {
class StoryHero;
class StoryPhrase;
class StorySoundTrigger;
} // namespace Ruridid::Story

namespace Ruridid::Story::MiniGames {

/// Lets a game have a story hero speak, and repeats an idle hint line until the step is solved. The lines that a
/// chapter gives to the owl who tells the tale (`_narratorPhrases`) are said by the owl instead, one voice at a time
/// as the others.
class StoryMiniGameCommentProvider : public Component {
public:
    /// Stops any line or hint first.
    Promise<> PlayPhraseAsync(Ref<StoryPhrase> phrase);
    void PlayPhrase(Ref<StoryPhrase> phrase);
    void RunHint();
    void StopHint();
    void StopPhrase();
    StoryHero& Speaker() const { return *_speaker; }
    /// Whether the hero or the owl is saying a line.
    bool IsSpeaking() const;

private:
    Promise<> PlayPhraseRun(Ref<StoryPhrase> phrase) { return PlayPhraseAsync(phrase); }
    Promise<> PlayHint();
    Promise<> Say(Ref<StoryPhrase> phrase);
    void OnCancelPhrase();
    bool IsNarrated(const StoryPhrase& phrase) const;

    /// The chapter's hero, unless the scene names another.
    Inject<StoryHero> _speaker{"hero"};
    Inject<StoryHero> _narrator{"speaker", Need::Optional};
    Ref<StoryPhrase> _hintPhrase;
    std::vector<Ref<StoryPhrase>> _narratorPhrases;
    float _hintDelay = 15;
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(StoryMiniGameCommentProvider, (Component), (RunHint, StopHint, StopPhrase), (),
                         (_speaker, _narrator, _hintPhrase, _narratorPhrases, _hintDelay))
};

/// A game played inside a chapter. The branch calls these in order: Initialize, StartGame, PlayRound until the score
/// reaches the total, then FinishGame.
class StoryMiniGameGameplay : public Component {
public:
    /// Prepares the game and gives the score that completes it.
    virtual int Initialize() = 0;
    virtual Promise<> StartGame() = 0;
    /// One step; gives the change of the score.
    virtual Promise<int> PlayRound() = 0;
    virtual Promise<> FinishGame() = 0;

    StoryMiniGameCommentProvider& CommentProvider() const { return *_commentProvider; }
    /// Whether one of its lines is being said.
    bool IsCommenting() const { return _commentProvider && _commentProvider->IsSpeaking(); }

private:
    Ref<StoryMiniGameCommentProvider> _commentProvider;

    BOOST_DESCRIBE_CLASS(StoryMiniGameGameplay, (Component), (), (), (_commentProvider))
};

/// A bar whose width shows how much of the game is done.
class StoryMiniGameMeasure : public Component {
public:
    void ShowProgress(int progress, int total, float duration);

private:
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(StoryMiniGameMeasure, (Component), (), (), ())
};

/// What plays after a game.
class StoryMiniGameFinishEffect : public Component {
public:
    virtual Promise<> Show() = 0;
};

class StoryMiniGameDefaultFinishEffect : public StoryMiniGameFinishEffect {
public:
    Promise<> Show() override;

private:
    float _duration = 4;
    std::vector<Ref<Particles>> _effects;

    BOOST_DESCRIBE_CLASS(StoryMiniGameDefaultFinishEffect, (StoryMiniGameFinishEffect), (), (), (_duration, _effects))
};

/// Sparks and a sound at the place of a right move.
class StoryMiniGameRightAnswerEffect : public Component {
public:
    /// Starts again from the beginning if it is still playing.
    Promise<> PlayAsync();
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetOrder(int order);

private:
    Ref<ParticlesTrigger> _effect;
    Ref<StorySoundTrigger> _sound;
    float _duration = 0;
    Ref<SortingGroup> _sorting;

    BOOST_DESCRIBE_CLASS(StoryMiniGameRightAnswerEffect, (Component), (), (), (_effect, _sound, _duration, _sorting))
};

/// The kit's tap relay under the name that the story games' scenes use.
class StoryMiniGameClickHandler : public TapRelay {
    BOOST_DESCRIBE_CLASS(StoryMiniGameClickHandler, (TapRelay), (), (), ())
};

/// A story object of the berry game, whose tap is its own kind of action.
class StoryBerryGameObject : public StoryObject {
public:
    /// Its collider is on only during the wait.
    Promise<> WaitActivate() override;
    virtual Promise<> WaitAction() = 0;

private:
    void StopTaking();
};

/// An object that is dragged rather than tapped: arming it completes at once.
class MiniGameDragObject : public StoryObject {
public:
    Promise<> WaitActivate() override { return {}; }

    BOOST_DESCRIBE_CLASS(MiniGameDragObject, (StoryObject), (), (), ())
};

/// A story game as a branch of its chapter: shows its view, plays its steps to the total with a bar, celebrates and
/// hides again. It ends once the game is won, before the celebration.
class StoryMiniGameBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;
    /// Ends the game early, without its finish.
    void CloseGame();

    int Score() const { return _score; }
    int TotalScore() const { return _totalScore; }
    bool IsPlaying() const { return _gameProcessing; }
    StoryMiniGameGameplay& Gameplay() const { return *_gameplay; }

private:
    void OnCreate() override;
    void Initialize();
    void ChangeScore(int difference);
    /// A game lies in its chapter's picture while hidden, faded out: then nothing of it may catch the pointer, or
    /// take a drop, whatever its pieces' colliders are set to.
    void TakePointer(bool taking);
    void FadeHiddenWhilePlayed(bool shown);

    Ref<BoolAnimator> _animator;
    Ref<StoryMiniGameMeasure> _measure;
    Ref<StoryMiniGameGameplay> _gameplay;
    Ref<StoryMiniGameFinishEffect> _finishEffect;
    Ref<StorySoundTrigger> _showSound, _winSound, _hideSound;
    /// Pictures of the chapter that the game's view stands over and that would show round it, like a room's own table
    /// under the close-up of a table: they fade out as the game fades in, and back as it fades out.
    std::vector<Ref<Sprite>> _hiddenWhilePlayed;
    int _totalScore = 0;
    int _score = 0;
    bool _gameProcessing = false;
    bool _gameCompleted = false;
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(StoryMiniGameBranch, (StoryScenarioBranch), (CloseGame), (),
                         (_animator, _measure, _gameplay, _finishEffect, _showSound, _winSound, _hideSound,
                          _hiddenWhilePlayed))
};

/// A chapter that is only a story game, so that the game can be played on its own before or apart from its tale.
class StoryMiniGameHostScenario : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryMiniGameBranch> _game;

    BOOST_DESCRIBE_CLASS(StoryMiniGameHostScenario, (StoryScenario), (), (), (_game))
};

} // namespace Ruridid::Story::MiniGames
