#pragma once

#include "story/engine/minigames/tool/StoryToolGame.h"

namespace Ruridid::Story::MiniGames::WashtubGame {

/// The washtub that the tools mend and clean. Each change of look fades it out and in again.
class StoryWashtubGameWashtub : public Component {
public:
    Collider& Collision() const;
    /// Waits for a tap, then answers it with a sound and a bounce and puts the glow out.
    Promise<> WaitClick();
    void Highlight();
    Promise<> SetStateAsync(int index);
    /// The broken look of the step, shown for a moment when the bucket comes before the broom.
    Promise<> SetBrokenStateAsync(int index);
    /// The look shown now.
    const Picture* ShownPicture() const;

private:
    void OnCreate() override;
    Promise<> ShowAsync(std::shared_ptr<Picture> picture);

    Ref<StorySoundTrigger> _clickSound;
    Ref<StoryClickAnimator> _clickAnimator;
    Ref<Sprite> _renderer;
    Ref<StoryHighlight> _highlight;
    std::vector<std::shared_ptr<Picture>> _phaseSprites;
    Ref<BoolAnimator> _visibleAnimator;
    std::vector<std::shared_ptr<Picture>> _brokenSprites;

    BOOST_DESCRIBE_CLASS(StoryWashtubGameWashtub, (Component), (), (),
                         (_clickSound, _clickAnimator, _renderer, _highlight, _phaseSprites, _visibleAnimator,
                          _brokenSprites))
};

/// The cleaning animation of one tool.
class StoryWashtubGameCleanEffect {
public:
    const std::string& ToolId() const { return _toolId; }
    const Ref<TriggerAnimator>& Animator() const { return _animator; }

private:
    std::string _toolId;
    Ref<TriggerAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryWashtubGameCleanEffect, (), (), (), (_toolId, _animator))
};

class StoryWashtubGameCleanEffects : public Component {
public:
    /// Plays the first animation of the tool; a tool without one finishes at once.
    Promise<> PlayEffectOf(std::string toolId);

private:
    std::vector<StoryWashtubGameCleanEffect> _effects;

    BOOST_DESCRIBE_CLASS(StoryWashtubGameCleanEffects, (Component), (), (), (_effects))
};

/// Judges a tool used on the washtub: the right one cleans and moves the washtub on, a wrong one is commented on.
/// The bucket where the broom is wanted shows the washtub broken and waits for its comment.
class StoryWashtubGameToolReaction : public Component {
public:
    static constexpr std::string_view kBroom = "broom";
    static constexpr std::string_view kBucket = "bucket";

    int OrderLength() const { return int(_toolOrder.size()); }
    void Initialize(StoryWashtubGameWashtub& washtub, StoryMiniGameCommentProvider& provider);
    /// Whether the tool is the one wanted; completes once the part of the reaction that is waited for is over.
    Promise<bool> ReactAndGetRoundResult(std::string toolId);
    Promise<> BucketReaction();

    int ExpectedToolIndex() const { return _expectedToolIndex; }
    /// The tool that the next step wants, or an empty id once all are done.
    std::string ExpectedTool() const;

private:
    Promise<> GiveComment(std::string expectedTool, std::string usedTool);
    Promise<> SetWashtubState(int index);
    Promise<> PlayRightAnswerEffect();

    Ref<ToolGame::StoryToolGameComments> _comments;
    Ref<StoryWashtubGameCleanEffects> _effects;
    std::vector<std::string> _toolOrder;
    Ref<StoryMiniGameRightAnswerEffect> _rightAnswerEffect;
    Ref<StorySoundTrigger> _wrongBucketReactionSound;
    int _expectedToolIndex = 0;
    Ref<StoryWashtubGameWashtub> _washtub;
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(StoryWashtubGameToolReaction, (Component), (), (),
                         (_comments, _effects, _toolOrder, _rightAnswerEffect, _wrongBucketReactionSound))
};

/// Mend and clean the washtub: pick a tool, tap the washtub. A right tool does its work and leaves the game; a wrong
/// one is put down again.
class StoryWashtubGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    ToolGame::StoryToolGameToolController& Controller() const { return *_controller; }
    StoryWashtubGameToolReaction& Reaction() const { return *_toolReaction; }
    StoryWashtubGameWashtub& Washtub() const { return *_washtub; }
    /// Whether a tool use is being judged now: from the tap on the washtub to the end of the awaited reaction.
    bool IsJudging() const { return _judging; }

private:
    Ref<ToolGame::StoryToolGameToolController> _controller;
    Ref<StoryWashtubGameToolReaction> _toolReaction;
    Ref<StoryWashtubGameWashtub> _washtub;
    Ref<StoryPhrase> _introPhrase, _outroPhrase;
    bool _judging = false;

    BOOST_DESCRIBE_CLASS(StoryWashtubGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_controller, _toolReaction, _washtub, _introPhrase, _outroPhrase))
};

} // namespace Ruridid::Story::MiniGames::WashtubGame
