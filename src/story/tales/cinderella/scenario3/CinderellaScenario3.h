#pragma once

#include "story/engine/chapter/StoryChapter.h"
#include "story/engine/objects/StoryObjects.h"

// Cinderella, the owl's room: an old owl dozes by the window, the first dresser is locked, the messy table hides the
// key of the second one, and when that opens the curtains stir and the owl wakes. She tells the hero that the last
// shard of the mirror lies in the bookcase; once the mirror is whole, Cinderella, the prince and the fairy come.

namespace Ruridid::Story::Cinderella::Scenario3 {

/// The ids that the chapter binds; each is its own name.
namespace CinderellaStoryScenarioBindings {
RURIDID_STORY_IDS(heroBooksPhrase, heroClosedPhrase, heroCurtainsPhrase, heroOwlPhrase, heroShardPhrase,
                  heroTable1Phrase, heroTable2Phrase, heroThanksPhrase, heroIntroPhrase, speakerDresserPhrase,
                  speakerIntroPhrase, speakerOutroPhrase, speakerOwlPhrase, owlReactionPhrase, owlGreetingPhrase,
                  owlShardPhrase, cinderella, fairy, prince, bookcase, table)
} // namespace CinderellaStoryScenarioBindings

/// The room's old owl: she dozes and mumbles when tapped, and once woken opens her eyes with a sparkle.
class CinderellaStoryOwl : public StoryClickableStaticCharacter {
public:
    /// Starts the eyes and the sparkle and returns at once; the sparkle ends with the owl.
    void OpenEyes();

private:
    Ref<TriggerAnimator> _eyeAnimator;
    Ref<MiniGames::StoryMiniGameRightAnswerEffect> _effect;

    BOOST_DESCRIBE_CLASS(CinderellaStoryOwl, (StoryClickableStaticCharacter), (), (), (_eyeAnimator, _effect))
};

/// Binds the chapter's lines, the owl, the curtains, the second dresser, the mirror, the three friends of the end,
/// the bookcase and the table.
class CinderellaStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _heroBooksPhrase, _heroClosedPhrase, _heroCurtainsPhrase, _heroOwlPhrase, _heroShardPhrase,
        _heroTable1Phrase, _heroTable2Phrase, _heroThanksPhrase, _heroIntroPhrase, _speakerDresserPhrase,
        _speakerIntroPhrase, _speakerOutroPhrase, _speakerOwlPhrase, _owlReactionPhrase, _owlGreetingPhrase,
        _owlShardPhrase;
    Ref<TriggerAnimator> _curtains;
    Ref<Story2StatesClickableObject> _dresser;
    Ref<CinderellaStoryOwl> _owl;
    Ref<StoryCloseViewObject> _mirror;
    Ref<StoryHero> _cinderella, _fairy, _prince;
    Ref<StoryClickableHighlightingObject> _bookcase, _table;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenarioInstaller, (Installer), (), (),
                         (_heroBooksPhrase, _heroClosedPhrase, _heroCurtainsPhrase, _heroOwlPhrase, _heroShardPhrase,
                          _heroTable1Phrase, _heroTable2Phrase, _heroThanksPhrase, _heroIntroPhrase,
                          _speakerDresserPhrase, _speakerIntroPhrase, _speakerOutroPhrase, _speakerOwlPhrase,
                          _owlReactionPhrase, _owlGreetingPhrase, _owlShardPhrase, _curtains, _dresser, _owl, _mirror,
                          _cinderella, _fairy, _prince, _bookcase, _table))
};

/// The hero comes into the room and speaks first; then the owl of the book.
RURIDID_STORY_BRANCH(CinderellaStory3StartBranch, StoryStartBranch, Order::HeroFirst);

/// The sleeping owl mumbles, and the owl of the book says that she will not wake yet; this ends the first fork.
class CinderellaStoryOwl1Branch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_owl, _owlReactionPhrase}, {_speaker, _speakerOwlPhrase}}; }

    Inject<CinderellaStoryOwl> _owl;
    Inject<StoryPhrase> _owlReactionPhrase{"owlReactionPhrase"}, _speakerOwlPhrase{"speakerOwlPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryOwl1Branch, (StoryTalkBranch), (), (),
                         (_owl, _owlReactionPhrase, _speakerOwlPhrase))
};

/// The hero's remark on the messy table.
class CinderellaStoryTable1Branch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroTable1Phrase}}; }

    Inject<StoryPhrase> _heroTable1Phrase{"heroTable1Phrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryTable1Branch, (StoryTalkBranch), (), (), (_heroTable1Phrase))
};

/// The hero's remark on the bookcase.
class CinderellaStoryBookcaseBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroBooksPhrase}}; }

    Inject<StoryPhrase> _heroBooksPhrase{"heroBooksPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryBookcaseBranch, (StoryTalkBranch), (), (), (_heroBooksPhrase))
};

/// The first dresser is locked; the owl of the book sends the hero to look for its key, and the table glows again.
class CinderellaStoryDresser1Branch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroClosedPhrase}, {_speaker, _speakerDresserPhrase}, Rearm(_table)};
    }

    Inject<StoryClickableHighlightingObject> _table{"table"};
    Inject<StoryPhrase> _heroClosedPhrase{"heroClosedPhrase"}, _speakerDresserPhrase{"speakerDresserPhrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryDresser1Branch, (StoryTalkBranch), (), (),
                         (_table, _heroClosedPhrase, _speakerDresserPhrase))
};

/// The hero means to tidy the table; this ends the second fork, and the second dresser will glow at its tap.
class CinderellaStoryTable2Branch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Rearm(_dresser), {_hero, _heroTable2Phrase}}; }

    Inject<Story2StatesClickableObject> _dresser;
    Inject<StoryPhrase> _heroTable2Phrase{"heroTable2Phrase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryTable2Branch, (StoryTalkBranch), (), (), (_dresser, _heroTable2Phrase))
};

/// The key opens the second dresser; the curtains stir while the hero wonders, and half a second after both the owl
/// opens her eyes.
class CinderellaStoryDresser2Branch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<TriggerAnimator> _curtains;
    Inject<Story2StatesClickableObject> _dresser;
    Inject<StoryPhrase> _heroCurtainsPhrase{"heroCurtainsPhrase"};
    Inject<CinderellaStoryOwl> _owl;

    BOOST_DESCRIBE_CLASS(CinderellaStoryDresser2Branch, (StoryScenarioBranch), (), (),
                         (_hero, _curtains, _dresser, _heroCurtainsPhrase, _owl))
};

/// The woken owl greets the hero and tells where the shard is; the hero thanks her, and the bookcase glows again.
class CinderellaStoryOwl2Branch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_owl, _owlGreetingPhrase},
                {_hero, _heroOwlPhrase},
                {_owl, _owlShardPhrase},
                {_hero, _heroThanksPhrase},
                Rearm(_bookcase)};
    }

    Inject<CinderellaStoryOwl> _owl;
    Inject<StoryPhrase> _owlGreetingPhrase{"owlGreetingPhrase"}, _owlShardPhrase{"owlShardPhrase"},
        _heroOwlPhrase{"heroOwlPhrase"}, _heroThanksPhrase{"heroThanksPhrase"};
    Inject<StoryClickableHighlightingObject> _bookcase{"bookcase"};

    BOOST_DESCRIBE_CLASS(CinderellaStoryOwl2Branch, (StoryTalkBranch), (), (),
                         (_owl, _owlGreetingPhrase, _owlShardPhrase, _heroOwlPhrase, _heroThanksPhrase, _bookcase))
};

/// The shard flies to the hero first, and the hero speaks of it after.
RURIDID_STORY_BRANCH(CinderellaStoryShardBranch, StoryShardBranch, Order::TakeThenSpeak);

/// Cinderella, the prince and the fairy come on together, and the owl of the book ends the tale.
class CinderellaStory3ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _speaker{"speaker"};
    Inject<StoryPhrase> _speakerOutroPhrase{"speakerOutroPhrase"};
    Inject<StoryHero> _cinderella{"cinderella"}, _fairy{"fairy"}, _prince{"prince"};

    BOOST_DESCRIBE_CLASS(CinderellaStory3ExitBranch, (StoryScenarioBranch), (), (),
                         (_speaker, _speakerOutroPhrase, _cinderella, _fairy, _prince))
};

} // namespace Ruridid::Story::Cinderella::Scenario3

namespace Ruridid::Story::Cinderella {

/// The owl's room: the first fork until the sleeping owl has been tapped, the locked dresser, the second fork until
/// the hero means to tidy the table, the table game, the second dresser, the woken owl, the bookcase with its close
/// view, and the shards game.
class CinderellaStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _dresser1;
    StoryClickObjectBranchPair _dresser2;
    StoryClickObjectBranchPair _bookcase;
    StoryClickObjectBranchPair _owl;
    Ref<StoryScenarioBranch> _owl1Branch;
    Ref<StoryScenarioBranch> _table2Branch;
    Ref<StoryScenarioFork> _owlFork;
    Ref<StoryScenarioFork> _tableFork;
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;
    Ref<MiniGames::StoryMiniGameBranch> _tableGame;
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;

    BOOST_DESCRIBE_CLASS(CinderellaStoryScenario3, (StoryScenario), (), (),
                         (_dresser1, _dresser2, _bookcase, _owl, _owl1Branch, _table2Branch, _owlFork, _tableFork,
                          _mirrorMenu, _tableGame, _shardGame))
};

using CinderellaStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<CinderellaStoryScenario3>;

} // namespace Ruridid::Story::Cinderella
