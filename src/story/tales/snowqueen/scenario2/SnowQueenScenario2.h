#pragma once

#include "story/engine/chapter/StoryChapter.h"
#include "story/engine/objects/StoryObjects.h"

// The Snow Queen, the palace room: the pigeons locked in their cage by the troll, the chest whose key lies hidden
// among the clutter, and the straw in which the shard lies beside a hairpin and a bracelet.

namespace Ruridid::Story::SnowQueen::Scenario2 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace SnowQueenStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroBraceletPhrase, heroChestPhrase, heroHairpinPhrase, heroShardPhrase,
                  heroThanksPhrase, heroKeyPhrase, heroReleasePhrase, heroRescuePhrase, speakerIntroPhrase,
                  speakerOutroPhrase, speakerShardPhrase, heroStrawPhrase, speakerGameOutroPhrase, pigeonsFasterPhrase,
                  pigeonsKeyPhrase, pigeonsStrawPhrase, pigeonsTrollPhrase, pigeonsThanksPhrase, mirror, hairpin,
                  bracelet)
} // namespace SnowQueenStoryScenarioBindings

/// The pigeons in their cage: one tappable thing with two looks, locked and free, and a voice of its own.
class SnowQueenStoryPigeon : public Story2StatesClickableObject {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }

private:
    Ref<StoryHeroSpeaker> _speaker;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeon, (Story2StatesClickableObject), (), (), (_speaker))
};

/// The hero comes, the owl begins, the hero looks about, and the wizard's eye opens.
class SnowQueenStory2StartBranch : public StoryStartBranch {
public:
    SnowQueenStory2StartBranch() : StoryStartBranch(Order::SpeakerFirst, Eye::Opens) {}

    BOOST_DESCRIBE_CLASS(SnowQueenStory2StartBranch, (StoryStartBranch), (), (), ())
};

/// The hero's remark on the straw, at every tap.
class SnowQueenStoryStrawBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroStrawPhrase{"heroStrawPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryStrawBranch, (StoryScenarioBranch), (), (), (_hero, _heroStrawPhrase))
};

/// The hero's remark on the locked chest, at every tap.
class SnowQueenStoryChestFirstBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroChestPhrase{"heroChestPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryChestFirstBranch, (StoryScenarioBranch), (), (), (_hero, _heroChestPhrase))
};

/// The locked pigeons hurry the hero, tell of the troll and of the key; then the chest glows.
class SnowQueenStoryPigeonsLockedBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<SnowQueenStoryPigeon> _pigeons;
    Inject<StoryClickableHighlightingObject> _chest{"chest"};
    Inject<StoryPhrase> _pigeonsFasterPhrase{"pigeonsFasterPhrase"}, _heroRescuePhrase{"heroRescuePhrase"},
        _pigeonsTrollPhrase{"pigeonsTrollPhrase"}, _heroReleasePhrase{"heroReleasePhrase"},
        _pigeonsKeyPhrase{"pigeonsKeyPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeonsLockedBranch, (StoryScenarioBranch), (), (),
                         (_hero, _pigeons, _chest, _pigeonsFasterPhrase, _heroRescuePhrase, _pigeonsTrollPhrase,
                          _heroReleasePhrase, _pigeonsKeyPhrase))
};

/// The hero speaks of the key, and the eye closes before the search.
class SnowQueenStoryChestSecondBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroKeyPhrase{"heroKeyPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryChestSecondBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _hero, _heroKeyPhrase))
};

/// The cage opens.
class SnowQueenStoryPigeonsUnlockBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<SnowQueenStoryPigeon> _pigeons;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeonsUnlockBranch, (StoryScenarioBranch), (), (), (_pigeons))
};

/// The freed pigeons and the hero thank each other, and the owl and the pigeons send the hero to the straw.
class SnowQueenStoryPigeonsReleasedBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_speaker, _speakerGameOutroPhrase},
                {_pigeons, _pigeonsThanksPhrase},
                {_hero, _heroThanksPhrase},
                {_speaker, _speakerShardPhrase},
                {_pigeons, _pigeonsStrawPhrase}};
    }

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<SnowQueenStoryPigeon> _pigeons;
    Inject<StoryPhrase> _speakerGameOutroPhrase{"speakerGameOutroPhrase"}, _pigeonsThanksPhrase{"pigeonsThanksPhrase"},
        _heroThanksPhrase{"heroThanksPhrase"}, _speakerShardPhrase{"speakerShardPhrase"},
        _pigeonsStrawPhrase{"pigeonsStrawPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeonsReleasedBranch, (StoryTalkBranch), (), (),
                         (_hero, _speaker, _pigeons, _speakerGameOutroPhrase, _pigeonsThanksPhrase, _heroThanksPhrase,
                          _speakerShardPhrase, _pigeonsStrawPhrase))
};

/// Found in the straw and left there, each after a word from the hero.
class SnowQueenStoryHairpinBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroHairpinPhrase{"heroHairpinPhrase"};
    Inject<StoryCloseViewObject> _hairpin{"hairpin"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryHairpinBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroHairpinPhrase, _hairpin))
};

class SnowQueenStoryBraceletBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroBraceletPhrase{"heroBraceletPhrase"};
    Inject<StoryCloseViewObject> _bracelet{"bracelet"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryBraceletBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroBraceletPhrase, _bracelet))
};

/// The hero speaks of the shard, which then flies to the hero.
class SnowQueenStory2ShardBranch : public StoryShardBranch {
public:
    SnowQueenStory2ShardBranch() : StoryShardBranch(Order::SpeakThenTake, "mirror") {}

    BOOST_DESCRIBE_CLASS(SnowQueenStory2ShardBranch, (StoryShardBranch), (), (), ())
};

class SnowQueenStory2ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerOutroPhrase}}; }

    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory2ExitBranch, (StoryTalkBranch), (), (), (_speaker, _speakerOutroPhrase))
};

} // namespace Ruridid::Story::SnowQueen::Scenario2

namespace Ruridid::Story::SnowQueen {

/// The palace room: the fork of the straw, the chest and the pigeons until the pigeons have spoken, the chest once
/// more, the search for the key, the freed pigeons, and the straw with its two close views.
class SnowQueenStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _straw;
    Ref<StoryScenarioBranch> _pigeonsLockedBranch;
    Ref<StoryScenarioBranch> _pigeonsReleasedBranch;
    Ref<StoryScenarioBranch> _chestSecondBranch;
    Ref<StoryScenarioFork> _roomEnterFork;
    Ref<StoryScenarioFork> _pigeonsSpokenFork;
    Ref<StoryCloseViewMenuTemplate> _strawFirstMenu;
    Ref<StoryCloseViewMenuTemplate> _strawSecondMenu;
    Ref<MiniGames::StoryMiniGameBranch> _findKeyGame;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenario2, (StoryScenario), (), (),
                         (_straw, _pigeonsLockedBranch, _pigeonsReleasedBranch, _chestSecondBranch, _roomEnterFork,
                          _pigeonsSpokenFork, _strawFirstMenu, _strawSecondMenu, _findKeyGame))
};

using SnowQueenStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<SnowQueenStoryScenario2>;

} // namespace Ruridid::Story::SnowQueen
