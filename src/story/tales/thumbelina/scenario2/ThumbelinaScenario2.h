#pragma once

#include "story/engine/chapter/StoryChapter.h"

// Thumbelina, the field mouse's burrow: the mouse tells where Thumbelina went and what the troll did, the child makes
// candles for the dark burrow, and the mirror's shard is found there.

namespace Ruridid::Story::Thumbelina::Scenario2 {

/// The ids of the chapter's phrases, as its template binds them.
namespace ThumbelinaStoryScenarioBindings {
RURIDID_STORY_IDS(heroIntroPhrase, heroMouse1Phrase, heroMouse2Phrase, heroOutroPhrase, mouseOutroPhrase,
                  mouseTrollPhrase, mouseShardPhrase, mouseThumbelinaPhrase, mouseThanksPhrase, speakerIntroPhrase,
                  speakerOutroPhrase)
} // namespace ThumbelinaStoryScenarioBindings

/// The hero comes and speaks, the owl begins, and the wizard's eye opens.
RURIDID_STORY_BRANCH(ThumbelinaStory2StartBranch, StoryStartBranch, Order::HeroFirst, Eye::Opens);

/// The talk with the mouse: Thumbelina, the troll, and the shard.
class ThumbelinaStoryMouseBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_mouse, _mouseThumbelinaPhrase},
                {_hero, _heroMouse1Phrase},
                {_mouse, _mouseTrollPhrase},
                {_hero, _heroMouse2Phrase},
                {_mouse, _mouseShardPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _heroMouse1Phrase{"heroMouse1Phrase"}, _heroMouse2Phrase{"heroMouse2Phrase"},
        _mouseThumbelinaPhrase{"mouseThumbelinaPhrase"}, _mouseTrollPhrase{"mouseTrollPhrase"},
        _mouseShardPhrase{"mouseShardPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryMouseBranch, (StoryTalkBranch), (), (),
                         (_mouse, _heroMouse1Phrase, _heroMouse2Phrase, _mouseThumbelinaPhrase, _mouseTrollPhrase,
                          _mouseShardPhrase))
};

/// The eye closes; the candle game begins at once, and the candles on the table light two seconds later. It completes
/// without ending.
class ThumbelinaStoryTableBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Promise<> WaitAndFireCandles();

    Inject<StoryTriggerAnimatorArray> _candleFires;
    Inject<WizardEyeFx> _wizardEyeFx;

    BOOST_DESCRIBE_CLASS(ThumbelinaStoryTableBranch, (StoryScenarioBranch), (), (), (_candleFires, _wizardEyeFx))
};

class ThumbelinaStory2AfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_mouse, _mouseThanksPhrase}}; }

    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _mouseThanksPhrase{"mouseThanksPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2AfterGameBranch, (StoryTalkBranch), (), (), (_mouse, _mouseThanksPhrase))
};

/// The mirror flies to the hero, without a word. It completes without ending.
class ThumbelinaStory2ShardBranch : public StoryTalkBranch {
public:
    ThumbelinaStory2ShardBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {TakeTo(_mirror, _hero)}; }

    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2ShardBranch, (StoryTalkBranch), (), (), (_mirror))
};

class ThumbelinaStory2ExitBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroOutroPhrase}, {_mouse, _mouseOutroPhrase}, {_speaker, _speakerOutroPhrase}};
    }

    Inject<StoryClickableStaticCharacter> _mouse;
    Inject<StoryPhrase> _heroOutroPhrase{"heroOutroPhrase"}, _speakerOutroPhrase{"speakerOutroPhrase"},
        _mouseOutroPhrase{"mouseOutroPhrase"};

    BOOST_DESCRIBE_CLASS(ThumbelinaStory2ExitBranch, (StoryTalkBranch), (), (),
                         (_mouse, _heroOutroPhrase, _speakerOutroPhrase, _mouseOutroPhrase))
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

using ThumbelinaStoryScenarioAsyncFactory2 = StoryScenarioDefaultAsyncFactory<ThumbelinaStoryScenario2>;

} // namespace Ruridid::Story::Thumbelina
