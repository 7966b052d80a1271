#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The fisherman and the golden fish, the old couple's hut by the sea: the old lady asks for her broken washtub to be
// mended, the child tidies up with the broom, the rag and the bucket, a shard of the broken mirror turns up, and the
// washtub is mended in its game.

namespace Ruridid::Story::Fisherman::Scenario1 {

/// The ids that the chapter binds.
namespace FishermanStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroGreetingsPhrase, heroRepairPhrase, heroShardPhrase, heroWaitPhrase,
                  heroWashtubFirstPhrase, heroWashtubSecondPhrase, oldLadyGreetingsPhrase, oldLadyRepairPhrase,
                  oldLadyOutroPhrase, speakerCleanPhrase, speakerIntroPhrase, speakerOutroPhrase, broom, rag, bucket)
} // namespace FishermanStoryScenarioBindings

/// Binds the chapter's mirror, washtub, old lady, the three things to tidy up with, and its lines.
class FishermanStoryScenarioInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<StoryPhrase> _heroIntroPhrase, _heroGreetingsPhrase, _heroRepairPhrase, _heroShardPhrase, _heroWaitPhrase,
        _heroWashtubFirstPhrase, _heroWashtubSecondPhrase, _oldLadyGreetingsPhrase, _oldLadyRepairPhrase,
        _oldLadyOutroPhrase, _speakerCleanPhrase, _speakerIntroPhrase, _speakerOutroPhrase;
    Ref<StoryCloseViewObject> _mirror;
    Ref<StoryStaticObject> _broom, _rag, _bucket;
    Ref<StoryClickableStaticCharacter> _oldLady;
    Ref<Story2StatesClickableObject> _washtub;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenarioInstaller, (Installer), (), (),
                         (_heroIntroPhrase, _heroGreetingsPhrase, _heroRepairPhrase, _heroShardPhrase, _heroWaitPhrase,
                          _heroWashtubFirstPhrase, _heroWashtubSecondPhrase, _oldLadyGreetingsPhrase,
                          _oldLadyRepairPhrase, _oldLadyOutroPhrase, _speakerCleanPhrase, _speakerIntroPhrase,
                          _speakerOutroPhrase, _mirror, _broom, _rag, _bucket, _oldLady, _washtub))
};

/// The hero comes; the owl begins the tale and the hero answers.
class FishermanStory1StartBranch : public StoryStartBranch {
public:
    FishermanStory1StartBranch() : StoryStartBranch(Order::SpeakerFirst) {}

    BOOST_DESCRIBE_CLASS(FishermanStory1StartBranch, (StoryStartBranch), (), (), ())
};

/// The hero's remark on the old washtub, heard once.
class FishermanStoryWashtubFirstBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroWashtubFirstPhrase}}; }

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroWashtubFirstPhrase{"heroWashtubFirstPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStoryWashtubFirstBranch, (StoryTalkBranch), (), (), (_hero, _heroWashtubFirstPhrase))
};

/// The hero greets the old lady, who asks for her washtub to be mended; the washtub glows again for it.
class FishermanStoryOldLadyBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryClickableStaticCharacter> _oldLady;
    Inject<StoryPhrase> _heroGreetingsPhrase{"heroGreetingsPhrase"}, _oldLadyGreetingsPhrase{"oldLadyGreetingsPhrase"},
        _heroWaitPhrase{"heroWaitPhrase"}, _oldLadyRepairPhrase{"oldLadyRepairPhrase"};
    Inject<Story2StatesClickableObject> _washtub;

    BOOST_DESCRIBE_CLASS(FishermanStoryOldLadyBranch, (StoryScenarioBranch), (), (),
                         (_hero, _oldLady, _heroGreetingsPhrase, _oldLadyGreetingsPhrase, _heroWaitPhrase,
                          _oldLadyRepairPhrase, _washtub))
};

/// The hero sets about the repair, and the owl says to tidy up first.
class FishermanStoryWashtubSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroRepairPhrase}, {_speaker, _speakerCleanPhrase}}; }

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroRepairPhrase{"heroRepairPhrase"}, _speakerCleanPhrase{"speakerCleanPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStoryWashtubSecondBranch, (StoryTalkBranch), (), (),
                         (_hero, _speaker, _heroRepairPhrase, _speakerCleanPhrase))
};

/// The broom sweeps the floor once.
class FishermanStoryBroomBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryStaticObject> _broom{"broom"};

    BOOST_DESCRIBE_CLASS(FishermanStoryBroomBranch, (StoryScenarioBranch), (), (), (_broom))
};

/// The rag wipes once.
class FishermanStoryRagBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryStaticObject> _rag{"rag"};

    BOOST_DESCRIBE_CLASS(FishermanStoryRagBranch, (StoryScenarioBranch), (), (), (_rag))
};

/// The bucket splashes once.
class FishermanStoryBucketBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryStaticObject> _bucket{"bucket"};

    BOOST_DESCRIBE_CLASS(FishermanStoryBucketBranch, (StoryScenarioBranch), (), (), (_bucket))
};

/// The mirror's shard flies to the hero; three seconds later the washtub of the picture changes, while the game goes
/// on.
class FishermanStory1ShardBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;
    Promise<> WaitAndChangeWashtub();

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryCloseViewObject> _mirror;
    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};
    Inject<Story2StatesClickableObject> _washtub;

    BOOST_DESCRIBE_CLASS(FishermanStory1ShardBranch, (StoryScenarioBranch), (), (),
                         (_hero, _mirror, _heroShardPhrase, _washtub))
};

/// The old lady thanks the child, and the owl says what comes next.
class FishermanStory1ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_oldLady, _oldLadyOutroPhrase}, {_speaker, _speakerOutroPhrase}};
    }

    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryClickableStaticCharacter> _oldLady;
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"}, _oldLadyOutroPhrase{"oldLadyOutroPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStory1ExitBranch, (StoryTalkBranch), (), (),
                         (_speaker, _oldLady, _speakerOutroPhrase, _oldLadyOutroPhrase))
};

} // namespace Ruridid::Story::Fisherman::Scenario1

namespace Ruridid::Story::Fisherman {

/// The hut: the fork of the washtub and the old lady until she has spoken, the washtub once more, the tools until
/// each has been used, the close view with the shard, and the washtub game.
class FishermanStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _oldLadyBranch;
    StoryClickObjectBranchPair _washtub;
    Ref<StoryScenarioFork> _oldLadyFork;
    Ref<StoryScenarioFork> _toolsFork;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<MiniGames::StoryMiniGameBranch> _washtubGame;

    BOOST_DESCRIBE_CLASS(FishermanStoryScenario1, (StoryScenario), (), (),
                         (_oldLadyBranch, _washtub, _oldLadyFork, _toolsFork, _shardMenu, _washtubGame))
};

using FishermanStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<FishermanStoryScenario1>;

} // namespace Ruridid::Story::Fisherman
