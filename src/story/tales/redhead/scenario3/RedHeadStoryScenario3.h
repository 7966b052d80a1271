#pragma once

#include "story/engine/chapter/StoryChapter.h"
#include "story/tales/redhead/RedHeadStory.h"

// Red Riding Hood, granny's room: the child tidies it and sweeps it, finds the last shard, mends the mirror, and
// granny, the girl and the wolf are together again; the troll looks in once more.

namespace Ruridid::Story::RedHeadStory::Scenario3 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace RedHeadStoryScenarioBindings {
RURIDID_STORY_IDS(redHood, granny, wolf, dust, web1, web2, web3, plate1, plate2, plate3, cup, table1, table2, table3,
                  blanket, portrait, mirror, heroIntroPhrase, heroFindShardsPhrase, heroLetsLookPhrase, heroOutroPhrase,
                  heroPortraitPhrase, heroShardPhrase, heroWizardEyePhrase, speakerIntroPhrase, speakerMessHintPhrase,
                  speakerSweepHintPhrase, speakerSweepPhrase, grannyPhrase, wolfPhrase, trollPhrase, redHatPhrase)
inline constexpr std::string_view speakerGameIntroPhrase = "speakerGameOutroPhrase";
inline constexpr std::string_view speakerOutroPhrase = "SpeakerOutroPhrase";
} // namespace RedHeadStoryScenarioBindings

/// The broom's motions: each one sweeps and ends with the broom back in its corner.
class RedHeadStoryBroomAnimator : public StoryObjectAnimator {
public:
    Promise<> StartSweep() { return Sweep(_startTrigger); }
    Promise<> ClearWeb1() { return Sweep(_web1Trigger); }
    Promise<> ClearWeb2() { return Sweep(_web2Trigger); }
    Promise<> ClearWeb4() { return Sweep(_web4Trigger); }
    Promise<> ClearDust() { return Sweep(_dustTrigger); }

private:
    void Validate() override;
    Promise<> Sweep(std::string trigger);

    Ref<StorySoundTrigger> _cleaningSound;
    std::string _web1Trigger = "Web1";
    std::string _web2Trigger = "Web2";
    std::string _web4Trigger = "Web4";
    std::string _dustTrigger = "Dust";
    std::string _startTrigger = "Start";
    std::string _hiddenState = "BroomHidden";

    BOOST_DESCRIBE_CLASS(RedHeadStoryBroomAnimator, (StoryObjectAnimator), (), (),
                         (_cleaningSound, _web1Trigger, _web2Trigger, _web4Trigger, _dustTrigger, _startTrigger,
                          _hiddenState))
};

/// The sparkles of a clean room, shown for a while.
class RedHeadStoryClearSparkles : public Component {
public:
    Promise<> ShowAsync();

private:
    void SetSparkling(bool value);

    std::vector<Ref<ParticlesTrigger>> _sparkleSystems;
    Ref<StorySoundTrigger> _sound;
    float _showTime = 2;

    BOOST_DESCRIBE_CLASS(RedHeadStoryClearSparkles, (Component), (), (), (_sparkleSystems, _sound, _showTime))
};

/// The plates put away, as a set: each one put away takes it a stage further, and the third plays a happy sound.
class RedHeadStoryPlatesAnimator : public StoryObjectAnimator {
public:
    void ChangeState();
    int State() const { return _state; }
    void SetState(int state) { _state = state; }

private:
    Ref<StorySoundTrigger> _winSound;
    std::string _firstStateTrigger = "FirstStateTrigger";
    std::string _secondStateTrigger = "FirstStateTrigger";
    std::string _thirdStateTrigger = "FirstStateTrigger";
    int _state = 0;

    BOOST_DESCRIBE_CLASS(RedHeadStoryPlatesAnimator, (StoryObjectAnimator), (), (),
                         (_winSound, _firstStateTrigger, _secondStateTrigger, _thirdStateTrigger))
};

/// The troll's coming and going.
class RedHeadStoryTrollAnimator : public StoryObjectAnimator {
public:
    Promise<> Appear();
    Promise<> Disappear();

private:
    void Validate() override;

    std::string _appearanceTrigger = "Appear";
    std::string _hideTrigger = "Disappear";
    std::string _appearanceState = "TrollAppearance";
    std::string _hidingState = "TrollDisappearing";

    BOOST_DESCRIBE_CLASS(RedHeadStoryTrollAnimator, (StoryObjectAnimator), (), (),
                         (_appearanceTrigger, _hideTrigger, _appearanceState, _hidingState))
};

/// The troll, who comes with a flash of lightning, speaks and goes.
class RedHeadStoryTrollHero : public Component {
public:
    Promise<> Appear();
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    Promise<> Disappear();

private:
    Ref<StorySoundTrigger> _lightningSound;
    Ref<StoryHero> _hero;
    Ref<RedHeadStoryTrollAnimator> _animator;

    BOOST_DESCRIBE_CLASS(RedHeadStoryTrollHero, (Component), (), (), (_lightningSound, _hero, _animator))
};

/// Binds the chapter's characters, its tidied things, cobwebs and dust by id, and its one broom, sparkles, plates and
/// troll by type.
class RedHeadStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryHero> _redHood, _granny, _wolf;
    Ref<RedHeadStoryTrollHero> _troll;
    Ref<TriggerAnimator> _dust, _web1, _web2, _web4;
    Ref<RedHeadStoryPlatesAnimator> _plates;
    Ref<Story2StatesClickableObject> _plate1, _plate2, _plate3, _cup, _table1, _table2, _table3, _blanket;
    Ref<StoryCloseViewObject> _portrait, _mirror;
    Ref<RedHeadStoryClearSparkles> _clearSparkles;
    Ref<RedHeadStoryBroomAnimator> _broom;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenarioInstaller, (Installer), (), (),
                         (_redHood, _granny, _wolf, _troll, _dust, _web1, _web2, _web4, _plates, _plate1, _plate2,
                          _plate3, _cup, _table1, _table2, _table3, _blanket, _portrait, _mirror, _clearSparkles,
                          _broom))
};

RURIDID_STORY_BRANCH(RedHeadStoryStartBranch, StoryStartBranch, Order::SpeakerFirst);

class RedHeadStorySweepBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroLetsLookPhrase}, {_speaker, _speakerSweepPhrase}}; }

    Inject<StoryPhrase> _heroLetsLookPhrase{"heroLetsLookPhrase"}, _speakerSweepPhrase{"speakerSweepPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStorySweepBranch, (StoryTalkBranch), (), (), (_heroLetsLookPhrase, _speakerSweepPhrase))
};

/// The broom sweeps the cobwebs and the dust away one after the other, the room sparkles, and the eye opens.
class RedHeadStoryBroomBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> SweepWith(Promise<> (RedHeadStoryBroomAnimator::*motion)(), TriggerAnimator& mess);

    Inject<RedHeadStoryClearSparkles> _clearSparkles;
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroWizardEyePhrase{"heroWizardEyePhrase"};
    Inject<RedHeadStoryBroomAnimator> _broom;
    Inject<TriggerAnimator> _dust{"dust"}, _web1{"web1"}, _web2{"web2"}, _web4{"web3"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryBroomBranch, (StoryScenarioBranch), (), (),
                         (_clearSparkles, _wizardEyeFx, _hero, _heroWizardEyePhrase, _broom, _dust, _web1, _web2,
                          _web4))
};

/// A plate put away: its own look changes, then the set of plates takes a stage further.
class RedHeadStoryPlateBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

protected:
    virtual Story2StatesClickableObject& Plate() const = 0;

private:
    Inject<RedHeadStoryPlatesAnimator> _plates;

    BOOST_DESCRIBE_CLASS(RedHeadStoryPlateBranch, (StoryScenarioBranch), (), (), (_plates))
};

class RedHeadStoryPlate1Branch : public RedHeadStoryPlateBranch {
    Story2StatesClickableObject& Plate() const override { return *_plate1; }
    Inject<Story2StatesClickableObject> _plate1{"plate1"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryPlate1Branch, (RedHeadStoryPlateBranch), (), (), (_plate1))
};

class RedHeadStoryPlate2Branch : public RedHeadStoryPlateBranch {
    Story2StatesClickableObject& Plate() const override { return *_plate2; }
    Inject<Story2StatesClickableObject> _plate2{"plate2"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryPlate2Branch, (RedHeadStoryPlateBranch), (), (), (_plate2))
};

class RedHeadStoryPlate3Branch : public RedHeadStoryPlateBranch {
    Story2StatesClickableObject& Plate() const override { return *_plate3; }
    Inject<Story2StatesClickableObject> _plate3{"plate3"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryPlate3Branch, (RedHeadStoryPlateBranch), (), (), (_plate3))
};

/// One thing of the room put right: its look changes.
class RedHeadStoryTidyBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

protected:
    virtual Story2StatesClickableObject& Thing() const = 0;

    BOOST_DESCRIBE_CLASS(RedHeadStoryTidyBranch, (StoryScenarioBranch), (), (), ())
};

class RedHeadStoryCupBranch : public RedHeadStoryTidyBranch {
    Story2StatesClickableObject& Thing() const override { return *_cup; }
    Inject<Story2StatesClickableObject> _cup{"cup"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryCupBranch, (RedHeadStoryTidyBranch), (), (), (_cup))
};

class RedHeadStoryTable1Branch : public RedHeadStoryTidyBranch {
    Story2StatesClickableObject& Thing() const override { return *_table1; }
    Inject<Story2StatesClickableObject> _table1{"table1"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryTable1Branch, (RedHeadStoryTidyBranch), (), (), (_table1))
};

class RedHeadStoryTable2Branch : public RedHeadStoryTidyBranch {
    Story2StatesClickableObject& Thing() const override { return *_table2; }
    Inject<Story2StatesClickableObject> _table2{"table2"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryTable2Branch, (RedHeadStoryTidyBranch), (), (), (_table2))
};

class RedHeadStoryTable3Branch : public RedHeadStoryTidyBranch {
    Story2StatesClickableObject& Thing() const override { return *_table3; }
    Inject<Story2StatesClickableObject> _table3{"table3"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryTable3Branch, (RedHeadStoryTidyBranch), (), (), (_table3))
};

class RedHeadStoryBlanketBranch : public RedHeadStoryTidyBranch {
    Story2StatesClickableObject& Thing() const override { return *_blanket; }
    Inject<Story2StatesClickableObject> _blanket{"blanket"};
    BOOST_DESCRIBE_CLASS(RedHeadStoryBlanketBranch, (RedHeadStoryTidyBranch), (), (), (_blanket))
};

/// Granny's portrait seen close, with the owl's call to mend the mirror; the last shard is still to be found.
class RedHeadStoryPortraitBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

protected:
    /// Everything up to the owl's call.
    Promise<> ShowPortrait();

private:
    Promise<> HidePortrait();
    Promise<> HideBlackout();

    Inject<StoryBlackoutFx> _blackoutFx;
    Inject<StoryCloseViewObject> _portrait{"portrait"};
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroPortraitPhrase{"heroPortraitPhrase"}, _speakerGameIntroPhrase{"speakerGameOutroPhrase"},
        _heroFindShardsPhrase{"heroFindShardsPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryPortraitBranch, (StoryScenarioBranch), (), (),
                         (_blackoutFx, _portrait, _hero, _speaker, _heroPortraitPhrase, _speakerGameIntroPhrase,
                          _heroFindShardsPhrase))
};

/// The portrait, once the shard has been found: no word of finding it.
class RedHeadStoryPortraitWithShardBranch : public RedHeadStoryPortraitBranch {
public:
    Promise<> Play() override;

    BOOST_DESCRIBE_CLASS(RedHeadStoryPortraitWithShardBranch, (RedHeadStoryPortraitBranch), (), (), ())
};

/// The last shard flies to the hero.
class RedHeadStoryShardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {TakeTo(_shardClose, _hero), {_hero, _heroShardPhrase}}; }

    Inject<StoryCloseViewObject> _shardClose{"mirror"};
    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryShardBranch, (StoryTalkBranch), (), (), (_shardClose, _heroShardPhrase))
};

/// The mirror is whole: granny, the girl and the wolf are there together, and the hero is glad.
class RedHeadStoryMirrorUnitedBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> ShowWolf() { return _wolf->ShowAsync(); }
    Promise<> ShowRedHood() { return _redHood->ShowAsync(); }
    Promise<> ShowGranny() { return _granny->ShowAsync(); }

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"};
    Inject<StoryHero> _wolf{"wolf"}, _granny{"granny"}, _redHood{"redHood"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryMirrorUnitedBranch, (StoryScenarioBranch), (), (),
                         (_hero, _heroEmotions, _heroOutroPhrase, _wolf, _granny, _redHood))
};

class RedHeadStoryGrannyBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_granny, _grannyPhrase}}; }

    Inject<StoryHero> _granny{"granny"};
    Inject<StoryPhrase> _grannyPhrase{"grannyPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryGrannyBranch, (StoryTalkBranch), (), (), (_granny, _grannyPhrase))
};

class RedHeadStoryRedHoodBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_redHood, _redHoodPhrase}}; }

    Inject<StoryHero> _redHood{"redHood"};
    Inject<StoryPhrase> _redHoodPhrase{"redHatPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryRedHoodBranch, (StoryTalkBranch), (), (), (_redHood, _redHoodPhrase))
};

class RedHeadStoryWolfBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_wolf, _wolfPhrase}}; }

    Inject<StoryHero> _wolf{"wolf"};
    Inject<StoryPhrase> _wolfPhrase{"wolfPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryWolfBranch, (StoryTalkBranch), (), (), (_wolf, _wolfPhrase))
};

class RedHeadStoryTrollBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<RedHeadStoryTrollHero> _troll;
    Inject<StoryPhrase> _trollPhrase{"trollPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryTrollBranch, (StoryScenarioBranch), (), (), (_troll, _trollPhrase))
};

class RedHeadStoryExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerOutroPhrase}}; }

    Inject<StoryPhrase> _speakerOutroPhrase{"SpeakerOutroPhrase"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryExitBranch, (StoryTalkBranch), (), (), (_speakerOutroPhrase))
};

} // namespace Ruridid::Story::RedHeadStory::Scenario3

namespace Ruridid::Story::RedHeadStory {

/// The tidying: every thing of the mess takes one tap, in any order, and each one's branch runs on its own beside the
/// others. It ends at the last tap.
class RedHeadStoryMessBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    std::vector<StoryClickObjectBranchPair> _mess;
    Ref<StoryCharacterHint> _hint;

    BOOST_DESCRIBE_CLASS(RedHeadStoryMessBranch, (StoryScenarioBranch), (), (), (_mess, _hint))
};

/// Granny's room: the tidying and the sweeping, one choice that finds the last shard, the shards game, the friends
/// together, and the troll.
class RedHeadStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    // Single option objects
    Inject<WizardEyeFx> _wizardEyeFx;
    StoryClickObjectBranchPair _broom;
    StoryClickObjectBranchPair _portraitWithShard;
    StoryClickObjectBranchPair _shardStone;
    StoryClickObjectBranchPair _wolf;
    // Branches
    Ref<StoryScenarioBranch> _sweepBranch;
    Ref<StoryScenarioBranch> _mirrorUnitedBranch;
    Ref<StoryScenarioBranch> _trollBranch;
    Ref<StoryScenarioBranch> _messBranch;
    // Forks
    Ref<StoryScenarioFork> _cleanFork;
    Ref<StoryScenarioFork> _endFork;
    // Hints
    Ref<StoryCharacterHint> _sweepHint;
    // Mini games
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;
    // Menus
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenario3, (StoryScenario), (), (),
                         (_wizardEyeFx, _broom, _portraitWithShard, _shardStone, _wolf, _sweepBranch,
                          _mirrorUnitedBranch, _trollBranch, _messBranch, _cleanFork, _endFork, _sweepHint, _shardGame,
                          _mirrorMenu))
};

using RedHeadStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<RedHeadStoryScenario3>;

} // namespace Ruridid::Story::RedHeadStory
