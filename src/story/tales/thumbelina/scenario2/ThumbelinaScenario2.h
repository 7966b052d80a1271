#pragma once

#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryHero.h"

// Thumbelina, the field mouse's burrow: the mouse tells where Thumbelina went and what the troll did, the child makes
// candles for the dark burrow, and the mirror's shard is found there.

namespace Ruridid::Story {
class StoryCloseViewMenuTemplate;
class StoryCloseViewObject;
class StoryTriggerAnimatorArray;
class WizardEyeFx;
namespace MiniGames {
class StoryMiniGameBranch;
}
} // namespace Ruridid::Story

namespace Ruridid::Story::Thumbelina::Scenario2 {

/// The ids of the chapter's phrases, as its template binds them.
namespace ThumbelinaStoryScenarioBindings {
inline constexpr std::string_view heroIntroPhrase = "heroIntroPhrase", heroMouse1Phrase = "heroMouse1Phrase",
                                  heroMouse2Phrase = "heroMouse2Phrase", heroOutroPhrase = "heroOutroPhrase",
                                  mouseOutroPhrase = "mouseOutroPhrase", mouseTrollPhrase = "mouseTrollPhrase",
                                  mouseShardPhrase = "mouseShardPhrase",
                                  mouseThumbelinaPhrase = "mouseThumbelinaPhrase",
                                  mouseThanksPhrase = "mouseThanksPhrase", speakerIntroPhrase = "speakerIntroPhrase",
                                  speakerOutroPhrase = "speakerOutroPhrase";
} // namespace ThumbelinaStoryScenarioBindings

/// The hero comes and speaks, the owl begins, and the wizard's eye opens.
class ThumbelinaStory2StartBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroIntroPhrase{"heroIntroPhrase"}, _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2StartBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _hero, _speaker, _heroIntroPhrase, _speakerIntroPhrase))
};

/// The talk with the mouse: Thumbelina, the troll, and the shard.
class ThumbelinaStoryMouseBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _heroMouse1Phrase{"heroMouse1Phrase"}, _heroMouse2Phrase{"heroMouse2Phrase"},
        _mouseThumbelinaPhrase{"mouseThumbelinaPhrase"}, _mouseTrollPhrase{"mouseTrollPhrase"},
        _mouseShardPhrase{"mouseShardPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMouseBranch, (StoryScenarioBranch), (), (),
                         (_hero, _mouse, _heroMouse1Phrase, _heroMouse2Phrase, _mouseThumbelinaPhrase,
                          _mouseTrollPhrase, _mouseShardPhrase))
};

/// The eye closes; the candle game begins at once, and the candles on the table light two seconds later. It completes
/// without ending.
class ThumbelinaStoryTableBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Promise<> WaitAndFireCandles();

    Inject<StoryTriggerAnimatorArray> _candleFires;
    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryTableBranch, (StoryScenarioBranch), (), (), (_candleFires, _wizardEyeFx))
};

class ThumbelinaStory2AfterGameBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _mouseThanksPhrase{"mouseThanksPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2AfterGameBranch, (StoryScenarioBranch), (), (), (_mouse, _mouseThanksPhrase))
};

/// The mirror flies to the hero, without a word. It completes without ending.
class ThumbelinaStory2ShardBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2ShardBranch, (StoryScenarioBranch), (), (), (_hero, _mirror))
};

class ThumbelinaStory2ExitBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override;

private:
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"}, _speakerOutroPhrase{"speakerOutroPhrase"},
        _mouseOutroPhrase{"mouseOutroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2ExitBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _mouse, _heroOutroPhrase, _speakerOutroPhrase, _mouseOutroPhrase))
};

} // namespace Ruridid::Story::Thumbelina::Scenario2

namespace Ruridid::Story::Thumbelina {

/// The burrow: the mouse's talk, the table and its candle game, the mouse's thanks, and the close view with the mirror,
/// which opens by itself.
class ThumbelinaStoryScenario2 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    Ref<StoryScenarioBranch> _afterGameBranch;
    StoryClickObjectBranchPair _mouse;
    StoryClickObjectBranchPair _table;
    Ref<StoryCloseViewMenuTemplate> _shardMenu;
    Ref<MiniGames::StoryMiniGameBranch> _candleGame;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenario2, (StoryScenario), (), (),
                         (_afterGameBranch, _mouse, _table, _shardMenu, _candleGame))
};

class ThumbelinaStoryScenarioAsyncFactory2 : public StoryScenarioDefaultAsyncFactory<ThumbelinaStoryScenario2> {
    BOOST_DESCRIBE_CLASS(ThumbelinaStoryScenarioAsyncFactory2, (StoryScenarioDefaultAsyncFactory), (), (), ())
};

} // namespace Ruridid::Story::Thumbelina
