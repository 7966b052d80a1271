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
    void InstallBindings(Container& container) override;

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
RURIDID_STORY_BRANCH(FishermanStory1StartBranch, StoryStartBranch, Order::SpeakerFirst);

/// The hero's remark on the old washtub, heard once.
class FishermanStoryWashtubFirstBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroWashtubFirstPhrase}}; }

    Inject<StoryPhrase> _heroWashtubFirstPhrase{"heroWashtubFirstPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStoryWashtubFirstBranch, (StoryTalkBranch), (), (), (_heroWashtubFirstPhrase))
};

/// The hero greets the old lady, who asks for her washtub to be mended; the washtub glows again for it.
class FishermanStoryOldLadyBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroGreetingsPhrase},
                {_oldLady, _oldLadyGreetingsPhrase},
                {_hero, _heroWaitPhrase},
                {_oldLady, _oldLadyRepairPhrase},
                Rearm(_washtub)};
    }

    Inject<StoryClickableStaticCharacter> _oldLady;
    Inject<StoryPhrase> _heroGreetingsPhrase{"heroGreetingsPhrase"}, _oldLadyGreetingsPhrase{"oldLadyGreetingsPhrase"},
        _heroWaitPhrase{"heroWaitPhrase"}, _oldLadyRepairPhrase{"oldLadyRepairPhrase"};
    Inject<Story2StatesClickableObject> _washtub;

    BOOST_DESCRIBE_CLASS(FishermanStoryOldLadyBranch, (StoryTalkBranch), (), (),
                         (_oldLady, _heroGreetingsPhrase, _oldLadyGreetingsPhrase, _heroWaitPhrase,
                          _oldLadyRepairPhrase, _washtub))
};

/// The hero sets about the repair, and the owl says to tidy up first.
class FishermanStoryWashtubSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroRepairPhrase}, {_speaker, _speakerCleanPhrase}}; }

    Inject<StoryPhrase> _heroRepairPhrase{"heroRepairPhrase"}, _speakerCleanPhrase{"speakerCleanPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStoryWashtubSecondBranch, (StoryTalkBranch), (), (),
                         (_heroRepairPhrase, _speakerCleanPhrase))
};

/// The broom sweeps the floor once.
class FishermanStoryBroomBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Animate(_broom)}; }

    Inject<StoryStaticObject> _broom{"broom"};

    BOOST_DESCRIBE_CLASS(FishermanStoryBroomBranch, (StoryTalkBranch), (), (), (_broom))
};

/// The rag wipes once.
class FishermanStoryRagBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Animate(_rag)}; }

    Inject<StoryStaticObject> _rag{"rag"};

    BOOST_DESCRIBE_CLASS(FishermanStoryRagBranch, (StoryTalkBranch), (), (), (_rag))
};

/// The bucket splashes once.
class FishermanStoryBucketBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Animate(_bucket)}; }

    Inject<StoryStaticObject> _bucket{"bucket"};

    BOOST_DESCRIBE_CLASS(FishermanStoryBucketBranch, (StoryTalkBranch), (), (), (_bucket))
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

    Inject<StoryClickableStaticCharacter> _oldLady;
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"}, _oldLadyOutroPhrase{"oldLadyOutroPhrase"};

    BOOST_DESCRIBE_CLASS(FishermanStory1ExitBranch, (StoryTalkBranch), (), (),
                         (_oldLady, _speakerOutroPhrase, _oldLadyOutroPhrase))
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
