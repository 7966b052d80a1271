#pragma once

#include "story/engine/chapter/StoryChapter.h"
#include "story/tales/redhead/RedHeadStory.h"

// Red Riding Hood, the house in the forest: nobody opens, the crow wants berries, the child picks them, the crow lets
// down the rope that opens the door, and the wizard's eye finds a shard of the mirror and the wolf's tracks.

namespace Ruridid::Story::RedHeadStory::Scenario2 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace RedHeadStoryScenarioBindings {
RURIDID_STORY_IDS(crowLoudKarr, heroCrowReaction, heroDoorQuestion, heroHouseReaction, heroMirrorFound,
                  heroMirrorReaction, heroRopeReaction, heroIntro, heroTraceReaction, heroWizardEye, heroOutro,
                  speakerBerryGameIntro, speakerBerryGameOutro, speakerBerryHint, speakerCrowHint, speakerDoorSentence,
                  speakerOutro, mirror, traceHuge, trace, rope, berries)
inline constexpr std::string_view crowJealousKarr = "CrowJealousKarr";
} // namespace RedHeadStoryScenarioBindings

/// The crow on the roof: it caws in a voice of its own and flies to the rope and back.
class RedHeadStoryCrow : public StoryClickableHighlightingObject {
public:
    Promise<> Transfer();
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }

private:
    Ref<TriggerAnimator> _animator;
    Ref<StoryHeroSpeaker> _speaker;

    BOOST_DESCRIBE_CLASS(RedHeadStoryCrow, (StoryClickableHighlightingObject), (), (), (_animator, _speaker))
};

/// Binds what the chapter has one of by type, and the rope and the trace by id.
class RedHeadStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<RedHeadStoryDoor> _door;
    Ref<RedHeadStoryCrow> _crow;
    Ref<Story2StatesClickableObject> _bush;
    Ref<StoryStaticObject> _trace, _rope;
    Ref<TriggerAnimator> _berries;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenarioInstaller, (Installer), (), (),
                         (_door, _crow, _bush, _trace, _rope, _berries))
};

class RedHeadStoryStartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Show(_hero), {_hero, _heroIntro}}; }

    Inject<StoryPhrase> _heroIntro{"heroIntro"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryStartBranch, (StoryTalkBranch), (), (), (_heroIntro))
};

/// The knock that nobody answers.
class RedHeadStoryDoorBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroDoorQuestion{"heroDoorQuestion"}, _speakerDoorSentence{"speakerDoorSentence"};
    Inject<RedHeadStoryDoor> _door;

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoorBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _heroDoorQuestion, _speakerDoorSentence, _door))
};

/// The crow grumbles that it cannot reach the berries, and the owl points at the bush.
class RedHeadStoryCrowRopeBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_crow, _crowJealousKarr}, {_hero, _heroCrowReaction}, {_speaker, _speakerCrowHint}};
    }

    Inject<RedHeadStoryCrow> _crow;
    Inject<StoryPhrase> _crowJealousKarr{"CrowJealousKarr"}, _heroCrowReaction{"heroCrowReaction"},
        _speakerCrowHint{"speakerCrowHint"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryCrowRopeBranch, (StoryTalkBranch), (), (),
                         (_crow, _crowJealousKarr, _heroCrowReaction, _speakerCrowHint))
};

/// The game begins at once, and the bush of the picture loses its berries three seconds later.
class RedHeadStoryBerryBushBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;
    Promise<> WaitAndHideBerries();

private:
    Inject<Story2StatesClickableObject> _bush;

    BOOST_DESCRIBE_CLASS(RedHeadStoryBerryBushBranch, (StoryScenarioBranch), (), (), (_bush))
};

/// The berries go to the crow, which flies to the rope and lets it down with a loud caw.
class RedHeadStoryCrowBerryBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> CrowTransfer() { return _crow->Transfer(); }
    Promise<> CrowCaw() { return _crow->Phrase(_crowLoudKarr); }

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroRopeReaction{"heroRopeReaction"}, _crowLoudKarr{"crowLoudKarr"};
    Inject<RedHeadStoryCrow> _crow;
    Inject<StoryStaticObject> _rope{"rope"};
    Inject<TriggerAnimator> _berries;

    BOOST_DESCRIBE_CLASS(RedHeadStoryCrowBerryBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroRopeReaction, _crowLoudKarr, _crow, _rope, _berries))
};

/// The rope opens the door, and the wizard's eye opens too.
class RedHeadStoryRopeBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroWizardEye{"heroWizardEye"};
    Inject<RedHeadStoryDoor> _door;
    Inject<WizardEyeFx> _wizardEye;

    BOOST_DESCRIBE_CLASS(RedHeadStoryRopeBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroWizardEye, _door, _wizardEye))
};

/// A look into the empty house, as often as the child likes.
class RedHeadStoryDoorOpenBranch : public StoryTalkBranch {
public:
    RedHeadStoryDoorOpenBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroHouseReaction}}; }

    Inject<StoryPhrase> _heroHouseReaction{"heroHouseReaction"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoorOpenBranch, (StoryTalkBranch), (), (), (_heroHouseReaction))
};

/// The same look once the shard is found, and a word on it.
class RedHeadStoryDoorOpenSecondBranch : public StoryTalkBranch {
public:
    RedHeadStoryDoorOpenSecondBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroHouseReaction}, {_hero, _heroMirrorReaction}}; }

    Inject<StoryPhrase> _heroHouseReaction{"heroHouseReaction"}, _heroMirrorReaction{"heroMirrorReaction"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoorOpenSecondBranch, (StoryTalkBranch), (), (),
                         (_heroHouseReaction, _heroMirrorReaction))
};

/// Something shines in the house.
class RedHeadStoryCourtyardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMirrorFound}}; }

    Inject<StoryPhrase> _heroMirrorFound{"heroMirrorFound"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryCourtyardBranch, (StoryTalkBranch), (), (), (_heroMirrorFound))
};

/// The shard flies to the hero.
class RedHeadStoryMirrorBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {TakeTo(_mirror, _hero)}; }

    Inject<StoryCloseViewObject> _mirror{"mirror"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryMirrorBranch, (StoryTalkBranch), (), (), (_mirror))
};

/// Tracks come to light on the path.
class RedHeadStoryTraceShowBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroMirrorReaction}, Animate(_trace), {_hero, _heroTraceReaction}};
    }

    Inject<StoryPhrase> _heroMirrorReaction{"heroMirrorReaction"}, _heroTraceReaction{"heroTraceReaction"};
    Inject<StoryStaticObject> _trace{"trace"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryTraceShowBranch, (StoryTalkBranch), (), (),
                         (_heroMirrorReaction, _heroTraceReaction, _trace))
};

/// The huge track tells whose they are, and the eye closes.
class RedHeadStoryTraceBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroOutro{"heroOutro"};
    Inject<StoryCloseViewObject> _traceHuge{"traceHuge"};
    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(RedHeadStoryTraceBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroOutro, _traceHuge, _wizardEyeFx))
};

/// The owl closes the chapter, and the hero and the owl go together.
class RedHeadStoryExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> HideHero() { return _hero->HideAsync(); }
    Promise<> HideSpeaker() { return _speaker->HideAsync(); }

    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutro{"speakerOutro"};
    Inject<StoryHero> _hero{"hero"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryExitBranch, (StoryScenarioBranch), (), (), (_speaker, _speakerOutro, _hero))
};

} // namespace Ruridid::Story::RedHeadStory::Scenario2

namespace Ruridid::Story::RedHeadStory {

/// The house in the forest: the door, the crow, the bush and its game, the crow again and the rope, one after the
/// other; then two searches with the wizard's eye, each until the house's close view has been chosen.
class RedHeadStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    // Single option objects
    StoryClickObjectBranchPair _door;
    StoryClickObjectBranchPair _crowFirst;
    StoryClickObjectBranchPair _berryBush;
    StoryClickObjectBranchPair _crowSecond;
    StoryClickObjectBranchPair _rope;
    // Branches
    Ref<StoryScenarioBranch> _traceShowBranch;
    // Forks
    Ref<StoryScenarioFork> _wizardEyeFork;
    Ref<StoryScenarioFork> _traceFork;
    // Menus
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;
    Ref<StoryCloseViewMenuTemplate> _traceMenu;
    Ref<MiniGames::StoryMiniGameBranch> _berryGame;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenario2, (StoryScenario), (), (),
                         (_door, _crowFirst, _berryBush, _crowSecond, _rope, _traceShowBranch, _wizardEyeFork,
                          _traceFork, _mirrorMenu, _traceMenu, _berryGame))
};

using RedHeadStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<RedHeadStoryScenario2>;

} // namespace Ruridid::Story::RedHeadStory
