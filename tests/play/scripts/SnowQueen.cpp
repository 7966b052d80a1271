#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "data/user/ProgressRecords.h"
#include "engine/animation/Animator.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Story.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/tales/snowqueen/scenario3/SnowQueenScenario3.h"

namespace Ruridid::Play {
namespace {

using Story::StoryClickableHighlightingObject;

bool IsArmed(const Player& player, std::string_view name) {
    return std::ranges::any_of(player.All<StoryClickableHighlightingObject>(), [&](const auto* object) {
        return object->Object().Name() == name && object->IsWaiting();
    });
}

/// The garden, opened from its reward with the next chapter earned too. The careful child finds the shard behind the
/// window early on even seeds, and on odd ones asks the crow first, so that the owl sends it to the window at the end.
/// The monkey pages on and back while the hero looks sad about the flowers.
void PlaySnowQueen1(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "snow-queen-2"));
    OpenChapterFromReward(player, "snow-queen-1");
    player.Shot("start");
    player.Expect(StatusOf(player, "snow-queen-1") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    player.WaitUntil("the crow's fork", [&] { return IsArmed(player, "Crow"); });
    player.Shot("fork");
    if (player.IsMonkey()) {
        player.Tap("Rose");
        const auto& mood = player.Object("Hero/Mood").Get<StateIndexAnimator>();
        player.WaitUntil("the sad look", [&] { return mood.GetStateIndex() == 2; });
        player.Shot("sad");
        PageMidway(player, true, false);
        player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 1; });
        player.Expect(mood.GetStateIndex() == 0, "the hero to look neutral again in the next chapter");
        PageMidway(player, false, false);
        player.WaitUntil("the garden again", [&] { return ShownChapter(player) == 0; });
        player.Expect(mood.GetStateIndex() == 0, "the garden to begin with a neutral hero");
        player.Monkey(20, [&] { return !player.IsIn("snow-queen"); });
        // The monkey may have left the leave dialog open: it goes on with the chapter.
        if (player.IsIn("snow-queen") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    } else if (player.Seed() % 2 == 0) {
        player.Tap("Window");
    } else {
        if (player.IsClumsy())
            player.Tap("Tulip");
        player.WaitUntil("the crow's fork", [&] { return IsArmed(player, "Crow"); });
        player.Tap("Crow");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The palace room, opened from its reward with the next chapter earned too, played to its end and on to the map.
void PlaySnowQueen2(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "snow-queen-3"));
    OpenChapterFromReward(player, "snow-queen-2");
    player.Shot("start");
    player.Expect(StatusOf(player, "snow-queen-2") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    player.WaitUntil("the room's fork", [&] { return IsArmed(player, "Pigeons"); });
    player.Shot("fork");
    if (player.IsMonkey()) {
        player.Monkey(20, [&] { return !player.IsIn("snow-queen"); });
        if (player.IsIn("snow-queen") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    } else if (player.IsClumsy()) {
        // The chest and the straw answer again and again before the pigeons.
        for (const char* name : {"Chest", "Straw", "Chest"}) {
            player.WaitUntil("the room's fork", [&] { return IsArmed(player, name); });
            player.Tap(name);
        }
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// Whether the skip button shows.
bool IsSkipShown(const Player& player) {
    return player.Object("Skip").Get<BoolAnimator>().BoolValue();
}

/// Pages on from the hall and back while it is dark or while the troll speaks, and checks that the skip button went
/// with the left chapter's troll at once and that the next chapter starts clean.
void PageAwayAndBack(Player& player) {
    PageMidway(player, true, false);
    player.Step();
    player.Expect(!IsSkipShown(player), "the skip button to go with the troll's phrase that the page cut off");
    player.WaitUntil("the next chapter", [&] { return ShownChapter(player) == 3; });
    ExpectCleanPage(player);
    PageMidway(player, false, false);
    player.WaitUntil("the hall again", [&] { return ShownChapter(player) == 2; });
    ExpectCleanPage(player);
}

/// The Snow Queen's hall, opened from its reward with the next chapter earned too. On even seeds the careful child
/// taps the heap of ice before the queen, and hears the hero's fright; on odd ones it greets the queen first. The
/// monkey turns the page on and back in the dark and again while the troll speaks.
void PlaySnowQueen3(Player& player) {
    using Story::SnowQueen::Scenario3::SnowQueenStoryTroll;
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "snow-queen-4"));
    OpenChapterFromReward(player, "snow-queen-3");
    player.Shot("start");
    player.Expect(StatusOf(player, "snow-queen-3") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    player.WaitUntil("the queen's fork", [&] { return IsArmed(player, "SnowQueen"); });
    player.Shot("fork");
    const auto dark = [&] {
        const SceneObject* darkness = World::Current().SceneRoot().FindDescendant("Darkness");
        return darkness && darkness->Get<BoolAnimator>().BoolValue();
    };
    const auto trollSpeaking = [&] {
        const auto* troll = World::Current().SceneRoot().FindInChildren<SnowQueenStoryTroll>();
        return troll && troll->IsSpeaking();
    };
    if (player.IsMonkey()) {
        PlayChapter(player, AllStoryGameMoves(), dark);
        player.Shot("dark");
        PageAwayAndBack(player);
        PlayChapter(player, AllStoryGameMoves(), trollSpeaking);
        player.Expect(IsSkipShown(player), "the skip button to show while the troll speaks");
        PageAwayAndBack(player);
        player.Monkey(20, [&] { return !player.IsIn("snow-queen"); });
        if (player.IsIn("snow-queen") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    } else {
        if (player.Seed() % 2 == 0) {
            player.Tap("IceHeap");
            player.WaitUntil("the queen's fork again", [&] { return IsArmed(player, "SnowQueen"); });
        }
        player.Tap("SnowQueen");
        PlayChapter(player, AllStoryGameMoves(),
                    [&] { return player.Object("Kay").Get<Story::StoryHero>().Visible(); });
        player.Wait(1);
        player.Shot("friends");
        player.WaitUntil("the troll's voice", trollSpeaking);
        player.Wait(0.5f);
        player.Shot("dark");
        player.Expect(IsSkipShown(player), "the skip button to show while the troll speaks");
        if (player.IsClumsy()) {
            // A skip cuts the troll short; the button goes and the light comes back.
            player.Tap(*player.Object("Skip").FindDescendant("Button"));
            player.Step();
            player.Expect(!trollSpeaking() && !IsSkipShown(player), "the skip to end the troll's phrase");
            player.WaitUntil("the light again", [&] { return !dark(); });
        }
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

/// The troll's cellar, opened from its reward, to the end of the tale and back to the map. The careful child asks the
/// troll at once on odd seeds and looks at a page first on even ones; the clumsy look at two pages first. The monkey
/// pages back and on while the troll speaks frightened and again while he looks sad, and finds the cellar clean.
void PlaySnowQueen4(Player& player) {
    VoiceWitness witness(player);
    LaunchToMap(player);
    GrantStars(player, PriceOf(player, "snow-queen-4"));
    OpenChapterFromReward(player, "snow-queen-4");
    player.Shot("start");
    player.Expect(StatusOf(player, "snow-queen-4") == UserRewardStatus::Unpacked, "the chapter to be unpacked");
    player.WaitUntil("the troll's fork", [&] { return IsArmed(player, "Troll"); });
    player.Shot("fork");
    const auto mood = [&] {
        return player.Object("Troll/Hider/Body/Figure/Face").Get<StateIndexAnimator>().GetStateIndex();
    };
    if (player.IsMonkey()) {
        // Frightened during his own line, sad during the hero's.
        for (const int look : {int(Story::StoryTrollEmotion::Fright), int(Story::StoryTrollEmotion::Sad)}) {
            player.WaitUntil("the troll's fork", [&] { return IsArmed(player, "Troll"); });
            player.Tap("Troll");
            player.WaitUntil("the troll's look", [&] { return mood() == look; });
            player.Shot(look == int(Story::StoryTrollEmotion::Sad) ? "sad" : "fright");
            PageMidway(player, false, false);
            player.WaitUntil("the chapter before", [&] { return ShownChapter(player) == 2; });
            ExpectCleanPage(player);
            PageMidway(player, true, false);
            player.WaitUntil("the cellar again", [&] { return ShownChapter(player) == 3; });
            ExpectCleanPage(player);
            player.Expect(mood() == int(Story::StoryTrollEmotion::Evil), "the troll to begin sly again");
        }
        player.Monkey(20, [&] { return !player.IsIn("snow-queen"); });
        if (player.IsIn("snow-queen") && player.CanTap(player.Object("LeaveDialog/Cancel")))
            player.Tap("LeaveDialog/Cancel");
    } else {
        std::vector<const char*> pages;
        if (player.IsClumsy())
            pages = {"Page1", "Page3"};
        else if (player.Seed() % 2 == 0)
            pages = {"Page2"};
        for (const char* page : pages) {
            player.WaitUntil("the troll's fork", [&] { return IsArmed(player, page); });
            player.Tap(page);
        }
        player.WaitUntil("the troll's fork", [&] { return IsArmed(player, "Troll"); });
        player.Tap("Troll");
        player.WaitUntil("the pages", [&] { return IsArmed(player, "Page1"); });
        player.Shot("pages");
        // The end of the tale, step by step: the cross troll, the light, the forest, the hero's glow, the confetti.
        const auto state = [&](const char* name) { return player.Object(name).Get<Animator>().GetCurrentStateName(); };
        const std::pair<const char*, std::function<bool()>> steps[] = {
            {"angry", [&] { return mood() == int(Story::StoryTrollEmotion::Angry); }},
            {"light", [&] { return player.Object("Blind").Get<BoolAnimator>().BoolValue(); }},
            {"appearing", [&] { return state("HeroAppearance") == "Run"; }},
            {"confetti", [&] { return state("Confetti") == "Run"; }},
        };
        for (const auto& [shot, reached] : steps) {
            PlayChapter(player, AllStoryGameMoves(), reached);
            player.Wait(0.5f);
            player.Shot(shot);
        }
        player.Expect(!player.Object("Ground/Cellar").Get<RenderersGroup>().IsEnabled() &&
                          player.Object("Ground/Forest").Get<RenderersGroup>().IsEnabled(),
                      "the cellar to have turned into the forest");
    }
    PlayStoryToMap(player, AllStoryGameMoves());
    SettleOnMap(player);
    player.Expect(player.IsMonkey() || MenuPath(player) == "Rewards/Stars",
                  "a chapter opened from its reward to come back to the strip");
    witness.ExpectNoTalkingOver();
}

void PlayFindKey(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-find-key");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayIceLetters(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-ice-letters");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayPictureOrder(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-picture-order");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

void PlayFlowers(Player& player) {
    VoiceWitness witness(player);
    LaunchStory(player, "story-flowers");
    player.Shot("start");
    PlayStoryToMap(player, AllStoryGameMoves());
    witness.ExpectNoTalkingOver();
}

} // namespace

const Listed kSnowQueen1("snow-queen-1", PlaySnowQueen1);
const Listed kFlowers("story-flowers", PlayFlowers);
const Listed kSnowQueen2("snow-queen-2", PlaySnowQueen2);
const Listed kFindKey("story-find-key", PlayFindKey);
const Listed kSnowQueen3("snow-queen-3", PlaySnowQueen3);
const Listed kSnowQueen4("snow-queen-4", PlaySnowQueen4);
const Listed kIceLetters("story-ice-letters", PlayIceLetters);
const Listed kPictureOrder("story-picture-order", PlayPictureOrder);

} // namespace Ruridid::Play
