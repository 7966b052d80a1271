#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Cinderella, the palace gate: the guard lets nobody in without a reason. The child picks a picture of the prince to
// answer him; a glad prince is a mix-up that the guard sees through, an afraid one the truth. The hero takes the shard,
// mends the gate's lock in its game, and finds a letter for the prince.

namespace Ruridid::Story::Cinderella::Scenario2 {

/// The ids of the chapter's phrases and close-view objects, as its installer binds them.
namespace CinderellaStoryScenarioBindings {
RURIDID_STORY_IDS(guardHideItPhrase, guardLiePhrase, guardProofPhrase, guardShowPhrase, guardStopPhrase,
                  guardThanksPhrase, heroIntroPhrase, heroCinderellaPhrase, heroDangerPhrase, heroInvitedPhrase,
                  heroLetterPhrase, heroOutroPhrase, heroShardPhrase, heroWizardEyePhrase, speakerLetterPhrase,
                  speakerLiePhrase, speakerQuestionPhrase, speakerWrongCogPhrase, mirror, shard, letter,
                  princeAfraidIcon, princeHappyIcon)
} // namespace CinderellaStoryScenarioBindings

/// Binds the guard and the door by their types, and the close-view objects and the chapter's lines by id.
class CinderellaStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _guardHideItPhrase, _guardLiePhrase, _guardProofPhrase, _guardShowPhrase, _guardStopPhrase,
        _guardThanksPhrase, _heroIntroPhrase, _heroCinderellaPhrase, _heroDangerPhrase, _heroInvitedPhrase,
        _heroLetterPhrase, _heroOutroPhrase, _heroShardPhrase, _heroWizardEyePhrase, _speakerLetterPhrase,
        _speakerLiePhrase, _speakerQuestionPhrase, _speakerWrongCogPhrase;
    Ref<StoryClickableStaticCharacter> _guard;
    Ref<Story2StatesClickableObject> _door;
    Ref<StoryCloseViewObject> _mirror, _shard, _letter, _princeAfraidIcon, _princeHappyIcon;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenarioInstaller, (Installer), (), (),
                         (_guardHideItPhrase, _guardLiePhrase, _guardProofPhrase, _guardShowPhrase, _guardStopPhrase,
                          _guardThanksPhrase, _heroIntroPhrase, _heroCinderellaPhrase, _heroDangerPhrase,
                          _heroInvitedPhrase, _heroLetterPhrase, _heroOutroPhrase, _heroShardPhrase,
                          _heroWizardEyePhrase, _speakerLetterPhrase, _speakerLiePhrase, _speakerQuestionPhrase,
                          _speakerWrongCogPhrase, _guard, _door, _mirror, _shard, _letter, _princeAfraidIcon,
                          _princeHappyIcon))
};

class CinderellaStory2StartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Show(_hero), {_hero, _heroIntroPhrase}}; }

    Inject<StoryPhrase> _heroIntroPhrase{"heroIntroPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStory2StartBranch, (StoryTalkBranch), (), (), (_heroIntroPhrase))
};

/// The guard stops the hero.
class CinderellaStoryGuardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_guard, _guardStopPhrase}}; }

    Inject<StoryClickableStaticCharacter> _guard;
    Inject<StoryPhrase> _guardStopPhrase{"guardStopPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryGuardBranch, (StoryTalkBranch), (), (), (_guard, _guardStopPhrase))
};

/// The owl asks which prince the hero will speak of: the intro of the prince menus.
class CinderellaStoryPrinceBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerQuestionPhrase}}; }

    Inject<StoryPhrase> _speakerQuestionPhrase{"speakerQuestionPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryPrinceBranch, (StoryTalkBranch), (), (), (_speakerQuestionPhrase))
};

/// The glad prince: the hero says the prince has invited them, and the picture goes.
class CinderellaStoryPrinceHappyBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroInvitedPhrase}, Hide(_princeHappyIcon)}; }

    Inject<StoryPhrase> _heroInvitedPhrase{"heroInvitedPhrase"};
    Inject<StoryCloseViewObject> _princeHappyIcon{"princeHappyIcon"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryPrinceHappyBranch, (StoryTalkBranch), (), (),
                         (_heroInvitedPhrase, _princeHappyIcon))
};

/// The afraid prince: the hero says the prince is in trouble, and the picture goes.
class CinderellaStoryPrinceAfraidBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroDangerPhrase}, Hide(_princeAfraidIcon)}; }

    Inject<StoryPhrase> _heroDangerPhrase{"heroDangerPhrase"};
    Inject<StoryCloseViewObject> _princeAfraidIcon{"princeAfraidIcon"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryPrinceAfraidBranch, (StoryTalkBranch), (), (),
                         (_heroDangerPhrase, _princeAfraidIcon))
};

/// The guard sees through the mix-up, and the owl says so kindly.
class CinderellaStoryLieBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_guard, _guardLiePhrase}, {_speaker, _speakerLiePhrase}}; }

    Inject<StoryClickableStaticCharacter> _guard;
    Inject<StoryPhrase> _guardLiePhrase{"guardLiePhrase"}, _speakerLiePhrase{"speakerLiePhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryLieBranch, (StoryTalkBranch), (), (),
                         (_guard, _guardLiePhrase, _speakerLiePhrase))
};

/// The guard asks for proof, the hero tells of Cinderella, and the guard asks to see it.
class CinderellaStoryTruthBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_guard, _guardProofPhrase}, {_hero, _heroCinderellaPhrase}, {_guard, _guardShowPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _guard;
    Inject<StoryPhrase> _heroCinderellaPhrase{"heroCinderellaPhrase"}, _guardProofPhrase{"guardProofPhrase"},
        _guardShowPhrase{"guardShowPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryTruthBranch, (StoryTalkBranch), (), (),
                         (_guard, _heroCinderellaPhrase, _guardProofPhrase, _guardShowPhrase))
};

/// The hero shows the mirror's shard, and it flies to the hero.
RURIDID_STORY_BRANCH(CinderellaStoryShardBranch, StoryShardBranch, Order::SpeakThenTake, "mirror");

/// A tap on the shard in the close view puts it away.
class CinderellaStoryShardClickBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Hide(_shard)}; }

    Inject<StoryCloseViewObject> _shard{"shard"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryShardClickBranch, (StoryTalkBranch), (), (), (_shard))
};

/// The guard asks the hero to keep the shard safe, and it goes.
class CinderellaStoryGuardShardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_guard, _guardHideItPhrase}, Hide(_shard)}; }

    Inject<StoryClickableStaticCharacter> _guard;
    Inject<StoryPhrase> _guardHideItPhrase{"guardHideItPhrase"};
    Inject<StoryCloseViewObject> _shard{"shard"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryGuardShardBranch, (StoryTalkBranch), (), (),
                         (_guard, _guardHideItPhrase, _shard))
};

/// Played by the lock game as it begins: the gate's door opens behind the game.
class CinderellaStoryDoorOpenBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<Story2StatesClickableObject> _door;

    BOOST_DESCRIBE_CLASS(CinderellaStoryDoorOpenBranch, (StoryScenarioBranch), (), (), (_door))
};

/// The guard thanks the hero, and the wizard's eye opens to look inside.
class CinderellaStoryAfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_guard, _guardThanksPhrase}, {_hero, _heroWizardEyePhrase}, OpenEye(_wizardEyeFx)};
    }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryClickableStaticCharacter> _guard;
    Inject<StoryPhrase> _guardThanksPhrase{"guardThanksPhrase"}, _heroWizardEyePhrase{"heroWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryAfterGameBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _guard, _guardThanksPhrase, _heroWizardEyePhrase))
};

/// The letter for the prince flies to the hero.
class CinderellaStoryLetterBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroLetterPhrase}, TakeTo(_letter, _hero)}; }

    Inject<StoryPhrase> _heroLetterPhrase{"heroLetterPhrase"};
    Inject<StoryCloseViewObject> _letter{"letter"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryLetterBranch, (StoryTalkBranch), (), (), (_heroLetterPhrase, _letter))
};

/// The eye closes and the hero goes on.
class CinderellaStory2ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {CloseEye(_wizardEyeFx), {_hero, _heroOutroPhrase}}; }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStory2ExitBranch, (StoryTalkBranch), (), (), (_wizardEyeFx, _heroOutroPhrase))
};

} // namespace Ruridid::Story::Cinderella::Scenario2

namespace Ruridid::Story::Cinderella {

/// The palace gate: the guard, the prince menus until the truth is told, the truth, the shard, the guard's word on
/// it, the door and its lock game, the guard's thanks, and the letter.
class CinderellaStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _door;
    StoryClickObjectBranchPair _guard;
    Ref<StoryScenarioBranch> _princeHappyBranch, _lieBranch, _truthBranch, _afterGameBranch, _guardShardBranch;
    Ref<StoryCloseViewMenuTemplate> _princeMenu, _princeAfterLieMenu, _letterMenu, _shardMenu;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenario2, (StoryScenario), (), (),
                         (_door, _guard, _princeHappyBranch, _lieBranch, _truthBranch, _afterGameBranch,
                          _guardShardBranch, _princeMenu, _princeAfterLieMenu, _letterMenu, _shardMenu))
};

using CinderellaStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<CinderellaStoryScenario2>;

} // namespace Ruridid::Story::Cinderella
