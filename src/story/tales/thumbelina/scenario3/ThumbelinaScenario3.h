#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Thumbelina, the road to the castle: caterpillars crawl over the road, the hero finds the way past them to the
// flower castle, mends the holes in its walls, puts the mirror together, and meets Thumbelina with her prince.

namespace Ruridid::Story::Thumbelina::Scenario3 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace ThumbelinaStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroCastlePhrase, heroCaterpillarPhrase, heroHolePhrase, heroShardPhrase,
                  speakerIntroPhrase, speakerOutroPhrase, speakerMGOutroPhrase, speakerRepairedPhrase,
                  speakerRepairPhrase, speakerWizardEyePhrase, thumbelina, prince, road, castle)
} // namespace ThumbelinaStoryScenarioBindings

/// A tappable thing whose collider the script switches off, so that what lies on it takes the taps instead.
class StoryClickableObjectColliderControl : public StoryClickableHighlightingObject {
public:
    void EnableCollider(bool value);

    BOOST_DESCRIBE_CLASS(StoryClickableObjectColliderControl, (StoryClickableHighlightingObject), (), (), ())
};

/// The caterpillars on the road, who crawl away once their game has begun.
class ThumbelinaStoryCaterpillars : public StoryStaticObject {
public:
    void DisableCollision();

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryCaterpillars, (StoryStaticObject), (), (), ())
};

/// The holes in the castle's walls: each takes one tap, in any order, and is mended with a sparkle.
class ThumbelinaStoryHoleController : public Component {
public:
    /// Until every hole has been tapped and the owl has said so.
    Promise<> WaitForAllHolesRepaired();

private:
    std::vector<Ref<StoryStaticObject>> _holes;
    Ref<MiniGames::StoryMiniGameRightAnswerEffect> _effect;
    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerRepairedPhrase{"speakerRepairedPhrase"};
    std::vector<Ref<StoryStaticObject>> _holesList;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryHoleController, (Component), (), (),
                         (_holes, _effect, _speaker, _speakerRepairedPhrase))
};

/// Binds the chapter's objects that its branches take by type or by id; the phrases come from the kit's table.
class ThumbelinaStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryCloseViewObject> _mirror;
    Ref<StoryStaticObject> _caterpillars;
    Ref<StoryClickableObjectColliderControl> _road, _castle;
    Ref<StoryHero> _thumbelina, _prince;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenarioInstaller, (Installer), (), (),
                         (_mirror, _caterpillars, _road, _castle, _thumbelina, _prince))
};

/// The hero comes, and the owl tells where the road leads. The branch stays open.
class ThumbelinaStory3StartBranch : public StoryTalkBranch {
public:
    ThumbelinaStory3StartBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override {
        return {Show(_hero), {_hero, _heroIntroPhrase}, {_speaker, _speakerIntroPhrase}};
    }

    Inject<StoryPhrase> _heroIntroPhrase{"heroIntroPhrase"}, _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory3StartBranch, (StoryTalkBranch), (), (),
                         (_heroIntroPhrase, _speakerIntroPhrase))
};

/// The hero sees the caterpillars on the road, and the owl calls up the wizard's eye.
class ThumbelinaStoryCaterpillarsBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroCaterpillarPhrase}, {_speaker, _speakerWizardEyePhrase}, OpenEye(_wizardEyeFx)};
    }

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroCaterpillarPhrase{"heroCaterpillarPhrase"},
        _speakerWizardEyePhrase{"speakerWizardEyePhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryCaterpillarsBranch, (StoryTalkBranch), (), (),
                         (_wizardEyeFx, _heroCaterpillarPhrase, _speakerWizardEyePhrase))
};

/// The hero's remark on the castle, heard once.
class ThumbelinaStoryCastleFirstBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroCastlePhrase}}; }

    Inject<StoryPhrase> _heroCastlePhrase{"heroCastlePhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryCastleFirstBranch, (StoryTalkBranch), (), (), (_heroCastlePhrase))
};

/// The eye closes; the game begins at once, and the caterpillars of the picture crawl away three seconds later.
class ThumbelinaStoryRoadBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> HideCaterpillars();

    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryStaticObject> _caterpillars;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryRoadBranch, (StoryScenarioBranch), (), (), (_wizardEyeFx, _caterpillars))
};

/// The owl praises the way found, and the castle glows again.
class ThumbelinaStory3AfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerMGOutroPhrase}, Rearm(_castle)}; }

    Inject<StoryPhrase> _speakerMGOutroPhrase{"speakerMGOutroPhrase"};
    Inject<StoryClickableObjectColliderControl> _castle{"castle"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory3AfterGameBranch, (StoryTalkBranch), (), (), (_speakerMGOutroPhrase, _castle))
};

/// The hero sees the holes, and the owl asks for them to be mended; only the holes take taps now.
class ThumbelinaStoryCastleSecondBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroHolePhrase{"heroHolePhrase"}, _speakerRepairPhrase{"speakerRepairPhrase"};
    Inject<StoryClickableObjectColliderControl> _castle{"castle"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryCastleSecondBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _heroHolePhrase, _speakerRepairPhrase, _castle))
};

/// The mirror's shard flies to the hero, without a word.
class ThumbelinaStory3ShardBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {TakeTo(_mirror, _hero)}; }

    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(ThumbelinaStory3ShardBranch, (StoryTalkBranch), (), (), (_mirror))
};

/// Thumbelina and the prince come together, and the owl ends the tale.
class ThumbelinaStory3ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> ShowPrince() { return _prince->ShowAsync(); }
    Promise<> ShowThumbelina() { return _thumbelina->ShowAsync(); }

    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};
    Inject<StoryHero> _prince{"prince"}, _thumbelina{"thumbelina"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory3ExitBranch, (StoryScenarioBranch), (), (),
                         (_speaker, _speakerOutroPhrase, _prince, _thumbelina))
};

} // namespace Ruridid::Story::Thumbelina::Scenario3

namespace Ruridid::Story::Thumbelina {

/// The road to the castle: the fork of the caterpillars and the castle until the caterpillars have been seen, the
/// road and its caterpillar game, the castle and its holes, and the mirror with its shards game.
class ThumbelinaStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _caterpillarsBranch;
    Ref<StoryScenarioBranch> _afterGameBranch;
    StoryClickObjectBranchPair _road;
    StoryClickObjectBranchPair _castle;
    Ref<StoryScenarioFork> _caterpillarsFork;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;
    Ref<MiniGames::StoryMiniGameBranch> _caterpillarsGame;
    Ref<Scenario3::ThumbelinaStoryHoleController> _holeController;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenario3, (StoryScenario), (), (),
                         (_caterpillarsBranch, _afterGameBranch, _road, _castle, _caterpillarsFork, _shardMenu,
                          _shardGame, _caterpillarsGame, _holeController))
};

using ThumbelinaStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<ThumbelinaStoryScenario3>;

} // namespace Ruridid::Story::Thumbelina
