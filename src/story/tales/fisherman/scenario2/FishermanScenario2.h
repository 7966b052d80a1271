#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The fisherman and the golden fish, the beach: the old man's seine is torn, the seagull and the crab would mend it
// but for the tree over their stone, whose branches the wind has turned about; once the child has set the branches
// right in the tree game, the two go to the boat and mend the seine, in which lies a shard of the broken mirror.

namespace Ruridid::Story::Fisherman::Scenario2 {

/// The ids that the chapter binds.
namespace FishermanStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroGreetingsPhrase, heroHelpPhrase, heroSeinePhrase, heroTreePhrase,
                  heroThanksPhrase, heroShardPhrase, seagullBrokenPhrase, seagullStonePhrase, seagullNoPhrase,
                  seagullThanksPhrase, crabStonePhrase, speakerIntroPhrase, speakerHelpPhrase, tree, seine,
                  seineOnBeach, seagull, crab)
} // namespace FishermanStoryScenarioBindings

/// The animations of a beach character: its figure on the beach goes to the boat, and its figure in the boat comes
/// back to the nest.
class FishermanStoryBeachCharacterAnimator : public StoryObjectAnimator {
public:
    Promise<> MoveToBoat();
    Promise<> MoveToNest();

private:
    Ref<TriggerAnimator> _onBeachAnimator, _onBoatAnimator;

    BOOST_DESCRIBE_CLASS(FishermanStoryBeachCharacterAnimator, (StoryObjectAnimator), (), (),
                         (_onBeachAnimator, _onBoatAnimator))
};

/// A character of the beach who may be tapped, glows, and speaks with its own voice.
class FishermanStoryBeachCharacter : public StoryClickableHighlightingObject {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    Promise<> MoveToBoat();
    Promise<> MoveToNest();

private:
    Ref<StoryHeroSpeaker> _speaker;
    Ref<FishermanStoryBeachCharacterAnimator> _animator;

    BOOST_DESCRIBE_CLASS(FishermanStoryBeachCharacter, (StoryClickableHighlightingObject), (), (),
                         (_speaker, _animator))
};

/// The seagull and the crab together: they go to the boat and back side by side, and whether they glow.
class FishermanStoryBeachCharacters : public Component {
public:
    /// Both at once; the show sound once both are there.
    Promise<> MoveToBoat();
    Promise<> MoveToNest();
    void DisableHighlight();
    void ResetHighlight();

private:
    Ref<FishermanStoryBeachCharacter> _seagull, _crab;
    Ref<StorySoundTrigger> _showSound;

    BOOST_DESCRIBE_CLASS(FishermanStoryBeachCharacters, (Component), (DisableHighlight, ResetHighlight), (),
                         (_seagull, _crab, _showSound))
};

/// The seine where it lies on the beach, which sparkles once mended.
class FishermanStorySeine : public Story2StatesClickableObject {
public:
    Promise<> PlayEffect();

private:
    Ref<MiniGames::StoryMiniGameRightAnswerEffect> _effect;

    BOOST_DESCRIBE_CLASS(FishermanStorySeine, (Story2StatesClickableObject), (), (), (_effect))
};

/// Binds the chapter's mirror, beach characters, tree, seines and lines.
class FishermanStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _heroIntroPhrase, _heroGreetingsPhrase, _heroHelpPhrase, _heroSeinePhrase, _heroTreePhrase,
        _heroThanksPhrase, _heroShardPhrase, _seagullBrokenPhrase, _seagullStonePhrase, _seagullNoPhrase,
        _seagullThanksPhrase, _crabStonePhrase, _speakerIntroPhrase, _speakerHelpPhrase;
    Ref<StoryCloseViewObject> _mirror;
    Ref<Story2StatesClickableObject> _tree, _seine;
    Ref<FishermanStoryBeachCharacter> _seagull, _crab;
    Ref<FishermanStoryBeachCharacters> _characters;
    Ref<FishermanStorySeine> _seineOnBeach;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenarioInstaller, (Installer), (), (),
                         (_heroIntroPhrase, _heroGreetingsPhrase, _heroHelpPhrase, _heroSeinePhrase, _heroTreePhrase,
                          _heroThanksPhrase, _heroShardPhrase, _seagullBrokenPhrase, _seagullStonePhrase,
                          _seagullNoPhrase, _seagullThanksPhrase, _crabStonePhrase, _speakerIntroPhrase,
                          _speakerHelpPhrase, _mirror, _tree, _seine, _seagull, _crab, _characters, _seineOnBeach))
};

/// The hero comes and speaks, the owl begins, and the wizard's eye opens.
RURIDID_STORY_BRANCH(FishermanStory2StartBranch, StoryStartBranch, Order::HeroFirst, Eye::Opens);

/// The torn seine: the owl says to ask the beach characters, who glow again.
class FishermanStorySeineBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroSeinePhrase}, {_speaker, _speakerHelpPhrase}, Rearm(_characters)};
    }

    Inject<StoryPhrase> _heroSeinePhrase{"heroSeinePhrase"}, _speakerHelpPhrase{"speakerHelpPhrase"};
    Inject<FishermanStoryBeachCharacters> _characters;

    BOOST_DESCRIBE_CLASS(FishermanStorySeineBranch, (StoryTalkBranch), (), (),
                         (_heroSeinePhrase, _speakerHelpPhrase, _characters))
};

/// The hero's remark on the tree, said at every tap until the seagull has spoken.
class FishermanStoryTreeFirstBranch : public StoryTalkBranch {
public:
    FishermanStoryTreeFirstBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroTreePhrase}}; }

    Inject<StoryPhrase> _heroTreePhrase{"heroTreePhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStoryTreeFirstBranch, (StoryTalkBranch), (), (), (_heroTreePhrase))
};

/// The seagull has no time yet, at every tap; the beach characters stop glowing.
class FishermanStorySeagullFirstBranch : public StoryTalkBranch {
public:
    FishermanStorySeagullFirstBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroGreetingsPhrase}, {_seagull, _seagullNoPhrase}, Disarm(_characters)};
    }

    Inject<StoryPhrase> _heroGreetingsPhrase{"heroGreetingsPhrase"}, _seagullNoPhrase{"seagullNoPhrase"};
    Inject<FishermanStoryBeachCharacter> _seagull{"seagull"};
    Inject<FishermanStoryBeachCharacters> _characters;

    BOOST_DESCRIBE_CLASS(FishermanStorySeagullFirstBranch, (StoryTalkBranch), (), (),
                         (_heroGreetingsPhrase, _seagullNoPhrase, _seagull, _characters))
};

/// The hero asks for help; the seagull and the crab tell of their stone under the tree, and the tree glows.
class FishermanStorySeagullSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroHelpPhrase},  {_seagull, _seagullStonePhrase},
                {_crab, _crabStonePhrase}, {_seagull, _seagullBrokenPhrase},
                Disarm(_characters),       Rearm(_tree)};
    }

    Inject<StoryPhrase> _heroHelpPhrase{"heroHelpPhrase"}, _seagullBrokenPhrase{"seagullBrokenPhrase"},
        _seagullStonePhrase{"seagullStonePhrase"}, _crabStonePhrase{"crabStonePhrase"};
    Inject<FishermanStoryBeachCharacter> _seagull{"seagull"}, _crab{"crab"};
    Inject<Story2StatesClickableObject> _tree{"tree"};
    Inject<FishermanStoryBeachCharacters> _characters;

    BOOST_DESCRIBE_CLASS(FishermanStorySeagullSecondBranch, (StoryTalkBranch), (), (),
                         (_heroHelpPhrase, _seagullBrokenPhrase, _seagullStonePhrase, _crabStonePhrase, _seagull, _crab,
                          _tree, _characters))
};

/// The eye closes; the game begins at once, and the tree of the picture is set right three seconds later.
class FishermanStoryTreeSecondBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;
    Promise<> WaitAndChangeState();

private:
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<Story2StatesClickableObject> _tree{"tree"};

    BOOST_DESCRIBE_CLASS(FishermanStoryTreeSecondBranch, (StoryScenarioBranch), (), (), (_wizardEyeFx, _tree))
};

/// The seagull thanks the child, the two go to the boat and mend the seine, come back, and the seine glows.
class FishermanStoryAfterGameBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroThanksPhrase{"heroThanksPhrase"}, _seagullThanksPhrase{"seagullThanksPhrase"};
    Inject<FishermanStoryBeachCharacter> _seagull{"seagull"};
    Inject<Story2StatesClickableObject> _seine{"seine"};
    Inject<FishermanStorySeine> _seineOnBeach{"seineOnBeach"};
    Inject<FishermanStoryBeachCharacters> _characters;

    BOOST_DESCRIBE_CLASS(FishermanStoryAfterGameBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroThanksPhrase, _seagullThanksPhrase, _seagull, _seine, _seineOnBeach, _characters))
};

/// The mirror's shard in the mended seine flies to the hero.
RURIDID_STORY_BRANCH(FishermanStory2ShardBranch, StoryShardBranch, Order::SpeakThenTake);

/// Ends the chapter without a word.
class FishermanStory2ExitBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

    BOOST_DESCRIBE_CLASS(FishermanStory2ExitBranch, (StoryScenarioBranch), (), (), ())
};

} // namespace Ruridid::Story::Fisherman::Scenario2

namespace Ruridid::Story::Fisherman {

/// The beach: the fork of the seine, the tree and the seagull until the seine is seen, the fork of the seagull and
/// the tree until the seagull has asked for the tree, the tree once more, its game, the mending of the seine, and
/// the seine's close view.
class FishermanStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _tree;
    StoryClickObjectBranchPair _seine;
    Ref<StoryScenarioBranch> _seineBranch;
    Ref<StoryScenarioBranch> _seagullSecondBranch;
    Ref<StoryScenarioBranch> _afterGameBranch;
    Ref<StoryScenarioFork> _seineFork;
    Ref<StoryScenarioFork> _seagullFork;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<MiniGames::StoryMiniGameBranch> _treeGame;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenario2, (StoryScenario), (), (),
                         (_tree, _seine, _seineBranch, _seagullSecondBranch, _afterGameBranch, _seineFork, _seagullFork,
                          _shardMenu, _treeGame))
};

using FishermanStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<FishermanStoryScenario2>;

} // namespace Ruridid::Story::Fisherman
