/*
 * Launches the whole app, plays single chapters of a book by tapping whatever is armed, and
 * compares the lines spoken with an expected list. Each pass of PlayChapter steps the app, lets
 * PlayGame handle a running mini game, and otherwise taps one waiting object, chosen by the names
 * a test gives. Meanwhile the sound handler set up in the constructor collects the lines, and the
 * loop notes the eye, the darkness and the emotion at a few moments. The tests read these records
 * once PlayChapter has returned.
 */
#include "app/Features.h"
#include "app/Launch.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "data/user/UserProfile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Body.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/fish/StoryFishGame.h"
#include "story/engine/minigames/map/StoryMapGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

using testing::ElementsAreArray;

/// The whole app, in the book of Puss in Boots, heard line by line.
class PussInBootsTest : public testing::Test, public Tracked {
protected:
    PussInBootsTest() : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch("empty");
        // The switch must be over before the next line, which resolves the profile from whatever
        // scene is current at that moment.
        WaitForSwitch();
        World::Current().SceneRoot().GetContainer().Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Male,
                                                                                                   {5, 6});
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            // Hints are dropped along with all that is not voice, because the tests compare the
            // list place by place and one extra hint would break the match.
            if (sound.group != AudioGroup::Voice || sound.address.find("-hint") != std::string::npos)
                return;
            spoken.push_back(std::filesystem::path(sound.address).stem());
            // Read as the line starts, since the emotion may have changed by the time the test
            // looks.
            if (spoken.back() == "hero-outro")
                emotionAtOutro = Emotion();
        });
    }

    void WaitForSwitch() {
        // The step gives a switch just asked for a chance to begin; without it the loader might
        // not be switching yet and the wait would end at once.
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    // Looks below the current scene's root, so the answer changes with the scene, and gives null
    // when there is none. PlayChapter checks for that; Emotion, EyeOpen and Dark do not, and need
    // a scene that holds their object.
    template <class T>
    static T* Find() {
        return World::Current().SceneRoot().FindInChildren<T>();
    }

    int Emotion() { return Find<StoryHeroEmotions>()->Object().Get<StateIndexAnimator>().GetStateIndex(); }
    bool EyeOpen() { return Find<WizardEyeFx>()->Object().Get<BoolAnimator>().BoolValue(); }
    bool Dark() { return Find<StoryBlackoutFx>()->Object().Get<BoolAnimator>().BoolValue(); }

    /// Mends the marks of the tool in hand, one a step, or catches a fish that is still swimming; the shards game is
    /// closed at once.
    void PlayGame(MiniGames::StoryMiniGameBranch& game) {
        // The type of the gameplay tells which game it is. Each call does only a little, as
        // PlayChapter calls again on its next pass.
        if (dynamic_cast<MiniGames::FishGame::StoryFishGameGameplay*>(&game.Gameplay())) {
            // One fish per call: the list is dropped after the tap and gathered afresh next time.
            // With none to catch, nothing is tapped and the caller lets time go on.
            for (auto* fish : World::Current().SceneRoot().FindAllInChildren<MiniGames::FishGame::StoryFishGameFish>())
                if (fish->Collision().IsEnabled() && fish->Rigidbody().simulated) {
                    Tap(fish->Object());
                    app.Step(3);
                    return;
                }
            return;
        }
        auto* map = dynamic_cast<MiniGames::MapGame::StoryMapGameGameplay*>(&game.Gameplay());
        if (!map) {
            // The shards game says no lines: it is closed at once, for the lines after it.
            game.CloseGame();
            return;
        }
        auto& gameplay = *map;
        if (!gameplay.ActiveTool())
            return;
        for (const auto& relation : gameplay.Relations())
            if (&relation.Tool() == gameplay.ActiveTool() && !relation.Marks().empty()) {
                Tap(relation.Marks().front()->Object());
                app.Step(3);
            }
    }

    void PlayMill(const std::vector<std::string>& taps) { PlayChapter(0, taps); }

    /// Plays a chapter, tapping what is armed in the order of `taps` (by object name) whenever there is a choice.
    void PlayChapter(int chapter, const std::vector<std::string>& taps) {
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            "puss-in-boots", RunStoryArgs({"puss-in-boots-1", "puss-in-boots-2", "puss-in-boots-3"}, chapter, ""));
        // With no StoryController the index is -1, which is never above `chapter`, so the loop
        // below goes on through such moments.
        const auto shown = [&] { return Find<StoryController>() ? Find<StoryController>()->Index() : -1; };
        WaitForSwitch();
        size_t next = 0;
        // For chapter 0 an index of 1 ends the loop; for chapter 2, the last of the three, no
        // higher index is left and the scene name has to change.
        for (int frames = 0; World::Current().SceneName() == "puss-in-boots" && shown() <= chapter; ++frames) {
            // The bound of 36000 counts passes, not steps, since one pass can step the app many
            // times.
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            app.Step();
            if (auto* game = Find<MiniGames::StoryMiniGameBranch>(); game && game->IsPlaying()) {
                // Taken on the first pass that finds a game playing, before PlayGame touches it.
                if (!sawGame) {
                    sawGame = true;
                    eyeAtGame = EyeOpen();
                    darkAtGame = Dark();
                    emotionAtGame = Emotion();
                }
                PlayGame(*game);
                continue;
            }
            std::vector<StoryClickableHighlightingObject*> armed;
            for (auto* object : World::Current().SceneRoot().FindAllInChildren<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    armed.push_back(object);
            if (armed.empty())
                continue;
            app.Step(20);
            StoryClickableHighlightingObject* chosen = armed.front();
            // A name is used up only when its object is armed; until then the first armed object
            // is tapped and the name stays next. With {"Miller"}, `next` becomes 1 at the miller's
            // tap, and after that the first armed object is taken each time.
            if (next < taps.size())
                if (auto found = std::ranges::find(armed, taps[next], [](auto* each) { return each->Object().Name(); });
                    found != armed.end()) {
                    chosen = *found;
                    ++next;
                }
            if (chosen->Object().Name() == "House" && !sawEye)
                eyeBeforeHouse = EyeOpen();
            Tap(chosen->Object());
            // Without this wait the next pass could find the same object still armed and spend the
            // next name on it, so three taps on the house would not be three separate ones.
            ASSERT_TRUE(app.RunUntil([&] { return !chosen->IsWaiting(); }))
                << chosen->Object().Name() << " to take the tap";
            if (chosen->Object().Name() == "Map")
                WatchTheMapGo(chosen->Object());
        }
    }

    /// Whether the eye closes while the map is still on its way out.
    void WatchTheMapGo(const SceneObject& map) {
        ASSERT_TRUE(app.RunUntil([&] { return !EyeOpen(); }));
        // The scale is read as soon as the eye is seen closed; read later, the map might have
        // shrunk away in the meantime.
        eyeClosedWithMapShown = map.LocalScale().x > 0.01f;
        sawEye = true;
    }

    TestApp app;
    std::vector<std::string> spoken;
    // The flags that the tests check start as the opposite of what they expect, so a moment that
    // never comes fails a check instead of passing unseen.
    bool sawGame = false, sawEye = false, eyeAtGame = true, darkAtGame = true, eyeBeforeHouse = true;
    bool eyeClosedWithMapShown = false;
    int emotionAtGame = -1, emotionAtOutro = -1;
};

const std::vector<std::string> kAfterMiller = {"miller",   "hero-wizard-eye", "hero-shard",
                                               "hero-map", "map-intro",       "hero-outro"};

TEST_F(PussInBootsTest, TheMillerFirstEndsTheForkAndTheHouseOpensAtItsNextTap) {
    // The house needs no name here, as it is tapped when it is the first armed object. The check
    // on eyeBeforeHouse can only pass if that tap has come.
    PlayMill({"Miller"});
    std::vector<std::string> expected = {"speaker-intro", "hero-intro"};
    expected.insert(expected.end(), kAfterMiller.begin(), kAfterMiller.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
    EXPECT_FALSE(eyeBeforeHouse);
    EXPECT_TRUE(eyeClosedWithMapShown) << "the eye starts to close while the map is put away";
    EXPECT_TRUE(sawGame);
    EXPECT_FALSE(eyeAtGame || darkAtGame) << "the eye and the darkness are gone when the game starts";
    EXPECT_EQ(emotionAtGame, int(StoryHeroEmotion::Happy));
    EXPECT_EQ(emotionAtOutro, int(StoryHeroEmotion::Happy)) << "the hero stays happy to the end";
}

TEST_F(PussInBootsTest, TheHouseBeforeTheMillerGetsTheRemarkAtEveryTap) {
    PlayMill({"House", "House", "House", "Miller"});
    std::vector<std::string> expected = {"speaker-intro", "hero-intro", "hero-miller", "hero-miller", "hero-miller"};
    expected.insert(expected.end(), kAfterMiller.begin(), kAfterMiller.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
    EXPECT_EQ(emotionAtGame, int(StoryHeroEmotion::Happy));
    EXPECT_EQ(emotionAtOutro, int(StoryHeroEmotion::Happy)) << "the hero stays happy to the end";
}

const std::vector<std::string> kRiverStart = {"hero-intro", "speaker-intro"};
const std::vector<std::string> kFishTalk = {"hero-fish-greeting", "fish-greeting", "hero-fish-question", "fish-answer"};
const std::vector<std::string> kAfterFork = {"hero-stone-how",     "speaker-wizard-eye", "fish-intro",
                                             "speaker-game-outro", "fish-cat",           "hero-outro",
                                             "fish-castle",        "speaker-outro"};

// Order and length both count, because ElementsAreArray compares place by place. In the next test,
// parts of 2, 3, 4 and 8 lines make 17.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(PussInBootsTest, TheFishFirstLeavesTheRemarkOnTheGreatStoneUnsaid) {
    PlayChapter(1, {"BeachStone", "SkirtClose", "Mirror", "Fish", "RiverStone", "RiverStone"});
    EXPECT_THAT(spoken, ElementsAreArray(Joined(
                            {kRiverStart, {"hero-skirt", "hero-mirror", "speaker-fish"}, kFishTalk, kAfterFork})));
    EXPECT_FALSE(eyeAtGame) << "the owl tells of the eye with no eye shown";
}

TEST_F(PussInBootsTest, TheGreatStoneFirstIsRemarkedOnOnceThenTheFishSpeaks) {
    // The RiverStone tapped before the fish accounts for the single hero-stone-giant; the two
    // after the fish add none.
    PlayChapter(1, {"BeachStone", "Mirror", "SkirtClose", "RiverStone", "Fish", "RiverStone", "RiverStone"});
    EXPECT_THAT(spoken, ElementsAreArray(Joined({kRiverStart,
                                                 {"hero-mirror", "hero-skirt", "speaker-fish"},
                                                 {"hero-stone-giant"},
                                                 kFishTalk,
                                                 kAfterFork})));
}

const std::vector<std::string> kCastleStart = {"speaker-intro", "hero-intro", "hero-closed", "speaker-wizard-eye",
                                               "hero-doesnt-work"};
const std::vector<std::string> kCarriage = {"hero-carriage", "speaker-carriage", "horse", "hero-horse",
                                            "speaker-apple"};
const std::vector<std::string> kCastleEnd = {"hero-shard", "speaker-outro"};

TEST_F(PussInBootsTest, TheCarriageFirstEndsTheForkAndTheAppleTreeFeedsTheHorse) {
    PlayChapter(2, {"Door", "Castle", "Parked", "Horse", "AppleTree", "Window", "Mirror"});
    EXPECT_THAT(spoken, ElementsAreArray(Joined({kCastleStart, kCarriage, kCastleEnd})));
}

TEST_F(PussInBootsTest, TheAppleTreeBeforeTheCarriageGetsTheRemarkAtEveryTap) {
    // Two taps on the tree before Parked add two remarks, while the third, after Horse, adds none:
    // 5, 2, 5 and 2 lines make 14.
    PlayChapter(2, {"Door", "Castle", "AppleTree", "AppleTree", "Parked", "Horse", "AppleTree", "Window", "Mirror"});
    EXPECT_THAT(spoken,
                ElementsAreArray(Joined({kCastleStart, {"hero-appletree", "hero-appletree"}, kCarriage, kCastleEnd})));
}

} // namespace
} // namespace Ruridid::Story
