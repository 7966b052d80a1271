#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Puss in Boots, the mill: the miller's youngest son has only his cat left, the house hides a shard of the broken
// mirror and an old torn map of the way to the castle, and the child mends the map.

namespace Ruridid::Story::PussInBootsStory::Scenario1 {

/// The ids that the chapter binds.
namespace PussInBootsStoryScenario1Bindings {
RURIDID_STORY_IDS(map, shard, millerPhrase, speakerIntroPhrase, heroIntroPhrase, heroMillerPhrase, heroWizardEyePhrase,
                  heroShardPhrase, speakerMapPhrase, heroOutroPhrase, heroMapPhrase)
} // namespace PussInBootsStoryScenario1Bindings

/// The miller's house, whose door creaks open.
class PussInBootsStoryHouse : public Component {
public:
    /// Until the creak has played to its end.
    Promise<> PlayDoorSound();

private:
    Ref<StorySoundTrigger> _doorOpenSound;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryHouse, (Component), (), (), (_doorOpenSound))
};

/// Binds the chapter's miller, house, close-view objects, game and lines.
class PussInBootsScenario1Installer : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryClickableStaticCharacter> _miller;
    Ref<StoryCloseViewObject> _map, _shard;
    Ref<PussInBootsStoryHouse> _house;
    Ref<StoryPhrase> _millerPhrase, _speakerIntroPhrase, _heroIntroPhrase, _heroMillerPhrase, _heroWizardEyePhrase,
        _heroShardPhrase, _speakerMapPhrase, _heroOutroPhrase, _heroMapPhrase;
    Ref<MiniGames::StoryMiniGameBranch> _game;

    BOOST_DESCRIBE_CLASS(PussInBootsScenario1Installer, (Installer), (), (),
                         (_miller, _map, _shard, _house, _millerPhrase, _speakerIntroPhrase, _heroIntroPhrase,
                          _heroMillerPhrase, _heroWizardEyePhrase, _heroShardPhrase, _speakerMapPhrase,
                          _heroOutroPhrase, _heroMapPhrase, _game))
};

/// The hero comes; the owl begins the tale and the hero answers.
RURIDID_STORY_BRANCH(PussInBootsStoryStartBranch, StoryStartBranch, Order::SpeakerFirst);

/// The miller tells of his sons and the cat; that ends the fork.
class PussInBootsStoryMillerBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_miller, _millerPhrase}}; }

    Inject<StoryClickableStaticCharacter> _miller;
    Inject<StoryPhrase> _millerPhrase{"millerPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryMillerBranch, (StoryTalkBranch), (), (), (_miller, _millerPhrase))
};

/// The house before the miller has spoken: the hero's remark, at every tap.
class PussInBootsStoryHouseMillerBranch : public StoryTalkBranch {
public:
    PussInBootsStoryHouseMillerBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMillerPhrase}}; }

    Inject<StoryPhrase> _heroMillerPhrase{"heroMillerPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryHouseMillerBranch, (StoryTalkBranch), (), (), (_heroMillerPhrase))
};

/// The door creaks open, and the wizard's eye comes to look inside.
class PussInBootsStoryHouseBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<PussInBootsStoryHouse> _house;
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroWizardEyePhrase{"heroWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryHouseBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _house, _hero, _heroWizardEyePhrase))
};

/// The mirror's shard flies to the hero.
class PussInBootsStoryShardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroShardPhrase}, TakeTo(_shard, _hero)}; }

    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};
    Inject<StoryCloseViewObject> _shard{"shard"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryShardBranch, (StoryTalkBranch), (), (), (_heroShardPhrase, _shard))
};

/// The torn map is put away to be mended, the eye goes, and the hero is glad.
class PussInBootsStoryMapBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryCloseViewObject> _map{"map"};
    Inject<StoryPhrase> _heroMapPhrase{"heroMapPhrase"};
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryMapBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _map, _heroMapPhrase, _hero, _heroEmotions))
};

class PussInBootsStoryExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroOutroPhrase}}; }

    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryExitBranch, (StoryTalkBranch), (), (), (_heroOutroPhrase))
};

} // namespace Ruridid::Story::PussInBootsStory::Scenario1

namespace Ruridid::Story::PussInBootsStory {

/// The mill: the fork of the miller and the house until the miller has spoken, the house once more, the close view
/// with the shard and then the map, and the map game.
class PussInBootsStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _millerBranch;
    Ref<StoryScenarioFork> _millerFork;
    StoryClickObjectBranchPair _house;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<StoryCloseViewMenuTemplate> _mapMenu;
    Ref<MiniGames::StoryMiniGameBranch> _mapGame;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryScenario1, (StoryScenario), (), (),
                         (_millerBranch, _millerFork, _house, _shardMenu, _mapMenu, _mapGame))
};

using PussInBootsStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<PussInBootsStoryScenario1>;

} // namespace Ruridid::Story::PussInBootsStory
