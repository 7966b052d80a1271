#pragma once

#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryHero.h"

// Thumbelina, the pond: the frog tells where Thumbelina went, the child catches the mosquitoes that keep the frog
// awake, and in the old heap by the water lie a spoon for the frog and a shard of the broken mirror.

namespace Ruridid {
class TriggerAnimator;
}

namespace Ruridid::Story {
class StoryCloseViewMenuTemplate;
class StoryCloseViewObject;
class WizardEyeFx;
namespace MiniGames {
class StoryMiniGameBranch;
}
} // namespace Ruridid::Story

namespace Ruridid::Story::Thumbelina::Scenario1 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace ThumbelinaStoryScenarioBindings {
inline constexpr std::string_view frogGreetingPhrase = "frogGreetingPhrase", frogMosquitoPhrase = "frogMosquitoPhrase",
                                  frogMousePhrase = "frogMousePhrase", frogTastyPhrase = "frogTastyPhrase",
                                  frogTrollPhrase = "frogTrollPhrase", heroCanIPhrase = "heroCanIPhrase",
                                  heroMosquitoPhrase = "heroMosquitoPhrase", heroQuestionPhrase = "heroQuestionPhrase",
                                  heroShardPhrase = "heroShardPhrase", heroSpoonPhrase = "heroSpoonPhrase",
                                  heroThumbelinaPhrase = "heroThumbelinaPhrase",
                                  speakerIntroPhrase = "speakerIntroPhrase",
                                  speakerIntroQuestionPhrase = "speakerIntroQuestionPhrase",
                                  speakerOutroPhrase = "speakerOutroPhrase", mirror = "mirror", spoon = "spoon",
                                  frogSpoon = "frogSpoon";
} // namespace ThumbelinaStoryScenarioBindings

/// The hero comes, the owl begins and asks, and the wizard's eye opens.
class ThumbelinaStory1StartBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _speakerIntroPhrase{"speakerIntroPhrase"};
    Inject<StoryPhrase> _speakerIntroQuestionPhrase{"speakerIntroQuestionPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory1StartBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _hero, _speaker, _speakerIntroPhrase, _speakerIntroQuestionPhrase))
};

/// The frog greets the hero, tells of Thumbelina and the troll, and asks for the mosquitoes to be caught.
class ThumbelinaStoryFrogBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogGreetingPhrase{"frogGreetingPhrase"}, _heroThumbelinaPhrase{"heroThumbelinaPhrase"},
        _frogTrollPhrase{"frogTrollPhrase"}, _heroCanIPhrase{"heroCanIPhrase"},
        _frogMosquitoPhrase{"frogMosquitoPhrase"};
    Inject<Story2StatesClickableObject> _mosquitos;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryFrogBranch, (StoryScenarioBranch), (), (),
                         (_hero, _frog, _frogGreetingPhrase, _heroThumbelinaPhrase, _frogTrollPhrase, _heroCanIPhrase,
                          _frogMosquitoPhrase, _mosquitos))
};

/// The hero's remark on the mosquitoes, heard once.
class ThumbelinaStoryMosquitoFirstBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroMosquitoPhrase{"heroMosquitoPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMosquitoFirstBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroMosquitoPhrase))
};

/// The eye closes; the game begins at once, and the mosquitoes of the picture go two seconds later.
class ThumbelinaStoryMosquitoSecondBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Promise<> WaitAndHideMosquitos();

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<Story2StatesClickableObject> _mosquitos;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMosquitoSecondBranch, (StoryScenarioBranch), (), (), (_wizardEyeFx, _mosquitos))
};

class ThumbelinaStoryAfterGameBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogTastyPhrase{"frogTastyPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryAfterGameBranch, (StoryScenarioBranch), (), (), (_frog, _frogTastyPhrase))
};

/// The spoon flies to the frog, who takes it.
class ThumbelinaStorySpoonBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroSpoonPhrase{"heroSpoonPhrase"};
    Inject<StoryCloseViewObject> _spoon{"spoon"};
    Inject<TriggerAnimator> _spoonFrog{"frogSpoon"};
    Inject<StoryClickableStaticCharacter> _frog;

    BOOST_DESCRIBE_CLASS(ThumbelinaStorySpoonBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroSpoonPhrase, _spoon, _spoonFrog, _frog))
};

/// The mirror's shard flies to the hero.
class ThumbelinaStory1ShardBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};
    Inject<StoryCloseViewObject> _mirror{"mirror"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory1ShardBranch, (StoryScenarioBranch), (), (), (_hero, _heroShardPhrase, _mirror))
};

class ThumbelinaStory1ExitBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogMousePhrase{"frogMousePhrase"}, _heroQuestionPhrase{"heroQuestionPhrase"},
        _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory1ExitBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _frog, _frogMousePhrase, _heroQuestionPhrase, _speakerOutroPhrase))
};

} // namespace Ruridid::Story::Thumbelina::Scenario1

namespace Ruridid::Story::Thumbelina {

/// The pond: the fork of the frog and the mosquitoes until the frog has spoken, the mosquitoes once more, their game,
/// the frog's thanks, and the heap with its close view.
class ThumbelinaStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _afterGameBranch;
    Ref<StoryScenarioBranch> _frogBranch;
    StoryClickObjectBranchPair _mosquitos;
    StoryClickObjectBranchPair _trashHeap;
    Ref<StoryScenarioFork> _frogFork;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<MiniGames::StoryMiniGameBranch> _mosquitoGame;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenario1, (StoryScenario), (), (),
                         (_afterGameBranch, _frogBranch, _mosquitos, _trashHeap, _frogFork, _shardMenu, _mosquitoGame))
};

class ThumbelinaStoryScenarioAsyncFactory1 : public StoryScenarioDefaultAsyncFactory<ThumbelinaStoryScenario1> {
    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenarioAsyncFactory1, (StoryScenarioDefaultAsyncFactory), (), (), ())
};

} // namespace Ruridid::Story::Thumbelina
