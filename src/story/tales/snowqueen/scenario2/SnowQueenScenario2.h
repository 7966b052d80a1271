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
RURIDID_STORY_BRANCH(SnowQueenStory2StartBranch, StoryStartBranch, Order::SpeakerFirst, Eye::Opens);

/// The hero's remark on the straw, at every tap.
class SnowQueenStoryStrawBranch : public StoryTalkBranch {
public:
    SnowQueenStoryStrawBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroStrawPhrase}}; }

    Inject<StoryPhrase> _heroStrawPhrase{"heroStrawPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryStrawBranch, (StoryTalkBranch), (), (), (_heroStrawPhrase))
};

/// The hero's remark on the locked chest, at every tap.
class SnowQueenStoryChestFirstBranch : public StoryTalkBranch {
public:
    SnowQueenStoryChestFirstBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroChestPhrase}}; }

    Inject<StoryPhrase> _heroChestPhrase{"heroChestPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryChestFirstBranch, (StoryTalkBranch), (), (), (_heroChestPhrase))
};

/// The locked pigeons hurry the hero, tell of the troll and of the key; then the chest glows.
class SnowQueenStoryPigeonsLockedBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_pigeons, _pigeonsFasterPhrase}, {_hero, _heroRescuePhrase},    {_pigeons, _pigeonsTrollPhrase},
                {_hero, _heroReleasePhrase},      {_pigeons, _pigeonsKeyPhrase}, Rearm(_chest)};
    }

    Inject<SnowQueenStoryPigeon> _pigeons;
    Inject<StoryClickableHighlightingObject> _chest{"chest"};
    Inject<StoryPhrase> _pigeonsFasterPhrase{"pigeonsFasterPhrase"}, _heroRescuePhrase{"heroRescuePhrase"},
        _pigeonsTrollPhrase{"pigeonsTrollPhrase"}, _heroReleasePhrase{"heroReleasePhrase"},
        _pigeonsKeyPhrase{"pigeonsKeyPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeonsLockedBranch, (StoryTalkBranch), (), (),
                         (_pigeons, _chest, _pigeonsFasterPhrase, _heroRescuePhrase, _pigeonsTrollPhrase,
                          _heroReleasePhrase, _pigeonsKeyPhrase))
};

/// The hero speaks of the key, and the eye closes before the search.
class SnowQueenStoryChestSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroKeyPhrase}, CloseEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroKeyPhrase{"heroKeyPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryChestSecondBranch, (StoryTalkBranch), (), (), (_wizardEyeFx, _heroKeyPhrase))
};

/// The cage opens.
class SnowQueenStoryPigeonsUnlockBranch : public StoryScenarioBranch {
    Promise<> Play() override;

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

    Inject<SnowQueenStoryPigeon> _pigeons;
    Inject<StoryPhrase> _speakerGameOutroPhrase{"speakerGameOutroPhrase"}, _pigeonsThanksPhrase{"pigeonsThanksPhrase"},
        _heroThanksPhrase{"heroThanksPhrase"}, _speakerShardPhrase{"speakerShardPhrase"},
        _pigeonsStrawPhrase{"pigeonsStrawPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPigeonsReleasedBranch, (StoryTalkBranch), (), (),
                         (_pigeons, _speakerGameOutroPhrase, _pigeonsThanksPhrase, _heroThanksPhrase,
                          _speakerShardPhrase, _pigeonsStrawPhrase))
};

/// Found in the straw and left there, each after a word from the hero.
class SnowQueenStoryHairpinBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroHairpinPhrase}, Hide(_hairpin)}; }

    Inject<StoryPhrase> _heroHairpinPhrase{"heroHairpinPhrase"};
    Inject<StoryCloseViewObject> _hairpin{"hairpin"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryHairpinBranch, (StoryTalkBranch), (), (), (_heroHairpinPhrase, _hairpin))
};

class SnowQueenStoryBraceletBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroBraceletPhrase}, Hide(_bracelet)}; }

    Inject<StoryPhrase> _heroBraceletPhrase{"heroBraceletPhrase"};
    Inject<StoryCloseViewObject> _bracelet{"bracelet"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryBraceletBranch, (StoryTalkBranch), (), (), (_heroBraceletPhrase, _bracelet))
};

/// The hero speaks of the shard, which then flies to the hero.
RURIDID_STORY_BRANCH(SnowQueenStory2ShardBranch, StoryShardBranch, Order::SpeakThenTake, "mirror");

class SnowQueenStory2ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerOutroPhrase}}; }

    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory2ExitBranch, (StoryTalkBranch), (), (), (_speakerOutroPhrase))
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
