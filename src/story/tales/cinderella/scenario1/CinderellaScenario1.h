#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Cinderella, the kitchen: the rat tells of Cinderella, who has no carriage for the ball, and of the shard of the
// broken mirror; the child makes a carriage of the pumpkin, and the rat gives the shard.

namespace Ruridid::Story::Cinderella::Scenario1 {

/// The ids of the chapter's phrases, as its installer binds them.
namespace CinderellaStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroGiveMeShardPhrase, heroGreetingsPhrase, heroShardReactionPhrase,
                  heroWannaHelpPhrase, heroWhereShardPhrase, heroWizardEyePhrase, ratCinderellaPhrase,
                  ratGreetingsPhrase, ratPumpkinPhrase, ratShardPhrase, ratThanksPhrase, speakerIntroPhrase,
                  speakerWizardEyePhrase)
} // namespace CinderellaStoryScenarioBindings

/// Binds the rat, the pumpkin and the mirror by their types, and the chapter's lines by id.
class CinderellaStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _heroIntroPhrase, _heroGiveMeShardPhrase, _heroGreetingsPhrase, _heroShardReactionPhrase,
        _heroWannaHelpPhrase, _heroWhereShardPhrase, _heroWizardEyePhrase, _ratCinderellaPhrase, _ratGreetingsPhrase,
        _ratPumpkinPhrase, _ratShardPhrase, _ratThanksPhrase, _speakerIntroPhrase, _speakerWizardEyePhrase;
    Ref<StoryClickableStaticCharacter> _rat;
    Ref<Story2StatesClickableObject> _pumpkin;
    Ref<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenarioInstaller, (Installer), (), (),
                         (_heroIntroPhrase, _heroGiveMeShardPhrase, _heroGreetingsPhrase, _heroShardReactionPhrase,
                          _heroWannaHelpPhrase, _heroWhereShardPhrase, _heroWizardEyePhrase, _ratCinderellaPhrase,
                          _ratGreetingsPhrase, _ratPumpkinPhrase, _ratShardPhrase, _ratThanksPhrase,
                          _speakerIntroPhrase, _speakerWizardEyePhrase, _rat, _pumpkin, _mirror))
};

/// The hero comes, the owl begins, and the wizard's eye opens and closes again.
class CinderellaStory1StartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {
            Show(_hero), {_speaker, _speakerIntroPhrase}, {_hero, _heroIntroPhrase},           OpenEye(_wizardEyeFx),
            Pause(1),    {_hero, _heroWizardEyePhrase},   {_speaker, _speakerWizardEyePhrase}, CloseEye(_wizardEyeFx)};
    }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroIntroPhrase{"heroIntroPhrase"}, _heroWizardEyePhrase{"heroWizardEyePhrase"},
        _speakerIntroPhrase{"speakerIntroPhrase"}, _speakerWizardEyePhrase{"speakerWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStory1StartBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _heroIntroPhrase, _heroWizardEyePhrase, _speakerIntroPhrase,
                          _speakerWizardEyePhrase))
};

/// The hero and the rat talk: of Cinderella, of the shard, and of the pumpkin.
class CinderellaStoryRatBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroGreetingsPhrase},   {_rat, _ratGreetingsPhrase},    {_hero, _heroWannaHelpPhrase},
                {_rat, _ratCinderellaPhrase},    {_hero, _heroWhereShardPhrase}, {_rat, _ratShardPhrase},
                {_hero, _heroGiveMeShardPhrase}, {_rat, _ratPumpkinPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _rat;
    Inject<StoryPhrase> _heroGreetingsPhrase{"heroGreetingsPhrase"}, _heroWannaHelpPhrase{"heroWannaHelpPhrase"},
        _heroWhereShardPhrase{"heroWhereShardPhrase"}, _heroGiveMeShardPhrase{"heroGiveMeShardPhrase"},
        _ratGreetingsPhrase{"ratGreetingsPhrase"}, _ratCinderellaPhrase{"ratCinderellaPhrase"},
        _ratShardPhrase{"ratShardPhrase"}, _ratPumpkinPhrase{"ratPumpkinPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryRatBranch, (StoryTalkBranch), (), (),
                         (_rat, _heroGreetingsPhrase, _heroWannaHelpPhrase, _heroWhereShardPhrase,
                          _heroGiveMeShardPhrase, _ratGreetingsPhrase, _ratCinderellaPhrase, _ratShardPhrase,
                          _ratPumpkinPhrase))
};

/// Played by the pumpkin game as it begins: the pumpkin in the kitchen becomes a carriage. It does not end itself.
class CinderellaStoryPumpkinChangeBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<Story2StatesClickableObject> _pumpkin;

    BOOST_DESCRIBE_CLASS(CinderellaStoryPumpkinChangeBranch, (StoryScenarioBranch), (), (), (_pumpkin))
};

/// The rat's thanks. It does not end itself.
class CinderellaStoryAfterGameBranch : public StoryTalkBranch {
public:
    CinderellaStoryAfterGameBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_rat, _ratThanksPhrase}}; }

    Inject<StoryClickableStaticCharacter> _rat;
    Inject<StoryPhrase> _ratThanksPhrase{"ratThanksPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryAfterGameBranch, (StoryTalkBranch), (), (), (_rat, _ratThanksPhrase))
};

/// The mirror's shard flies to the hero.
class CinderellaStoryMirrorBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {TakeTo(_mirror, _hero)}; }

    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(CinderellaStoryMirrorBranch, (StoryTalkBranch), (), (), (_mirror))
};

/// The hero is glad of the shard. It does not end itself.
class CinderellaStory1ExitBranch : public StoryTalkBranch {
public:
    CinderellaStory1ExitBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _heroShardReactionPhrase}}; }

    Inject<StoryPhrase> _heroShardReactionPhrase{"heroShardReactionPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStory1ExitBranch, (StoryTalkBranch), (), (), (_heroShardReactionPhrase))
};

} // namespace Ruridid::Story::Cinderella::Scenario1

namespace Ruridid::Story::Cinderella {

/// The kitchen: the rat, then the pumpkin and its game, the rat's thanks, and the close view with the shard.
class CinderellaStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _afterGameBranch;
    StoryClickObjectBranchPair _rat;
    StoryClickObjectBranchPair _pumpkin;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenario1, (StoryScenario), (), (),
                         (_afterGameBranch, _rat, _pumpkin, _shardMenu))
};

using CinderellaStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<CinderellaStoryScenario1>;

} // namespace Ruridid::Story::Cinderella
