#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The Snow Queen, the garden: a hurried crow tells where to look, the sad flowers of the garden are planted in their
// pots and bloom again, and they say where the little rogue lives. The shard of the mirror hides behind the window.

namespace Ruridid::Story::SnowQueen::Scenario1 {

/// The ids of the chapter's phrases, as its template binds them.
namespace SnowQueenStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroFlowerReactionPhrase, heroGreetingPhrase, heroLatePhrase, heroShardPhrase,
                  heroThanksPhrase, heroTrollPhrase, heroTrollQuestionPhrase, heroWherePhrase, speakerIntroPhrase,
                  speakerOutroPhrase, speakerShardPhrase, crowFlowerPhrase, crowGardenPhrase, crowLatePhrase,
                  flowerTrollPhrase, flowerThanksPhrase, flowerRoguePhrase)
} // namespace SnowQueenStoryScenarioBindings

/// All the flowers of the garden: they speak with one voice, glow or not together, and bloom together.
class SnowQueenStoryFlowers : public Component {
public:
    /// Said once, by the voice that all the flowers share.
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    void ResetHighlight();
    void DisableHighlight();
    /// Every flower turns to its other look, without a sound.
    void ChangeState();

private:
    Ref<StoryHeroSpeaker> _speaker;
    std::vector<Ref<Story2StatesClickableObject>> _flowers;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryFlowers, (Component), (), (), (_speaker, _flowers))
};

/// The hero comes, the owl begins, the hero looks about, and the wizard's eye opens.
RURIDID_STORY_BRANCH(SnowQueenStory1StartBranch, StoryStartBranch, Order::SpeakerFirst, Eye::Opens);

/// The crow, in a hurry, speaks of the troll, the flowers and the garden; then the flowers glow again.
class SnowQueenStoryCrowBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroGreetingPhrase},
                {_crow, _crowLatePhrase},
                {_hero, _heroTrollPhrase},
                {_crow, _crowFlowerPhrase},
                {_hero, _heroLatePhrase},
                {_crow, _crowGardenPhrase},
                Rearm(_flowers)};
    }

    Inject<StoryClickableStaticCharacter> _crow;
    Inject<StoryPhrase> _heroGreetingPhrase{"heroGreetingPhrase"}, _heroTrollPhrase{"heroTrollPhrase"},
        _heroLatePhrase{"heroLatePhrase"}, _crowLatePhrase{"crowLatePhrase"}, _crowFlowerPhrase{"crowFlowerPhrase"},
        _crowGardenPhrase{"crowGardenPhrase"};
    Inject<SnowQueenStoryFlowers> _flowers;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryCrowBranch, (StoryTalkBranch), (), (),
                         (_crow, _heroGreetingPhrase, _heroTrollPhrase, _heroLatePhrase, _crowLatePhrase,
                          _crowFlowerPhrase, _crowGardenPhrase, _flowers))
};

/// The hero is sad to see the flowers so; heard at every tap, since it never ends.
class SnowQueenStoryFlowerBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> LookSad();

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _heroFlowerReactionPhrase{"heroFlowerReactionPhrase"};
    Inject<SnowQueenStoryFlowers> _flowers;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryFlowerBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroEmotions, _heroFlowerReactionPhrase, _flowers))
};

/// The eye closes before the flowers are planted.
class SnowQueenStoryFlowerGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {CloseEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryFlowerGameBranch, (StoryTalkBranch), (), (), (_wizardEyeFx))
};

/// The flowers of the garden bloom again.
class SnowQueenStoryFlowerReviveBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<SnowQueenStoryFlowers> _flowers;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryFlowerReviveBranch, (StoryScenarioBranch), (), (), (_flowers))
};

/// The flowers thank the hero and tell of the troll and of the little rogue.
class SnowQueenStoryFlowerDialogueBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_flowers, _flowerThanksPhrase},
                {_hero, _heroTrollQuestionPhrase},
                {_flowers, _flowerTrollPhrase},
                {_hero, _heroWherePhrase},
                {_flowers, _flowerRoguePhrase}};
    }

    Inject<SnowQueenStoryFlowers> _flowers;
    Inject<StoryPhrase> _heroTrollQuestionPhrase{"heroTrollQuestionPhrase"}, _heroWherePhrase{"heroWherePhrase"},
        _flowerThanksPhrase{"flowerThanksPhrase"}, _flowerTrollPhrase{"flowerTrollPhrase"},
        _flowerRoguePhrase{"flowerRoguePhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryFlowerDialogueBranch, (StoryTalkBranch), (), (),
                         (_flowers, _heroTrollQuestionPhrase, _heroWherePhrase, _flowerThanksPhrase, _flowerTrollPhrase,
                          _flowerRoguePhrase))
};

/// The owl asks where the shard is, and the eye opens again.
class SnowQueenStoryShardSearchBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerShardPhrase}, OpenEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _speakerShardPhrase{"speakerShardPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryShardSearchBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _speakerShardPhrase))
};

/// The shard flies to the hero, who speaks of it: found early, in the forks.
RURIDID_STORY_BRANCH(SnowQueenStory1ShardBranch, StoryShardBranch, Order::TakeThenSpeak);

/// The same, found behind the window after the owl has asked for it.
RURIDID_STORY_BRANCH(SnowQueenStory1Shard2Branch, StoryShardBranch, Order::TakeThenSpeak);

/// The eye fades while the owl closes the chapter.
class SnowQueenStory1ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory1ExitBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _speaker, _speakerOutroPhrase))
};

} // namespace Ruridid::Story::SnowQueen::Scenario1

namespace Ruridid::Story::SnowQueen {

/// The garden: the crow's fork until the crow has spoken, the flowers' fork until the eye closes, the flower game, the
/// flowers' talk, and, unless the shard was found early, the search for it behind the window.
class SnowQueenStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _window;
    Ref<StoryScenarioBranch> _crowBranch;
    Ref<StoryScenarioBranch> _flowerDialogueBranch;
    Ref<StoryScenarioBranch> _shardBranch;
    Ref<StoryScenarioBranch> _shardSearchBranch;
    Ref<StoryScenarioBranch> _flowerGameBranch;
    Ref<StoryScenarioFork> _crowFork;
    Ref<StoryScenarioFork> _flowerFork;
    Ref<StoryCloseViewMenuTemplate> _mirrorFirstMenu;
    Ref<StoryCloseViewMenuTemplate> _mirrorSecondMenu;
    Ref<MiniGames::StoryMiniGameBranch> _flowerGame;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenario1, (StoryScenario), (), (),
                         (_window, _crowBranch, _flowerDialogueBranch, _shardBranch, _shardSearchBranch,
                          _flowerGameBranch, _crowFork, _flowerFork, _mirrorFirstMenu, _mirrorSecondMenu, _flowerGame))
};

using SnowQueenStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<SnowQueenStoryScenario1>;

} // namespace Ruridid::Story::SnowQueen
