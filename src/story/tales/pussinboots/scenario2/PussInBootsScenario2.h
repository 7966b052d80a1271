#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Puss in Boots, the beach and the river: a stone on the sand hides an old skirt and a shard of the mirror, a fish of
// the river tells where the cat went, and the fish of the river gather to move the great stone at the bank.

namespace Ruridid::Story::PussInBootsStory::Scenario2 {

/// The ids that the chapter binds. The narrator's line before the game is bound under its outro's name.
namespace PussInBootsStoryScenario2Bindings {
RURIDID_STORY_IDS(mirror, skirtClose, beachStone, riverStone, fishGreetingPhrase, fishAnswerPhrase, fishCatPhrase,
                  fishCastlePhrase, heroFishGreetingPhrase, heroFishQuestionPhrase, heroIntroPhrase, heroMirrorPhrase,
                  heroOutroPhrase, heroSkirtPhrase, heroStoneHowPhrase, heroStoneGiantPhrase, speakerIntroPhrase,
                  speakerFishPhrase, speakerGameOutroPhrase, speakerWizardEyePhrase, speakerOutroPhrase)
} // namespace PussInBootsStoryScenario2Bindings

/// Binds the chapter's fish, stones, close-view objects, the skirt's animation and the lines.
class PussInBootsScenario2Installer : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryClickableStaticCharacter> _fish;
    Ref<StoryCloseViewObject> _mirror, _skirtClose;
    Ref<StoryStaticObject> _riverStone, _beachStone;
    Ref<TriggerAnimator> _skirt;
    Ref<StoryPhrase> _fishGreetingPhrase, _fishAnswerPhrase, _fishCatPhrase, _fishCastlePhrase, _heroFishGreetingPhrase,
        _heroFishQuestionPhrase, _heroIntroPhrase, _heroMirrorPhrase, _heroOutroPhrase, _heroSkirtPhrase,
        _heroStoneHowPhrase, _heroStoneGiantPhrase, _speakerIntroPhrase, _speakerFishPhrase, _speakerGameIntroPhrase,
        _speakerWizardEyePhrase, _speakerOutroPhrase;

    BOOST_DESCRIBE_CLASS(PussInBootsScenario2Installer, (Installer), (), (),
                         (_fish, _mirror, _skirtClose, _riverStone, _beachStone, _skirt, _fishGreetingPhrase,
                          _fishAnswerPhrase, _fishCatPhrase, _fishCastlePhrase, _heroFishGreetingPhrase,
                          _heroFishQuestionPhrase, _heroIntroPhrase, _heroMirrorPhrase, _heroOutroPhrase,
                          _heroSkirtPhrase, _heroStoneHowPhrase, _heroStoneGiantPhrase, _speakerIntroPhrase,
                          _speakerFishPhrase, _speakerGameIntroPhrase, _speakerWizardEyePhrase, _speakerOutroPhrase))
};

/// The hero comes to the beach and speaks; the owl goes on with the tale.
RURIDID_STORY_BRANCH(PussInBootsStory2StartBranch, StoryStartBranch, Order::HeroFirst);

/// The stone on the beach calls up the wizard's eye.
class PussInBootsBeachStoneBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {OpenEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(PussInBootsBeachStoneBranch, (StoryTalkBranch), (), (), (_wizardEyeFx))
};

/// The old skirt is put away and blows off its stone, and the hero is sad about it for a while.
class PussInBootsStorySkirtBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _heroSkirtPhrase{"heroSkirtPhrase"};
    Inject<StoryCloseViewObject> _skirtClose{"skirtClose"};
    Inject<TriggerAnimator> _skirt;

    BOOST_DESCRIBE_CLASS(PussInBootsStorySkirtBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroEmotions, _heroSkirtPhrase, _skirtClose, _skirt))
};

/// The mirror's shard flies to the hero.
class PussInBootsStoryMirrorBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroSkirtPhrase}, TakeTo(_mirror, _hero)}; }

    Inject<StoryPhrase> _heroSkirtPhrase{"heroMirrorPhrase"};
    Inject<StoryCloseViewObject> _mirror{"mirror"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryMirrorBranch, (StoryTalkBranch), (), (), (_heroSkirtPhrase, _mirror))
};

/// The eye goes, and the owl tells of the fish in the river.
class PussInBootsStoryAfterBeachBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {CloseEye(_wizardEyeFx), {_speaker, _speakerFishPhrase}}; }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _speakerFishPhrase{"speakerFishPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryAfterBeachBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _speakerFishPhrase))
};

/// The fish and the hero greet each other, and the fish answers the hero's question; that ends the fork.
class PussInBootsStoryRiverBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroFishGreetingPhrase},
                {_fish, _fishGreetingPhrase},
                {_hero, _heroFishQuestionPhrase},
                {_fish, _fishAnswerPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _fish;
    Inject<StoryPhrase> _heroFishGreetingPhrase{"heroFishGreetingPhrase"},
        _heroFishQuestionPhrase{"heroFishQuestionPhrase"}, _fishGreetingPhrase{"fishGreetingPhrase"},
        _fishAnswerPhrase{"fishAnswerPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryRiverBranch, (StoryTalkBranch), (), (),
                         (_fish, _heroFishGreetingPhrase, _heroFishQuestionPhrase, _fishGreetingPhrase,
                          _fishAnswerPhrase))
};

/// The hero's remark on the great stone, heard once.
class PussInBootsStoryRiverStoneBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroStoneGiantPhrase}}; }

    Inject<StoryPhrase> _heroStoneGiantPhrase{"heroStoneGiantPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryRiverStoneBranch, (StoryTalkBranch), (), (), (_heroStoneGiantPhrase))
};

/// The hero wonders how to move the stone, and the owl tells what the eye knows.
class PussInBootsStoryRiverStoneSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroStoneHowPhrase},
                // Said with no eye shown: the eye has gone with the beach.
                {_speaker, _speakerWizardEyePhrase}};
    }

    Inject<StoryPhrase> _heroStoneHowPhrase{"heroStoneHowPhrase"}, _speakerWizardEyePhrase{"speakerWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryRiverStoneSecondBranch, (StoryTalkBranch), (), (),
                         (_heroStoneHowPhrase, _speakerWizardEyePhrase))
};

/// After the game: one more tap moves the stone, and the fish tells of the cat and of the castle.
class PussInBoots2ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryClickableStaticCharacter> _fish;
    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"}, _speakerOutroPhrase{"speakerOutroPhrase"},
        _fishCatPhrase{"fishCatPhrase"}, _fishCastlePhrase{"fishCastlePhrase"},
        _speakerGameOutroPhrase{"speakerGameOutroPhrase"};
    Inject<StoryStaticObject> _stone{"riverStone"};

    BOOST_DESCRIBE_CLASS(PussInBoots2ExitBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _fish, _heroOutroPhrase, _speakerOutroPhrase, _fishCatPhrase,
                          _fishCastlePhrase, _speakerGameOutroPhrase, _stone))
};

} // namespace Ruridid::Story::PussInBootsStory::Scenario2

namespace Ruridid::Story::PussInBootsStory {

/// The beach and the river: the stone on the beach and its close view, the fork of the fish and the great stone
/// until the fish has spoken, the great stone once more, and the fish game.
class PussInBootsStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _beachStone;
    StoryClickObjectBranchPair _riverStone;
    Ref<StoryScenarioBranch> _riverBranch;
    Ref<StoryScenarioBranch> _afterBeachBranch;
    Ref<StoryScenarioFork> _riverFork;
    Ref<StoryCloseViewMenu> _menuMain;
    Ref<StoryCloseViewMenuTemplate> _beachMenu;
    Ref<MiniGames::StoryMiniGameBranch> _fishGame;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryScenario2, (StoryScenario), (), (),
                         (_beachStone, _riverStone, _riverBranch, _afterBeachBranch, _riverFork, _menuMain, _beachMenu,
                          _fishGame))
};

using PussInBootsStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<PussInBootsStoryScenario2>;

} // namespace Ruridid::Story::PussInBootsStory
