#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The Snow Queen, the way home: in his cellar the troll has hung the torn pages of his book of tales on ropes. The hero
// asks him about them, puts the pictures of the tale back in order, and the troll's cellar gives way to the spring
// forest.

namespace Ruridid::Story::SnowQueen::Scenario4 {

/// The ids that the chapter binds.
namespace SnowQueenStoryScenarioBindings {
RURIDID_STORY_IDS(troll, heroAppearanceEffect, heroIntroPhrase, heroMGIntroPhrase, heroPagePhrase,
                  heroTrollAnywayPhrase, heroTrollKingPhrase, heroTrollQuestionPhrase, heroTrollWhyPhrase,
                  heroWinPhrase, speakerWinPhrase, speakerMGIntroPhrase, speakerIntroPhrase, trollEncyclopediaPhrase,
                  trollEndDialoguePhrase, trollIntroPhrase, trollKingPhrase, trollLoosePhrase, trollMotivationPhrase,
                  trollShoutPhrase)
inline constexpr std::string_view confettiEffect = "confetti";
} // namespace SnowQueenStoryScenarioBindings

/// The torn pages of the troll's book, hanging on ropes with little flags.
class SnowQueenStoryPictureRopes : public Component {
public:
    /// The pages are still tapped, but do not glow while they wait.
    void DisableHighlight();
    void ResetHighlight();
    /// Every page turns and flies off, and the ropes go at once; it does not wait for the pages.
    void Hide();

private:
    std::vector<Ref<StoryStaticObject>> _pages;
    Ref<RenderersGroup> _decorations;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPictureRopes, (Component), (), (), (_pages, _decorations))
};

/// Binds the ropes and the light by type, and the troll, the two effects and the phrases by id.
class SnowQueenStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<SnowQueenStoryPictureRopes> _ropes;
    Ref<StoryTrollSnowQueen> _troll;
    Ref<BoolAnimator> _blindEffect;
    Ref<TriggerAnimator> _heroAppearanceEffect, _confettiEffect;
    Ref<StoryPhrase> _heroIntroPhrase, _heroMGIntroPhrase, _heroPagePhrase, _heroTrollAnywayPhrase,
        _heroTrollKingPhrase, _heroTrollQuestionPhrase, _heroTrollWhyPhrase, _heroWinPhrase, _speakerWinPhrase,
        _speakerMGIntroPhrase, _speakerIntroPhrase, _trollEncyclopediaPhrase, _trollEndDialoguePhrase,
        _trollIntroPhrase, _trollKingPhrase, _trollLoosePhrase, _trollMotivationPhrase, _trollShoutPhrase;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenarioInstaller, (Installer), (), (),
                         (_ropes, _troll, _blindEffect, _heroAppearanceEffect, _confettiEffect, _heroIntroPhrase,
                          _heroMGIntroPhrase, _heroPagePhrase, _heroTrollAnywayPhrase, _heroTrollKingPhrase,
                          _heroTrollQuestionPhrase, _heroTrollWhyPhrase, _heroWinPhrase, _speakerWinPhrase,
                          _speakerMGIntroPhrase, _speakerIntroPhrase, _trollEncyclopediaPhrase, _trollEndDialoguePhrase,
                          _trollIntroPhrase, _trollKingPhrase, _trollLoosePhrase, _trollMotivationPhrase,
                          _trollShoutPhrase))
};

/// The hero comes and wonders where this is, the troll introduces himself slyly, and the owl begins.
class SnowQueenStory4StartBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryTrollSnowQueen> _troll{"troll"};
    Inject<StoryPhrase> _trollIntroPhrase{"trollIntroPhrase"}, _heroIntroPhrase{"heroIntroPhrase"},
        _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory4StartBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _troll, _trollIntroPhrase, _heroIntroPhrase, _speakerIntroPhrase))
};

/// A page tapped before the troll has been asked: the hero's remark, once, and the pages stop glowing.
class SnowQueenStoryPageFirstBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroPagePhrase}, Disarm(_ropes)}; }

    Inject<StoryPhrase> _heroPagePhrase{"heroPagePhrase"};
    Inject<SnowQueenStoryPictureRopes> _ropes;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPageFirstBranch, (StoryTalkBranch), (), (), (_heroPagePhrase, _ropes))
};

/// The hero and the troll talk about his book; the troll is frightened, then sad, then sly again, and the pages glow.
class SnowQueenStoryTrollBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryTrollSnowQueen> _troll{"troll"};
    Inject<SnowQueenStoryPictureRopes> _ropes;
    Inject<StoryPhrase> _trollEncyclopediaPhrase{"trollEncyclopediaPhrase"},
        _trollMotivationPhrase{"trollMotivationPhrase"}, _trollEndDialoguePhrase{"trollEndDialoguePhrase"},
        _trollKingPhrase{"trollKingPhrase"}, _heroTrollQuestionPhrase{"heroTrollQuestionPhrase"},
        _heroTrollAnywayPhrase{"heroTrollAnywayPhrase"}, _heroTrollKingPhrase{"heroTrollKingPhrase"},
        _heroTrollWhyPhrase{"heroTrollWhyPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryTrollBranch, (StoryScenarioBranch), (), (),
                         (_hero, _troll, _ropes, _trollEncyclopediaPhrase, _trollMotivationPhrase,
                          _trollEndDialoguePhrase, _trollKingPhrase, _heroTrollQuestionPhrase, _heroTrollAnywayPhrase,
                          _heroTrollKingPhrase, _heroTrollWhyPhrase))
};

/// A page tapped after the talk: the hero knows the tale, and the owl sets the task.
class SnowQueenStoryPageSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMGIntroPhrase}, {_speaker, _speakerMGIntroPhrase}}; }

    Inject<StoryPhrase> _speakerMGIntroPhrase{"speakerMGIntroPhrase"}, _heroMGIntroPhrase{"heroMGIntroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPageSecondBranch, (StoryTalkBranch), (), (),
                         (_speakerMGIntroPhrase, _heroMGIntroPhrase))
};

/// The pages fly off the ropes, and the ropes go.
class SnowQueenStoryPageFlipBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<SnowQueenStoryPictureRopes> _ropes;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryPageFlipBranch, (StoryScenarioBranch), (), (), (_ropes))
};

/// The troll has lost: he is cross, shouts, vanishes, and a blinding light fills the cellar.
class SnowQueenStoryTrollLooseBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<BoolAnimator> _blindEffect;
    Inject<StoryTrollSnowQueen> _troll{"troll"};
    Inject<StoryPhrase> _trollLoosePhrase{"trollLoosePhrase"}, _trollShoutPhrase{"trollShoutPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryTrollLooseBranch, (StoryScenarioBranch), (), (),
                         (_blindEffect, _troll, _trollLoosePhrase, _trollShoutPhrase))
};

/// The light lifts on the forest, the hero comes back in a glow with confetti, and the hero and the owl cheer.
class SnowQueenStory4ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<BoolAnimator> _blindEffect;
    Inject<TriggerAnimator> _heroAppearanceEffect{"heroAppearanceEffect"}, _confettiEffect{"confetti"};
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _speakerWinPhrase{"speakerWinPhrase"}, _heroWinPhrase{"heroWinPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory4ExitBranch, (StoryScenarioBranch), (), (),
                         (_blindEffect, _heroAppearanceEffect, _confettiEffect, _hero, _speaker, _speakerWinPhrase,
                          _heroWinPhrase))
};

} // namespace Ruridid::Story::SnowQueen::Scenario4

namespace Ruridid::Story::SnowQueen {

/// The troll's cellar: the fork of the troll and the pages until the troll has talked, one page, the picture-order
/// game, the troll's defeat, and the cellar turned into the forest with its own music.
class SnowQueenStoryScenario4 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _trollBranch;
    Ref<StoryScenarioBranch> _trollLooseBranch;
    Ref<StoryScenarioFork> _trollFork;
    Ref<StoryScenarioFork> _pagesFork;
    Ref<MiniGames::StoryMiniGameBranch> _storiesGame;
    Ref<RenderersGroup> _dungeonDecorations;
    Ref<RenderersGroup> _forestDecorations;
    Ref<StorySoundTrigger> _finalMusic;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenario4, (StoryScenario), (), (),
                         (_trollBranch, _trollLooseBranch, _trollFork, _pagesFork, _storiesGame, _dungeonDecorations,
                          _forestDecorations, _finalMusic))
};

using SnowQueenStoryScenarioAsyncFactory4 = StoryScenarioDefaultAsyncFactory<SnowQueenStoryScenario4>;

} // namespace Ruridid::Story::SnowQueen
