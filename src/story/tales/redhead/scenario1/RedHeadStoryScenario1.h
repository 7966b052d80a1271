#pragma once

#include "story/engine/chapter/StoryChapter.h"
#include "story/tales/redhead/RedHeadStory.h"

// Red Riding Hood, the yard: nobody opens the door, the hungry dog is fed and tells where the girl went, and in the
// house lie a basket of pies and a shard of the broken mirror.

namespace Ruridid::Story::RedHeadStory::Scenario1 {

/// The ids of the chapter's phrases and objects, as its template binds them.
namespace RedHeadStoryScenarioBindings {
RURIDID_STORY_IDS(dogAnswer, dogRrr, heroAskDog, heroClotheslineComment, heroFlowerbedComment, heroHouseBasketTake,
                  heroHouseMirrorSkip, heroIntro, heroMirrorHint, heroNoRedHead, heroOutro, heroUseMagic,
                  speakerDogHint, speakerDogShortHint, speakerDoorHint, speakerFeedTheDog, speakerIntro,
                  speakerKnockHint, speakerUseMagic, basket, mirror)
inline constexpr std::string_view heroHouseQuestion = "HeroHouseQuestion";
} // namespace RedHeadStoryScenarioBindings

/// The yard's dog: it growls while hungry, wags its tail once fed, and answers in a voice of its own.
class RedHeadStoryDog : public StoryClickableHighlightingObject {
public:
    Promise<> PlayAngryAsync();
    void SetHappy();
    /// Calm again: the happy look once more, with the tail still.
    void SetIdle();
    Promise<> Phrase(Ref<StoryPhrase> phrase);
    Promise<> Phrase(const Inject<StoryPhrase>& phrase) { return Phrase(Ref<StoryPhrase>(phrase.Get())); }

private:
    Ref<StoryHeroSpeaker> _heroSpeaker;
    Ref<TriggerAnimator> _angryAnimator, _happyAnimator;
    Ref<BoolAnimator> _tailAnimator;
    Ref<StorySoundTrigger> _growlSound;

    BOOST_DESCRIBE_CLASS(RedHeadStoryDog, (StoryClickableHighlightingObject), (), (),
                         (_heroSpeaker, _angryAnimator, _happyAnimator, _tailAnimator, _growlSound))
};

/// The food's jump into the bowl, which ends with the food out of sight.
class RedHeadStoryDogsFoodAnimator : public StoryObjectAnimator {
public:
    Promise<> Put();

private:
    void Validate() override;

    std::string _jumpTrigger = "Jump";
    std::string _hiddenState = "DogsFoodHidden";

    BOOST_DESCRIBE_CLASS(RedHeadStoryDogsFoodAnimator, (StoryObjectAnimator), (), (), (_jumpTrigger, _hiddenState))
};

/// The dog's food, which the child taps to feed the dog.
class RedHeadStoryDogsFood : public StoryClickableHighlightingObject {
public:
    Promise<> WaitFeed();

private:
    Ref<RedHeadStoryDogsFoodAnimator> _dogsFoodAnimator;

    BOOST_DESCRIBE_CLASS(RedHeadStoryDogsFood, (StoryClickableHighlightingObject), (), (), (_dogsFoodAnimator))
};

/// The dog's bowl, which fills with a happy sound.
class RedHeadStoryDogsBowlAnimator : public StoryObjectAnimator {
public:
    Promise<> WaitFill();

private:
    void Validate() override;

    Ref<StorySoundTrigger> _winSound;
    std::string _fillTrigger = "Fill";
    std::string _filledState = "Filled";

    BOOST_DESCRIBE_CLASS(RedHeadStoryDogsBowlAnimator, (StoryObjectAnimator), (), (),
                         (_winSound, _fillTrigger, _filledState))
};

/// A hint in which a hero says a line, and which leaves the hero as it is when stopped.
class RedHeadStoryMirrorHint : public StoryScenarioHint {
public:
    Promise<> Play() override;

protected:
    void OnCancel() override {}

private:
    /// The hero, unless the scene names another.
    Inject<StoryHero> _helper{"hero"};
    Ref<StoryPhrase> _phrase;

    BOOST_DESCRIBE_CLASS(RedHeadStoryMirrorHint, (StoryScenarioHint), (), (), (_helper, _phrase))
};

/// Binds the chapter's one door, dog, food, bowl and the hint of the feeding, by type.
class RedHeadStoryScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<RedHeadStoryDoor> _door;
    Ref<RedHeadStoryDog> _dog;
    Ref<RedHeadStoryDogsFood> _dogsFood;
    Ref<RedHeadStoryDogsBowlAnimator> _dogsBowl;
    Ref<StoryScenarioHint> _dogFoodHint;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenarioInstaller, (Installer), (), (),
                         (_door, _dog, _dogsFood, _dogsBowl, _dogFoodHint))
};

/// The owl begins, the hero comes and wonders, and the owl points at the door.
class RedHeadStory1StartBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override {
        return {{_speaker, _speakerIntro}, Show(_hero), {_hero, _heroIntro}, {_speaker, _speakerDoorHint}};
    }

    Inject<StoryPhrase> _speakerIntro{"speakerIntro"}, _heroIntro{"heroIntro"}, _speakerDoorHint{"speakerDoorHint"};

    BOOST_DESCRIBE_CLASS(RedHeadStory1StartBranch, (StoryTalkBranch), (), (),
                         (_speakerIntro, _heroIntro, _speakerDoorHint))
};

/// The knock that nobody answers, the door that opens by itself, and the wizard's eye.
class RedHeadStoryDoorFirstBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<RedHeadStoryDoor> _door;
    Inject<StoryPhrase> _heroNoRedHead{"heroNoRedHead"}, _heroUseMagic{"heroUseMagic"},
        _speakerUseMagic{"speakerUseMagic"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryDoorFirstBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _wizardEyeFx, _door, _heroNoRedHead, _heroUseMagic, _speakerUseMagic))
};

/// The hungry dog growls, the child feeds it, and it tells the hero where the girl went.
class RedHeadStoryDogBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<RedHeadStoryDog> _dog;
    Inject<RedHeadStoryDogsFood> _dogsFood;
    Inject<RedHeadStoryDogsBowlAnimator> _dogsBowl;
    Inject<StoryPhrase> _speakerFeedTheDog{"speakerFeedTheDog"}, _heroAskDog{"heroAskDog"}, _dogAnswer{"dogAnswer"};
    Inject<StoryScenarioHint> _dogFoodHint;

    BOOST_DESCRIBE_CLASS(RedHeadStoryDogBranch, (StoryScenarioBranch), (), (),
                         (_hero, _speaker, _dog, _dogsFood, _dogsBowl, _speakerFeedTheDog, _heroAskDog, _dogAnswer,
                          _dogFoodHint))
};

/// The basket of pies flies to the hero.
class RedHeadStoryBasketBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroHouseBasketTake}, TakeTo(_basket, _hero)}; }

    Inject<StoryCloseViewObject> _basket{"basket"};
    Inject<StoryPhrase> _heroHouseBasketTake{"heroHouseBasketTake"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryBasketBranch, (StoryTalkBranch), (), (), (_basket, _heroHouseBasketTake))
};

/// Before the dog has told of it, the hero leaves the mirror where it lies.
class RedHeadStoryMirrorSkipBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroHouseMirrorSkip}, Hide(_mirror)}; }

    Inject<StoryCloseViewObject> _mirror{"mirror"};
    Inject<StoryPhrase> _heroHouseMirrorSkip{"heroHouseMirrorSkip"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryMirrorSkipBranch, (StoryTalkBranch), (), (), (_mirror, _heroHouseMirrorSkip))
};

/// Out of the house for the first time: the hero wonders, and the owl points at the dog.
class RedHeadStoryHouseExitQuestionBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMirrorHint}, {_speaker, _speakerDogHint}}; }

    Inject<StoryPhrase> _heroMirrorHint{"HeroHouseQuestion"}, _speakerDogHint{"speakerDogHint"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryHouseExitQuestionBranch, (StoryTalkBranch), (), (),
                         (_heroMirrorHint, _speakerDogHint))
};

/// The mirror's shard flies to the hero.
class RedHeadStoryMirrorTakeBranch : public StoryTalkBranch {
    std::vector<StoryLine> Lines() override { return {{_hero, _heroMirrorHint}, TakeTo(_mirror, _hero)}; }

    Inject<StoryCloseViewObject> _mirror{"mirror"};
    Inject<StoryPhrase> _heroMirrorHint{"heroMirrorHint"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryMirrorTakeBranch, (StoryTalkBranch), (), (), (_mirror, _heroMirrorHint))
};

/// A remark on the washing, as often as the child likes.
class RedHeadStoryClotheslineBranch : public StoryTalkBranch {
public:
    RedHeadStoryClotheslineBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _clotheslineComment}}; }

    Inject<StoryPhrase> _clotheslineComment{"heroClotheslineComment"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryClotheslineBranch, (StoryTalkBranch), (), (), (_clotheslineComment))
};

/// A remark on the flowers, as often as the child likes.
class RedHeadStoryFlowerbedBranch : public StoryTalkBranch {
public:
    RedHeadStoryFlowerbedBranch() : StoryTalkBranch(Ends::Never) {}

private:
    std::vector<StoryLine> Lines() override { return {{_hero, _flowerbedComment}}; }

    Inject<StoryPhrase> _flowerbedComment{"heroFlowerbedComment"};

    BOOST_DESCRIBE_CLASS(RedHeadStoryFlowerbedBranch, (StoryTalkBranch), (), (), (_flowerbedComment))
};

/// The eye closes, the hero sets off for the forest and goes.
class RedHeadStory1ExitBranch : public StoryScenarioBranch {
    Promise<> Play() override;

    Inject<StoryHero> _hero{"hero"};
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryPhrase> _heroOutro{"heroOutro"};

    BOOST_DESCRIBE_CLASS(RedHeadStory1ExitBranch, (StoryScenarioBranch), (), (), (_hero, _wizardEyeFx, _heroOutro))
};

} // namespace Ruridid::Story::RedHeadStory::Scenario1

namespace Ruridid::Story::RedHeadStory {

/// The yard: the door first, then the dog and the house in either order, then the house, the washing and the flowers
/// until the mirror's shard has been taken.
class RedHeadStoryScenario1 : public StoryScenario {
public:
    Promise<> PlaySequence() override;
    bool BasketReceived() const { return _basketReceived; }

private:
    // Single option objects
    StoryClickObjectBranchPair _door;
    // Branches
    Ref<StoryScenarioBranch> _dogBranch;
    Ref<StoryScenarioBranch> _houseExitQuestionBranch;
    Ref<StoryScenarioBranch> _mirrorTakeBranch;
    // Hints
    Ref<StoryCharacterHint> _doorHint;
    Ref<StoryScenarioHint> _dogMirrorHint;
    // Forks
    Ref<StoryScenarioFork> _dogDoorFork;
    Ref<StoryScenarioFork> _doorFork;
    // Menu
    Ref<StoryCloseViewMenuTemplate> _houseFirstMenu;
    Ref<StoryCloseViewMenuTemplate> _houseWithBasketMenu;
    Ref<StoryCloseViewMenuTemplate> _houseWithoutBasketMenu;
    bool _basketReceived = false;

    BOOST_DESCRIBE_CLASS(RedHeadStoryScenario1, (StoryScenario), (), (),
                         (_door, _dogBranch, _houseExitQuestionBranch, _mirrorTakeBranch, _doorHint, _dogMirrorHint,
                          _dogDoorFork, _doorFork, _houseFirstMenu, _houseWithBasketMenu, _houseWithoutBasketMenu))
};

using RedHeadStoryScenarioAsyncFactory1 = StoryScenarioDefaultAsyncFactory<RedHeadStoryScenario1>;

} // namespace Ruridid::Story::RedHeadStory
