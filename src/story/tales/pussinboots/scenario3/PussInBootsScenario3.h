#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Puss in Boots, the castle: nobody opens the door, the king's carriage stands with a hungry horse, the apples of the
// tree feed it, the carriage rolls up to the castle, and in the window that opens lies the last shard of the mirror.

namespace Ruridid::Story::PussInBootsStory::Scenario3 {

/// The ids that the chapter binds.
namespace PussInBootsStoryScenario3Bindings {
RURIDID_STORY_IDS(horse, mirror, miller, puss, clickableCarriage, appleTree, window, horsePhrase, heroIntroPhrase,
                  heroClosedPhrase, heroDoesntWorkPhrase, heroCarriagePhrase, heroHorsePhrase, heroAppletreePhrase,
                  heroShardPhrase, speakerIntroPhrase, speakerCarriagePhrase, speakerApplePhrase,
                  speakerWizardEyePhrase, speakerOutroPhrase)
} // namespace PussInBootsStoryScenario3Bindings

/// The castle's door, which the hero knocks at twice.
class PussInBootsStoryDoor : public Component {
public:
    /// The knocking look and both knocks, together.
    Promise<> Knock();
    /// Two knocks, one after the other.
    Promise<> PlayKnockSound();

private:
    Promise<> RunKnock();

    Ref<TriggerAnimator> _animator;
    Ref<StorySoundTrigger> _sound;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryDoor, (Component), (), (), (_animator, _sound))
};

/// The king's carriage as it rolls up to the castle, seen only while it moves.
class PussInBootsStoryCarriage : public Component {
public:
    /// Until the carriage has arrived; its fanfare is not waited for.
    Promise<> Move();

private:
    Ref<TriggerAnimator> _moveAnimator;
    Ref<BoolAnimator> _carriage;
    Ref<StorySoundTrigger> _winSound;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryCarriage, (Component), (), (), (_moveAnimator, _carriage, _winSound))
};

/// The carriage's horse: it glows and takes a tap when asked, speaks with its own voice, and goes off to rest.
class PussInBootsStoryHorse : public StoryClickableHighlightingObject {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    void Hide();

private:
    Ref<TriggerAnimator> _animator;
    Ref<StoryHeroSpeaker> _speaker;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryHorse, (StoryClickableHighlightingObject), (), (), (_animator, _speaker))
};

/// Binds the chapter's characters, objects and lines.
class PussInBootsScenario3Installer : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryHero> _miller, _puss;
    Ref<PussInBootsStoryHorse> _horse;
    Ref<StoryCloseViewObject> _mirror;
    Ref<PussInBootsStoryDoor> _door;
    Ref<StoryStaticObject> _apples;
    Ref<PussInBootsStoryCarriage> _carriage;
    Ref<Story2StatesClickableObject> _clickableCarriage, _appleTree, _window;
    Ref<StoryPhrase> _horsePhrase, _heroIntroPhrase, _heroClosedPhrase, _heroDoesntWorkPhrase, _heroCarriagePhrase,
        _heroHorsePhrase, _heroAppletreePhrase, _heroShardPhrase, _speakerIntroPhrase, _speakerCarriagePhrase,
        _speakerApplePhrase, _speakerWizardEyePhrase, _speakerOutroPhrase;

    BOOST_DESCRIBE_CLASS(PussInBootsScenario3Installer, (Installer), (), (),
                         (_miller, _puss, _horse, _mirror, _door, _apples, _carriage, _clickableCarriage, _appleTree,
                          _window, _horsePhrase, _heroIntroPhrase, _heroClosedPhrase, _heroDoesntWorkPhrase,
                          _heroCarriagePhrase, _heroHorsePhrase, _heroAppletreePhrase, _heroShardPhrase,
                          _speakerIntroPhrase, _speakerCarriagePhrase, _speakerApplePhrase, _speakerWizardEyePhrase,
                          _speakerOutroPhrase))
};

/// The hero comes to the castle; the owl begins and the hero answers.
RURIDID_STORY_BRANCH(PussInBootsStory3StartBranch, StoryStartBranch, Order::SpeakerFirst);

/// Two knocks and no answer; the owl calls up the eye, which stays on into the castle branch.
class PussInBootsStoryDoorBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<PussInBootsStoryDoor> _door;
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _speaker{"speaker"}, _hero{"hero"};
    Inject<StoryPhrase> _heroClosedPhrase{"heroClosedPhrase"}, _speakerWizardEyePhrase{"speakerWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryDoorBranch, (StoryScenarioBranch), (), (),
                         (_door, _wizardEyeFx, _speaker, _hero, _heroClosedPhrase, _speakerWizardEyePhrase))
};

/// Something in the castle does not work; the eye closes.
class PussInBootsStoryCastleBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroDoesntWorkPhrase}, CloseEye(_wizardEyeFx)}; }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroDoesntWorkPhrase{"heroDoesntWorkPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryCastleBranch, (StoryTalkBranch), (), (), (_wizardEyeFx, _heroDoesntWorkPhrase))
};

/// The apple tree before the carriage: the hero's remark, at every tap.
class PussInBootsStoryAppletreeBranch : public StoryTalkBranch {
public:
    PussInBootsStoryAppletreeBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroAppletreePhrase}}; }

    Inject<StoryPhrase> _heroAppletreePhrase{"heroAppletreePhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryAppletreeBranch, (StoryTalkBranch), (), (), (_heroAppletreePhrase))
};

/// The carriage stands still: its hungry horse speaks and goes off, and the owl turns to the apples.
class PussInBootsStoryCarriageBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _speaker{"speaker"}, _hero{"hero"};
    Inject<PussInBootsStoryHorse> _horse;
    Inject<Story2StatesClickableObject> _carriage{"clickableCarriage"}, _appleTree{"appleTree"};
    Inject<StoryPhrase> _heroCarriagePhrase{"heroCarriagePhrase"}, _heroHorsePhrase{"heroHorsePhrase"},
        _horsePhrase{"horsePhrase"}, _speakerCarriagePhrase{"speakerCarriagePhrase"},
        _speakerApplePhrase{"speakerApplePhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryCarriageBranch, (StoryScenarioBranch), (), (),
                         (_speaker, _hero, _horse, _carriage, _appleTree, _heroCarriagePhrase, _heroHorsePhrase,
                          _horsePhrase, _speakerCarriagePhrase, _speakerApplePhrase))
};

/// The apples fall, the window opens, and the carriage rolls up to the castle.
class PussInBootsStoryApplesBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<PussInBootsStoryCarriage> _carriage;
    Inject<StoryStaticObject> _apples;
    Inject<Story2StatesClickableObject> _appletree{"appleTree"}, _window{"window"};

    BOOST_DESCRIBE_CLASS(PussInBootsStoryApplesBranch, (StoryScenarioBranch), (), (),
                         (_carriage, _apples, _appletree, _window))
};

/// The last shard flies to the hero.
class PussInBootsStoryMirrorBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroShardPhrase}, TakeTo(_mirror, _hero)}; }

    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};
    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryMirrorBranch, (StoryTalkBranch), (), (), (_heroShardPhrase, _mirror))
};

/// The hero is glad, the cat and the miller come, and the owl ends the tale.
class PussInBootsStory3ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _miller{"miller"}, _puss{"puss"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(PussInBootsStory3ExitBranch, (StoryScenarioBranch), (), (),
                         (_miller, _puss, _heroEmotions, _speaker, _speakerOutroPhrase))
};

} // namespace Ruridid::Story::PussInBootsStory::Scenario3

namespace Ruridid::Story::PussInBootsStory {

/// The castle: the door, the castle, the fork of the apple tree and the carriage until the carriage has played, the
/// apple tree once more, the window with its close view, and the shards game.
class PussInBootsStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _door;
    StoryClickObjectBranchPair _castle;
    StoryClickObjectBranchPair _appletree;
    StoryClickObjectBranchPair _window;
    Ref<StoryScenarioBranch> _carriageBranch;
    Ref<StoryScenarioFork> _appleFork;
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;

    BOOST_DESCRIBE_CLASS(PussInBootsStoryScenario3, (StoryScenario), (), (),
                         (_door, _castle, _appletree, _window, _carriageBranch, _appleFork, _mirrorMenu, _shardGame))
};

using PussInBootsStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<PussInBootsStoryScenario3>;

} // namespace Ruridid::Story::PussInBootsStory
