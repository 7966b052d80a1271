#pragma once

#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryHero.h"

// The developers' story: two chapters that use every piece of the story scene, so that each can be seen and played
// on its own. The first plays at the edge of a meadow; the second only waits, as the smallest chapter does.

namespace Ruridid::Story {
class StoryBlackoutFx;
class StoryCloseViewMenuTemplate;
class StoryCloseViewObject;
class StorySparklesFx;
class WizardEyeFx;
namespace MiniGames {
class StoryMiniGameBranch;
}
} // namespace Ruridid::Story

namespace Ruridid::Story::Sample {

/// The hero comes on, the owl begins, and the wizard's eye opens.
class SampleStartBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(SampleStartBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _wizardEyeFx, _speakerIntroPhrase))
};

/// The butterfly greets the hero with a happy face; the fork waits for it.
class SampleButterflyBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryClickableStaticCharacter> _butterfly;
    Inject<StoryPhrase> _butterflyHelloPhrase{"butterflyHelloPhrase"}, _heroHelloPhrase{"heroHelloPhrase"};

    BOOST_DESCRIBE_CLASS(SampleButterflyBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroEmotions, _butterfly, _butterflyHelloPhrase, _heroHelloPhrase))
};

/// A remark on the stone, which may be heard again and again: it never ends.
class SampleStoneBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _heroStonePhrase{"heroStonePhrase"};

    BOOST_DESCRIBE_CLASS(SampleStoneBranch, (StoryScenarioBranch), (), (), (_hero, _heroEmotions, _heroStonePhrase))
};

/// The flower opens with sparkles; the eye closes and the mosquitoes come.
class SampleFlowerBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryStaticObject> _flower;
    Inject<StorySparklesFx> _sparkles;
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerFlowerPhrase{"speakerFlowerPhrase"};

    BOOST_DESCRIBE_CLASS(SampleFlowerBranch, (StoryScenarioBranch), (), (),
                         (_flower, _sparkles, _wizardEyeFx, _speaker, _speakerFlowerPhrase))
};

/// Before the close view: the owl says what lies in the chest.
class SampleMenuIntroBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _speakerChestPhrase{"speakerChestPhrase"};

    BOOST_DESCRIBE_CLASS(SampleMenuIntroBranch, (StoryScenarioBranch), (), (), (_hero, _speaker, _speakerChestPhrase))
};

/// A close-view object that the hero takes, after a word about it.
class SampleTakeBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Ref<StoryCloseViewObject> _object;
    Ref<StoryPhrase> _phrase;

    BOOST_DESCRIBE_CLASS(SampleTakeBranch, (StoryScenarioBranch), (), (), (_hero, _object, _phrase))
};

/// The owl ends the chapter, and the hero is glad for a moment.
class SampleExitBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(SampleExitBranch, (StoryScenarioBranch), (), (),
                         (_speaker, _heroEmotions, _speakerOutroPhrase))
};

/// The meadow: a fork of the butterfly and the stone with the owl's hint, the flower, the mosquito game, and the chest
/// that opens the close view.
class SampleStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioFork> _fork;
    Ref<StoryScenarioBranch> _butterflyBranch;
    Ref<StoryCharacterHint> _hint;
    StoryClickObjectBranchPair _flower;
    Ref<MiniGames::StoryMiniGameBranch> _mosquitoGame;
    StoryClickObjectBranchPair _chest;
    Ref<StoryCloseViewMenuTemplate> _chestMenu;

    BOOST_DESCRIBE_CLASS(SampleStoryScenario1, (StoryScenario), (), (),
                         (_fork, _butterflyBranch, _hint, _flower, _mosquitoGame, _chest, _chestMenu))
};

class SampleStoryScenarioAsyncFactory1 : public StoryScenarioDefaultAsyncFactory<SampleStoryScenario1> {
    BOOST_DESCRIBE_CLASS(SampleStoryScenarioAsyncFactory1, (StoryScenarioDefaultAsyncFactory), (), (), ())
};

void RegisterStorySample(Registry& registry);

} // namespace Ruridid::Story::Sample
