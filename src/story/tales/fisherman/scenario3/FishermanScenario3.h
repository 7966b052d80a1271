#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The fisherman and the golden fish, the sea castle: an octopus guards the door and will let nobody in until it has
// been caught at its game of catch; then the golden fish is near, the last shard of the mirror lies in the castle, and
// the old man and his wife are shown happy at the end of the tale.

namespace Ruridid::Story::Fisherman::Scenario3 {

/// The ids of the chapter's phrases and objects, as its installer binds them.
namespace FishermanStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroGoldenFishPhrase, heroLetMeInPhrase, heroShardPhrase, octopusNoPhrase,
                  octopusStopPhrase, speakerFightPhrase, speakerIntroPhrase, speakerOutroPhrase, speakerWinPhrase,
                  oldCouple)
} // namespace FishermanStoryScenarioBindings

/// The octopus at the castle's door: it speaks with its own voice, and in the game of catch it ducks under the water
/// and comes up again somewhere else. It takes no taps itself; the spots where it shows do.
class FishermanStoryOctopus : public Component {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    /// Ducks away, moves under the water to the position, and comes up there.
    Promise<> MoveTo(Vec3 position);
    /// The caught octopus's giggle and wriggle, to its end.
    Promise<> Hit();
    /// Ducks away for good.
    Promise<> PlayFinal();

private:
    Ref<StoryHeroSpeaker> _speaker;
    Ref<TriggerAnimator> _hitAnimator;
    Ref<BoolAnimator> _moveAnimator;
    Ref<SortingGroup> _sorting;
    int _gameSortingOrder = 1;

    BOOST_DESCRIBE_CLASS(FishermanStoryOctopus, (Component), (), (),
                         (_speaker, _hitAnimator, _moveAnimator, _sorting, _gameSortingOrder))
};

/// A spot where the octopus can come up; its collider is the tap area, and it takes taps only while it is waited on.
class FishermanStoryOctopusWaypoint : public Component {
public:
    Vec3 Position() const;
    Ruridid::Collider& Collider() const;
    void SetColliderActive(bool value);
    /// Until the spot is tapped, which raises `clicked`; the collider is on only meanwhile, also if it is cut off.
    Promise<> WaitForClick();

    Event<> clicked;

private:
    void Validate() override;

    BOOST_DESCRIBE_CLASS(FishermanStoryOctopusWaypoint, (Component), (), (), ())
};

/// The game of catch with the octopus: it shows at one spot after another, never twice in a row at the same one, and
/// the child has a short while to tap it there. Each catch counts once; `_rounds` catches win.
class FishermanStoryOctopusArenaController : public Component {
public:
    Promise<> PlayFight();
    /// Counts the current round as a catch.
    void Hit();
    /// The time that the octopus stays at a spot.
    Promise<> WaitOnPoint();
    /// The next spot: any at first, then never the one before, except where there is only one.
    FishermanStoryOctopusWaypoint& GetRandomWaypoint();

    const std::vector<Ref<FishermanStoryOctopusWaypoint>>& Waypoints() const { return _waypoints; }
    int RoundsCompleted() const { return _roundsCompleted; }
    int Rounds() const { return _rounds; }

private:
    void Validate() override;

    Ref<FishermanStoryOctopus> _octopus;
    std::vector<Ref<FishermanStoryOctopusWaypoint>> _waypoints;
    Ref<MiniGames::StoryMiniGameRightAnswerEffect> _effect;
    Ref<StoryCharacterHint> _hint;
    int _rounds = 0;
    float _onPointStayDuration = 2;
    int _roundsCompleted = 0;
    bool _hit = false;
    int _lastPointIndex = -1;

    BOOST_DESCRIBE_CLASS(FishermanStoryOctopusArenaController, (Component), (), (),
                         (_octopus, _waypoints, _effect, _hint, _rounds, _onPointStayDuration))
};

/// Binds the chapter's objects and phrases, in the order the chapter has always bound them.
class FishermanStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _heroIntroPhrase, _heroGoldenFishPhrase, _heroLetMeInPhrase, _heroShardPhrase, _octopusNoPhrase,
        _octopusStopPhrase, _speakerFightPhrase, _speakerIntroPhrase, _speakerOutroPhrase, _speakerWinPhrase;
    Ref<StoryCloseViewObject> _mirror;
    Ref<FishermanStoryOctopus> _octopus;
    Ref<StoryHero> _oldCouple;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenarioInstaller, (Installer), (), (),
                         (_heroIntroPhrase, _heroGoldenFishPhrase, _heroLetMeInPhrase, _heroShardPhrase,
                          _octopusNoPhrase, _octopusStopPhrase, _speakerFightPhrase, _speakerIntroPhrase,
                          _speakerOutroPhrase, _speakerWinPhrase, _mirror, _octopus, _oldCouple))
};

/// The hero comes to the sea, and the owl and the hero tell where they are.
RURIDID_STORY_BRANCH(FishermanStory3StartBranch, StoryStartBranch, Order::SpeakerFirst);

/// The octopus stops the hero at the castle, will not let anyone by, and the owl calls for the game of catch; the hero
/// steps aside for it.
class FishermanStoryCastleBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_octopus, _octopusStopPhrase},
                {_hero, _heroLetMeInPhrase},
                {_octopus, _octopusNoPhrase},
                {_speaker, _speakerFightPhrase},
                // Out of the way of the game of catch; the branch after it brings the hero back.
                Hide(_hero)};
    }

    Inject<StoryPhrase> _heroLetMeInPhrase{"heroLetMeInPhrase"}, _speakerFightPhrase{"speakerFightPhrase"},
        _octopusStopPhrase{"octopusStopPhrase"}, _octopusNoPhrase{"octopusNoPhrase"};
    Inject<FishermanStoryOctopus> _octopus;

    BOOST_DESCRIBE_CLASS(FishermanStoryCastleBranch, (StoryTalkBranch), (), (),
                         (_heroLetMeInPhrase, _speakerFightPhrase, _octopusStopPhrase, _octopusNoPhrase, _octopus))
};

/// The owl praises the catch, the hero comes back and speaks of the golden fish, and the wizard's eye opens. The
/// octopus's lines are taken too, though it says nothing more.
class FishermanStory3AfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_speaker, _speakerWinPhrase}, Show(_hero), {_hero, _heroGoldenFishPhrase}, OpenEye(_wizardEyeFx)};
    }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroGoldenFishPhrase{"heroGoldenFishPhrase"}, _speakerWinPhrase{"speakerWinPhrase"},
        _octopusStopPhrase{"octopusStopPhrase"}, _octopusNoPhrase{"octopusNoPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStory3AfterGameBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _heroGoldenFishPhrase, _speakerWinPhrase, _octopusStopPhrase, _octopusNoPhrase))
};

/// The wizard's eye closes on the castle.
class FishermanStoryCastleSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {CloseEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(FishermanStoryCastleSecondBranch, (StoryTalkBranch), (), (), (_wizardEyeFx))
};

/// The hero finds the mirror's last shard in the castle, and it flies to the hero.
RURIDID_STORY_BRANCH(FishermanStory3ShardBranch, StoryShardBranch, Order::SpeakThenTake);

/// The old man and his wife come, and the owl ends the tale.
class FishermanStory3ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Show(_oldCouple), Pause(0.5f), {_speaker, _speakerOutroPhrase}}; }

    Inject<StoryHero> _oldCouple{"oldCouple"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStory3ExitBranch, (StoryTalkBranch), (), (), (_oldCouple, _speakerOutroPhrase))
};

} // namespace Ruridid::Story::Fisherman::Scenario3

namespace Ruridid::Story::Fisherman {

/// The sea castle: the castle's first tap and the octopus's game of catch, the words after it, the castle's second
/// tap, the close view with the mirror's shard, and the shards game.
class FishermanStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _castleFirst;
    StoryClickObjectBranchPair _castleSecond;
    Ref<StoryScenarioBranch> _afterGame;
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;
    Ref<Scenario3::FishermanStoryOctopusArenaController> _octopusArena;
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenario3, (StoryScenario), (), (),
                         (_castleFirst, _castleSecond, _afterGame, _mirrorMenu, _octopusArena, _shardGame))
};

using FishermanStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<FishermanStoryScenario3>;

} // namespace Ruridid::Story::Fisherman
