#pragma once

#include "story/engine/chapter/StoryChapter.h"

// The Snow Queen, her hall of ice: the queen herself, the heap of ice from which the letters of her game are made, the
// mirror with its shards, and at the end Kay, Gerda and the little rogue together, while the troll grumbles in the
// dark.

namespace Ruridid::Story::SnowQueen::Scenario3 {

/// The ids of the chapter's phrases and friends. The hero's question about the troll travels as "heroReleasePhrase".
namespace SnowQueenStoryScenarioBindings {
RURIDID_STORY_IDS(heroAnswerPhrase, heroAfraidPhrase, heroCloserPhrase, heroGreetingPhrase, heroShardPhrase,
                  heroIcePhrase, speakerCheersPhrase, speakerLightPhrase, speakerIntroPhrase, speakerOutroPhrase,
                  speakerPigeonsPhrase, speakerWhatsNextPhrase, queenGreetingPhrase, queenQuestionPhrase,
                  queenTrollPhrase, trollPhrase, kay, gerda, littleRogue)
inline constexpr std::string_view heroTrollPhrase = "heroReleasePhrase";
} // namespace SnowQueenStoryScenarioBindings

/// The troll's voice from somewhere in the dark: no figure, no bubble, only the voice and the skip button, which it
/// lends itself while it speaks.
class SnowQueenStoryTroll : public Component {
public:
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }
    bool IsSpeaking() const { return _speaking; }
    const Ref<StoryPhrase>& CurrentPhrase() const { return _currentPhrase; }

private:
    void SkipOnClick();
    /// Gives the skip button back, whether the phrase ended, was skipped or was cut off with its flow.
    void EndPhrase();
    void OnDestroy() override { EndPhrase(); }

    Inject<StorySkipButton> _skipButton;
    Inject<TovuAudio> _audio;
    Ref<StoryPhrase> _currentPhrase;
    bool _speaking = false;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryTroll, (Component), (), (), (_skipButton, _audio))
};

/// Binds the chapter's phrases, its queen, heap, darkness, mirror and shards game, the troll's voice and the friends.
class SnowQueenStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<StoryPhrase> _heroAnswerPhrase, _heroAfraidPhrase, _heroCloserPhrase, _heroGreetingPhrase, _heroShardPhrase,
        _heroIcePhrase, _heroTrollPhrase, _speakerCheersPhrase, _speakerLightPhrase, _speakerIntroPhrase,
        _speakerOutroPhrase, _speakerPigeonsPhrase, _speakerWhatsNextPhrase, _queenGreetingPhrase, _queenQuestionPhrase,
        _queenTrollPhrase, _trollPhrase;
    Ref<StoryCloseViewObject> _mirror;
    Ref<StoryStaticObject> _ice;
    Ref<BoolAnimator> _darkness;
    Ref<StoryHeroSpeaker> _snowQueen;
    Ref<MiniGames::StoryMiniGameBranch> _shardGame;
    Ref<StoryHero> _kay, _gerda, _littleRogue;
    Ref<SnowQueenStoryTroll> _troll;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenarioInstaller, (Installer), (), (),
                         (_heroAnswerPhrase, _heroAfraidPhrase, _heroCloserPhrase, _heroGreetingPhrase,
                          _heroShardPhrase, _heroIcePhrase, _heroTrollPhrase, _speakerCheersPhrase, _speakerLightPhrase,
                          _speakerIntroPhrase, _speakerOutroPhrase, _speakerPigeonsPhrase, _speakerWhatsNextPhrase,
                          _queenGreetingPhrase, _queenQuestionPhrase, _queenTrollPhrase, _trollPhrase, _mirror, _ice,
                          _darkness, _snowQueen, _shardGame, _kay, _gerda, _littleRogue, _troll))
};

/// The hero comes into the hall and the owl begins.
class SnowQueenStory3StartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Show(_hero), {_speaker, _speakerIntroPhrase}}; }

    Inject<StoryPhrase> _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStory3StartBranch, (StoryTalkBranch), (), (), (_speakerIntroPhrase))
};

/// Tapped before the queen has spoken, the heap of ice frightens the hero; once is enough.
class SnowQueenStoryIceHeapBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroAfraidPhrase}}; }

    Inject<StoryPhrase> _heroAfraidPhrase{"heroAfraidPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryIceHeapBranch, (StoryTalkBranch), (), (), (_heroAfraidPhrase))
};

/// The hero and the queen greet each other, she asks, the hero asks about the troll and she answers; then the heap
/// glows.
class SnowQueenStorySnowQueenBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroGreetingPhrase},
                {_snowQueen, _queenGreetingPhrase},
                {_hero, _heroAnswerPhrase},
                {_snowQueen, _queenQuestionPhrase},
                {_hero, _heroTrollPhrase},
                {_snowQueen, _queenTrollPhrase},
                Rearm(_iceHeap)};
    }

    Inject<StoryHeroSpeaker> _snowQueen;
    Inject<StoryPhrase> _heroGreetingPhrase{"heroGreetingPhrase"}, _queenGreetingPhrase{"queenGreetingPhrase"},
        _heroAnswerPhrase{"heroAnswerPhrase"}, _queenQuestionPhrase{"queenQuestionPhrase"},
        _heroTrollPhrase{SnowQueenStoryScenarioBindings::heroTrollPhrase.data()}, _queenTrollPhrase{"queenTrollPhrase"};
    Inject<StoryStaticObject> _iceHeap;

    BOOST_DESCRIBE_CLASS(SnowQueenStorySnowQueenBranch, (StoryTalkBranch), (), (),
                         (_snowQueen, _heroGreetingPhrase, _queenGreetingPhrase, _heroAnswerPhrase,
                          _queenQuestionPhrase, _heroTrollPhrase, _queenTrollPhrase, _iceHeap))
};

/// The heap once the queen has spoken: the hero looks at the ice, the owl remembers the pigeons, and the hero steps
/// closer.
class SnowQueenStoryIceHeapSecondBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_hero, _heroIcePhrase}, {_speaker, _speakerPigeonsPhrase}, {_hero, _heroCloserPhrase}};
    }

    Inject<StoryPhrase> _heroIcePhrase{"heroIcePhrase"}, _heroCloserPhrase{"heroCloserPhrase"},
        _speakerPigeonsPhrase{"speakerPigeonsPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryIceHeapSecondBranch, (StoryTalkBranch), (), (),
                         (_heroIcePhrase, _heroCloserPhrase, _speakerPigeonsPhrase))
};

/// The heap of ice breaks up into the letters of the game.
class SnowQueenStoryHeapHideBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {Animate(_ice)}; }

    Inject<StoryStaticObject> _ice;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryHeapHideBranch, (StoryTalkBranch), (), (), (_ice))
};

/// The owl asks what comes next, and the hero speaks of the shard.
class SnowQueenStoryAfterGameBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_speaker, _speakerWhatsNextPhrase}, {_hero, _heroShardPhrase}}; }

    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"}, _speakerWhatsNextPhrase{"speakerWhatsNextPhrase"};

    BOOST_DESCRIBE_CLASS(SnowQueenStoryAfterGameBranch, (StoryTalkBranch), (), (),
                         (_heroShardPhrase, _speakerWhatsNextPhrase))
};

/// The mirror flies to the hero, and its shards are put back in their places.
class SnowQueenStory3ShardBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<StoryCloseViewObject> _mirror;
    Inject<MiniGames::StoryMiniGameBranch> _shardGame;

    BOOST_DESCRIBE_CLASS(SnowQueenStory3ShardBranch, (StoryScenarioBranch), (), (), (_hero, _mirror, _shardGame))
};

/// The friends together and glad; then the dark, in which the hero goes, the owl speaks and the troll grumbles, and
/// the light again for the owl's last words.
class SnowQueenStory3ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _speaker{"speaker"}, _hero{"hero"};
    Inject<StoryHeroEmotions> _heroEmotions{"heroEmotions"};
    Inject<StoryPhrase> _speakerLightPhrase{"speakerLightPhrase"}, _speakerCheersPhrase{"speakerCheersPhrase"},
        _speakerOutroPhrase{"speakerOutroPhrase"}, _trollPhrase{"trollPhrase"};
    Inject<StoryHero> _kay{"kay"}, _gerda{"gerda"}, _littleRogue{"littleRogue"};
    Inject<SnowQueenStoryTroll> _troll;
    Inject<BoolAnimator> _darkness;

    BOOST_DESCRIBE_CLASS(SnowQueenStory3ExitBranch, (StoryScenarioBranch), (), (),
                         (_speaker, _hero, _heroEmotions, _speakerLightPhrase, _speakerCheersPhrase,
                          _speakerOutroPhrase, _trollPhrase, _kay, _gerda, _littleRogue, _troll, _darkness))
};

} // namespace Ruridid::Story::SnowQueen::Scenario3

namespace Ruridid::Story::SnowQueen {

/// The hall: the fork of the queen and the heap until the queen has spoken, the heap again, the ice letters, a word
/// after the game, and the close view that holds the mirror.
class SnowQueenStoryScenario3 : public StoryScenario {
public:
    Promise<> PlaySequence() override;

private:
    StoryClickObjectBranchPair _iceHeap;
    Ref<StoryScenarioBranch> _snowQueenBranch;
    Ref<StoryScenarioBranch> _afterGameBranch;
    Ref<StoryScenarioFork> _snowQueenFork;
    Ref<MiniGames::StoryMiniGameBranch> _iceGame;
    Ref<StoryCloseViewMenuTemplate> _mirrorMenu;

    BOOST_DESCRIBE_CLASS(SnowQueenStoryScenario3, (StoryScenario), (), (),
                         (_iceHeap, _snowQueenBranch, _afterGameBranch, _snowQueenFork, _iceGame, _mirrorMenu))
};

using SnowQueenStoryScenarioAsyncFactory3 = StoryScenarioDefaultAsyncFactory<SnowQueenStoryScenario3>;

} // namespace Ruridid::Story::SnowQueen
