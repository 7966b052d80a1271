#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Thumbelina, the pond: the frog tells where Thumbelina went, the child catches the mosquitoes that keep the frog
// awake, and in the old heap by the water lie a spoon for the frog and a shard of the broken mirror.

namespace Ruridid::Story::Thumbelina::Scenario1 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace ThumbelinaStoryScenarioBindings {
RURIDID_STORY_IDS(frogGreetingPhrase, frogMosquitoPhrase, frogMousePhrase, frogTastyPhrase, frogTrollPhrase,
                  heroCanIPhrase, heroMosquitoPhrase, heroQuestionPhrase, heroShardPhrase, heroSpoonPhrase,
                  heroThumbelinaPhrase, speakerIntroPhrase, speakerIntroQuestionPhrase, speakerOutroPhrase, mirror,
                  spoon, frogSpoon)
} // namespace ThumbelinaStoryScenarioBindings

/// The hero comes, the owl begins and asks, and the wizard's eye opens.
class ThumbelinaStory1StartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {Show(_hero),
                {_speaker, _speakerIntroPhrase},
                {_speaker, _speakerIntroQuestionPhrase},
                OpenEye(_wizardEyeFx)};
    }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _speakerIntroPhrase{"speakerIntroPhrase"};
    Inject<StoryPhrase> _speakerIntroQuestionPhrase{"speakerIntroQuestionPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory1StartBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _speakerIntroPhrase, _speakerIntroQuestionPhrase))
};

/// The frog greets the hero, tells of Thumbelina and the troll, and asks for the mosquitoes to be caught.
class ThumbelinaStoryFrogBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_frog, _frogGreetingPhrase}, {_hero, _heroThumbelinaPhrase}, {_frog, _frogTrollPhrase},
                {_hero, _heroCanIPhrase},     {_frog, _frogMosquitoPhrase},   Rearm(_mosquitos)};
    }

    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogGreetingPhrase{"frogGreetingPhrase"}, _heroThumbelinaPhrase{"heroThumbelinaPhrase"},
        _frogTrollPhrase{"frogTrollPhrase"}, _heroCanIPhrase{"heroCanIPhrase"},
        _frogMosquitoPhrase{"frogMosquitoPhrase"};
    Inject<Story2StatesClickableObject> _mosquitos;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryFrogBranch, (StoryTalkBranch), (), (),
                         (_frog, _frogGreetingPhrase, _heroThumbelinaPhrase, _frogTrollPhrase, _heroCanIPhrase,
                          _frogMosquitoPhrase, _mosquitos))
};

/// The hero's remark on the mosquitoes, heard once.
class ThumbelinaStoryMosquitoFirstBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMosquitoPhrase}}; }

    Inject<StoryPhrase> _heroMosquitoPhrase{"heroMosquitoPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMosquitoFirstBranch, (StoryTalkBranch), (), (), (_heroMosquitoPhrase))
};

/// The eye closes; the game begins at once, and the mosquitoes of the picture go two seconds later.
class ThumbelinaStoryMosquitoSecondBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> WaitAndHideMosquitos();

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<Story2StatesClickableObject> _mosquitos;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMosquitoSecondBranch, (StoryScenarioBranch), (), (), (_wizardEyeFx, _mosquitos))
};

class ThumbelinaStoryAfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_frog, _frogTastyPhrase}}; }

    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogTastyPhrase{"frogTastyPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryAfterGameBranch, (StoryTalkBranch), (), (), (_frog, _frogTastyPhrase))
};

/// The spoon flies to the frog, who takes it.
class ThumbelinaStorySpoonBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroSpoonPhrase{"heroSpoonPhrase"};
    Inject<StoryCloseViewObject> _spoon{"spoon"};
    Inject<TriggerAnimator> _spoonFrog{"frogSpoon"};
    Inject<StoryClickableStaticCharacter> _frog;

    BOOST_DESCRIBE_CLASS(ThumbelinaStorySpoonBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroSpoonPhrase, _spoon, _spoonFrog, _frog))
};

/// The mirror's shard flies to the hero.
RURIDID_STORY_BRANCH(ThumbelinaStory1ShardBranch, StoryShardBranch, Order::SpeakThenTake, "mirror");

class ThumbelinaStory1ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroQuestionPhrase}, {_frog, _frogMousePhrase}, {_speaker, _speakerOutroPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _frog;
    Inject<StoryPhrase> _frogMousePhrase{"frogMousePhrase"}, _heroQuestionPhrase{"heroQuestionPhrase"},
        _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory1ExitBranch, (StoryTalkBranch), (), (),
                         (_frog, _frogMousePhrase, _heroQuestionPhrase, _speakerOutroPhrase))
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

using ThumbelinaStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<ThumbelinaStoryScenario1>;

} // namespace Ruridid::Story::Thumbelina
