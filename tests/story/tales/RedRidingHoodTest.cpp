/*
 * Plays chapters of one story book through the running app with simulated taps, and compares the
 * voice lines heard, and the scene left behind, with what a route should give. The constructor
 * launches the app and starts recording voice sounds into `spoken`; OpenBook then loads the book
 * at a chapter, and it has to come before any play. PlayYard does the playing: pass by pass it
 * steps the app, deals with the minigames and taps the next name of a script once something waits
 * for a tap. It stops when the scene is no longer the book or when a given condition holds. Tests
 * that turn pages wait for the new chapter's scenario before they look at it.
 */
#include "app/Features.h"
#include "app/Launch.h"
#include "core/animation/BoolAnimator.h"
#include "data/user/UserProfile.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawScope.h"
#include "engine/render/View.h"
#include "engine/ui/Button.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/minigames/berry/StoryBerryGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/tales/redhead/scenario1/RedHeadStoryScenario1.h"
#include "story/tales/redhead/scenario2/RedHeadStoryScenario2.h"
#include "story/tales/redhead/scenario3/RedHeadStoryScenario3.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

using testing::ElementsAreArray;

/// The whole app, in Red Riding Hood's book, heard line by line.
class RedRidingHoodTest : public testing::Test, public Tracked {
protected:
    // Launch and the first wait come before the profile and the sound handler, because the profile
    // config is resolved from the scene that is then current. Sounds started during the launch
    // therefore don't reach `spoken`.
    RedRidingHoodTest() : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch("empty");
        WaitForSwitch();
        World::Current().SceneRoot().GetContainer().Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Male,
                                                                                                   {5, 6});
        // Just the file stem is kept, so an address ending in `hero-intro.ogg` is recorded as
        // `hero-intro`. Chapters share stems such as `speaker-intro`, so a test that crosses
        // chapters clears the list to know which one spoke.
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            if (sound.group == AudioGroup::Voice)
                spoken.push_back(std::filesystem::path(sound.address).stem());
        });
    }

    // The step comes first so that a switch just requested can get under way; otherwise the wait
    // could find nothing switching and end at once. ASSERT_TRUE needs a void function, so the
    // constructor has to go through this helper.
    void WaitForSwitch() {
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    /// The book with these chapters earned, at the chapter of that index.
    void OpenBook(std::vector<std::string> chapters = {"red-riding-hood-1"}, int index = 0) {
        // The index counts from zero within the list given: three chapters and index 2 open
        // `red-riding-hood-3`.
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            "red-riding-hood", RunStoryArgs(std::move(chapters), index, ""));
        WaitForSwitch();
    }

    // The objects that wait for a tap right now, or an empty list when no choice is offered. The
    // pointers belong to the scene, so take the list again after a chapter may have changed.
    static std::vector<StoryClickableHighlightingObject*> Armed() {
        std::vector<StoryClickableHighlightingObject*> armed;
        for (auto* object : World::Current().SceneRoot().FindAllInChildren<StoryClickableHighlightingObject>())
            if (object->IsWaiting())
                armed.push_back(object);
        return armed;
    }

    /// Plays the yard, tapping the objects named in `taps` one after the other as each choice comes, until the
    /// chapter is over or, with `until`, until that holds.
    void PlayYard(std::vector<std::string> taps, const std::function<bool()>& until = {}) {
        // No scenario may exist yet in the first passes. `begun` remembers that one was seen, so
        // that its absence counts as the end of the chapter only afterwards.
        bool begun = false;
        for (int frames = 0; World::Current().SceneName() == "red-riding-hood"; ++frames) {
            // The limit is 36000 passes, not frames: a pass that taps or picks berries steps the
            // app many times.
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            // Checked before the step, so the scene is left just as it was when the condition came
            // true. Several tests pass a function that returns false throughout, using it to note
            // state on each pass.
            if (until && until())
                return;
            begun = begun || Chapter() != nullptr;
            // Reports a route that ended too early, with the first name left over. With no taps
            // left, the loop goes on until the book's scene is gone.
            if (begun && Chapter() == nullptr && !taps.empty())
                FAIL() << "the yard ended with " << taps.front() << " still to tap";
            app.Step();
            PickBerries();
            CloseShards();
            std::vector<StoryClickableHighlightingObject*> armed = Armed();
            // Once the taps are spent, a run with `until` leaves further choices alone and waits.
            // Without `until` it goes on to the assertion below, which treats an unplanned choice
            // as a failure.
            if (armed.empty() || (taps.empty() && until))
                continue;
            app.Step(20);
            ASSERT_FALSE(taps.empty()) << "a tap to be asked for after the last one planned";
            // The order is strict. With `Door` next in the script, `Door` and `Flowerbed` on offer
            // lead to a tap on the door, while `Flowerbed` alone fails the test.
            const auto found = std::ranges::find(armed, taps.front(), [](auto* each) { return each->Object().Name(); });
            ASSERT_NE(found, armed.end()) << taps.front() << " to be offered";
            StoryClickableHighlightingObject& tapped = **found;
            Tap(View::Current().WorldToScreen(tapped.Object().Get<Collider>().WorldBounds().Center()));
            taps.erase(taps.begin());
            // Copied before the wait, so a failure message tells where the object stood just after
            // the tap even if it moves meanwhile.
            const Bounds bounds = tapped.Object().Get<Collider>().WorldBounds();
            // Without this wait the next pass could find the same object still armed and spend the
            // following name on it. It also makes `Door` twice in a script mean two separate
            // offers.
            ASSERT_TRUE(app.RunUntil([&] { return !tapped.IsWaiting(); }))
                << "the tap on " << tapped.Object().Name() << " to be taken, about " << bounds.Center().x << ", "
                << bounds.Center().y;
        }
    }

    /// Picks every berry that the berry game offers.
    void PickBerries() {
        // The pool is copied before the loop because the taps and steps inside can change it. The
        // cast passes over clickable objects that aren't berries.
        for (auto* game :
             World::Current().SceneRoot().FindAllInChildren<MiniGames::BerryGame::StoryBerryGameGameplay>())
            for (const auto& object : std::vector(game->Pool().ClickableObjects()))
                if (dynamic_cast<MiniGames::BerryGame::StoryBerryGameBerry*>(object.Get())) {
                    Tap(View::Current().WorldToScreen(object->Object().Get<Collider>().WorldBounds().Center()));
                    // These frames run inside one pass of PlayYard, so its `until` isn't asked
                    // while berries are being picked.
                    app.Step(40);
                }
    }

    /// The shards game has tests of its own: here it is closed as soon as it begins.
    static void CloseShards() {
        // Matching the object's name leaves other minigames running, and the check for playing
        // means a game is closed after it has begun, not before.
        for (auto* game : World::Current().SceneRoot().FindAllInChildren<MiniGames::StoryMiniGameBranch>())
            if (game->IsPlaying() && game->Object().Name() == "Shards")
                game->CloseGame();
    }

    /// Presses the book's next or previous button.
    static void Page(std::string_view button) {
        // Clicks the button component directly, with no screen position involved. The whole path
        // from `Hud` down must exist, as none of the lookups is checked for null.
        World::Current().SceneRoot().FindDescendant("Hud")->FindChild("Book")->FindChild(button)->Get<Button>().Click();
    }

    // Null while no chapter is in the scene, which PlayYard relies on to notice the end.
    static StoryScenario* Chapter() { return World::Current().SceneRoot().FindInChildren<StoryScenario>(); }
    // Null in the other chapters and after the yard has ended, so functions passed to PlayYard
    // test it before asking about the basket.
    static RedHeadStory::RedHeadStoryScenario1* Yard() {
        return World::Current().SceneRoot().FindInChildren<RedHeadStory::RedHeadStoryScenario1>();
    }

    TestApp app;
    std::vector<std::string> spoken;
};

// The opening that both complete yard routes share, from the first line to the last one heard
// before the second tap of the script has its effect.
const std::vector<std::string> kAtTheDoor = {"speaker-intro",    "hero-intro",     "speaker-door-hint",
                                             "hero-no-red-head", "hero-use-magic", "speaker-use-magic"};
// The lines that the taps on `Dog` and `Bone` bring. One test stops the play at `dog-answer`, so
// that has to stay the last.
const std::vector<std::string> kTheDog = {"dog-rrr", "speaker-feed-the-dog", "hero-ask-dog", "dog-answer"};

// `Clothesline` is tapped twice with `Flowerbed` between, so its remark is expected twice.
// Together with the opening and the dog, sixteen lines make up the route.
TEST_F(RedRidingHoodTest, TheDogFirstLeavesTheBasketInTheHouseAndTheRemarksReplay) {
    OpenBook();
    // Starts as the opposite of what is expected, so the test fails if the yard was never seen.
    bool basket = true;
    // The yard is gone by the time PlayYard returns, so the basket's state is noted on each pass
    // and the last value seen is the one checked.
    PlayYard({"Door", "Dog", "Bone", "Clothesline", "Flowerbed", "Clothesline", "Door", "Basket", "Mirror"}, [&] {
        if (Yard())
            basket = Yard()->BasketReceived();
        return false;
    });
    EXPECT_FALSE(basket);
    std::vector<std::string> expected = kAtTheDoor;
    expected.insert(expected.end(), kTheDog.begin(), kTheDog.end());
    expected.insert(expected.end(), {"hero-clothesline-comment", "hero-flowerbed-comment", "hero-clothesline-comment",
                                     "hero-house-basket-take", "hero-mirror-hint", "hero-outro"});
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(RedRidingHoodTest, TheHouseFirstGivesTheBasketLeavesTheMirrorAndSendsTheHeroToTheDog) {
    OpenBook();
    bool basket = false;
    // `Mirror` appears twice: the first tap, before the basket, gives the line that skips it, and
    // the second, after the dog, leads to the outro.
    PlayYard({"Door", "Door", "Mirror", "Basket", "Dog", "Bone", "Door", "Mirror"}, [&] {
        if (Yard())
            basket = Yard()->BasketReceived();
        return false;
    });
    EXPECT_TRUE(basket);
    std::vector<std::string> expected = kAtTheDoor;
    expected.insert(expected.end(),
                    {"hero-house-mirror-skip", "hero-house-basket-take", "hero-house-question", "speaker-dog-hint"});
    expected.insert(expected.end(), kTheDog.begin(), kTheDog.end());
    expected.insert(expected.end(), {"hero-mirror-hint", "hero-outro"});
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(RedRidingHoodTest, AfterTheHouseAndThenTheDogTheHeroRemindsOfTheMirrorWhileNothingIsTapped) {
    OpenBook();
    // The house, then the dog: in the yard after that, the hero's question comes back while nothing is tapped.
    PlayYard({"Door", "Door", "Basket", "Mirror", "Dog", "Bone"},
             [&] { return Yard() && Yard()->BasketReceived() && spoken.size() > 2 && spoken.back() == "dog-answer"; });
    // The question may already have been heard on leaving the house. Clearing the list makes sure
    // that the one found below was spoken during the idle time.
    spoken.clear();
    // 1200 frames pass without a tap. The check then looks for the one line among whatever else
    // was said, since the reminder's exact moment and company don't matter.
    app.Step(60 * 20);
    EXPECT_THAT(spoken, testing::Contains("hero-house-question"));
}

TEST_F(RedRidingHoodTest, PagingOutOfTheOpenHouseLeavesNoDarknessAndTheYardStartsAgain) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2"});
    // This reference is used again after two changes of chapter scenario have been set going, so
    // the test counts on the hero outliving a chapter.
    auto& hero = World::Current().SceneRoot().FindDescendant("Hero")->Get<SortingGroup>();
    const int before = hero.order;
    // Stops as soon as the close view's menu is active, so the page is turned while the house is
    // still open.
    PlayYard({"Door", "Door"}, [] {
        const auto* menu = World::Current().SceneRoot().FindInChildren<StoryCloseViewMenu>();
        return menu && menu->Active();
    });
    app.Step(30);
    // Without this check the last comparison of the order would also pass if the hero had never
    // been raised.
    ASSERT_NE(hero.order, before) << "the hero to be raised into the close view";
    Page("Next");
    ASSERT_TRUE(app.RunUntil(
        [] { return World::Current().SceneRoot().FindInChildren<RedHeadStory::RedHeadStoryScenario2>(); }));
    app.Step(30);
    EXPECT_FALSE(
        World::Current().SceneRoot().FindInChildren<StoryBlackoutFx>()->Object().Get<BoolAnimator>().BoolValue());
    EXPECT_FALSE(World::Current().SceneRoot().FindInChildren<WizardEyeFx>()->Object().Get<BoolAnimator>().BoolValue());
    EXPECT_EQ(hero.order, before);
    // Cleared before the second chapter plays. That chapter opens with `hero-intro`, so if it got
    // a line out before the page went back, the check of the first line below would fail.
    spoken.clear();
    ASSERT_TRUE(
        app.RunUntil([] { return World::Current().SceneRoot().FindInChildren<StoryBookPlayer>()->IsPlaying(); }));
    Page("Prev");
    ASSERT_TRUE(app.RunUntil([] { return Yard() != nullptr; }));
    ASSERT_TRUE(app.RunUntil([this] { return !spoken.empty(); }));
    EXPECT_EQ(spoken.front(), "speaker-intro");
    EXPECT_FALSE(Yard()->BasketReceived());
}

TEST_F(RedRidingHoodTest, TheForestHouseOpensByTheCrowsRopeAndEachSearchEndsOnlyInTheHouse) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2"}, 1);
    // Both start as the opposite of what is expected, so neither check can pass unless the bush
    // and the exit were really found during play.
    bool picked = false, ended = true;
    PlayYard({"Door", "Crow", "Bush", "Crow", "Rope", "Window", "Woodpile", "Window", "Door", "Mirror", "Window",
              "Door", "TraceHuge"},
             [&] {
                 if (auto* bush = World::Current().SceneRoot().FindDescendant("Bush"))
                     picked = bush->FindChild("Looks/Picked")->IsActive();
                 if (auto* exit =
                         World::Current().SceneRoot().FindInChildren<RedHeadStory::Scenario2::RedHeadStoryExitBranch>())
                     ended = exit->IsEnded();
                 return false;
             });
    EXPECT_TRUE(picked) << "the bush of the picture to lose its berries";
    EXPECT_FALSE(ended) << "the exit to leave itself not ended";
    // `hero-house-reaction` is expected three times, once for each tap on `Window`, and
    // `hero-mirror-reaction` twice, as often as `Door` is tapped after the rope. The two taps on
    // `Crow` bring different lines, with the berry game between them.
    EXPECT_THAT(spoken, ElementsAreArray({"hero-intro",
                                          "hero-door-question",
                                          "speaker-door-sentence",
                                          "crow-jealous-karr",
                                          "hero-crow-reaction",
                                          "speaker-crow-hint",
                                          "speaker-berry-game-intro",
                                          "speaker-berry-game-outro",
                                          "crow-loud-karr",
                                          "hero-rope-reaction",
                                          "hero-wizard-eye",
                                          "hero-house-reaction",
                                          "hero-mirror-found",
                                          "hero-house-reaction",
                                          "hero-mirror-reaction",
                                          "hero-trace-reaction",
                                          "hero-house-reaction",
                                          "hero-mirror-reaction",
                                          "hero-outro",
                                          "speaker-outro"}));
}

// PlayYard takes these in exactly this order, though the plates test shows that the room accepts
// others. Tests copy the list and append `Broom` and what follows.
const std::vector<std::string> kTidying = {"Plate1", "Cup",    "Table1",  "Plate2",
                                           "Table2", "Table3", "Blanket", "Plate3"};
const std::vector<std::string> kRoomStart = {"speaker-intro", "hero-intro", "hero-lets-look", "speaker-sweep",
                                             "hero-wizard-eye"};
// The same ending is expected whether the trunk or the portrait came first.
const std::vector<std::string> kRoomEnd = {"hero-outro", "granny", "red-hood", "wolf", "troll", "speaker-outro"};

TEST_F(RedRidingHoodTest, TheTrunkFirstGivesTheShardThenThePortraitCallsForTheMirror) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2", "red-riding-hood-3"}, 2);
    std::vector<std::string> taps = kTidying;
    // `Figure` stands three times because it must be offered again after each tap is taken.
    taps.insert(taps.end(), {"Broom", "Trunk", "Mirror", "PortraitFrame", "Figure", "Figure", "Figure"});
    PlayYard(taps);
    std::vector<std::string> expected = kRoomStart;
    expected.insert(expected.end(), {"hero-shard", "hero-portrait", "speaker-game"});
    expected.insert(expected.end(), kRoomEnd.begin(), kRoomEnd.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(RedRidingHoodTest, ThePortraitFirstSendsTheHeroToTheTrunkForTheLastShard) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2", "red-riding-hood-3"}, 2);
    std::vector<std::string> taps = kTidying;
    taps.insert(taps.end(), {"Broom", "PortraitFrame", "Trunk", "Mirror", "Figure", "Figure", "Figure"});
    PlayYard(taps);
    std::vector<std::string> expected = kRoomStart;
    // Here the portrait's game comes before the trunk, so `hero-find-shards` is heard and the
    // shard's line follows it. On the other route the shard is already there and that line is
    // missing.
    expected.insert(expected.end(), {"hero-portrait", "speaker-game", "hero-find-shards", "hero-shard"});
    expected.insert(expected.end(), kRoomEnd.begin(), kRoomEnd.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(RedRidingHoodTest, PlatesTappedAtOnceStepTheSetInTheOrderTheyFinishAndTheMessEndsAtTheLastTap) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2", "red-riding-hood-3"}, 2);
    // Everything but the plates is tidied first. The count of three matters, because all_of is
    // also true for an empty list and would stop the play while nothing was armed.
    PlayYard({"Cup", "Table1", "Table2", "Table3", "Blanket"}, [] {
        const auto armed = Armed();
        return armed.size() == 3 &&
               std::ranges::all_of(armed, [](auto* each) { return each->Object().Name().starts_with("Plate"); });
    });
    auto& plates = *World::Current().SceneRoot().FindInChildren<RedHeadStory::Scenario3::RedHeadStoryPlatesAnimator>();
    auto* mess = World::Current().SceneRoot().FindInChildren<RedHeadStory::RedHeadStoryMessBranch>();
    ASSERT_EQ(plates.State(), 0);
    // Each tap is taken once its bounce is over, while the plates tapped before are still on their way to the shelf.
    for (const char* name : {"Plate3", "Plate1", "Plate2"}) {
        // The plates are tapped as 3, 1, 2, so a set that stepped by plate number instead of by
        // finished plates would show.
        auto& plate = World::Current().SceneRoot().FindDescendant(name)->Get<StoryClickableHighlightingObject>();
        ASSERT_TRUE(app.RunUntil([&] { return plate.IsWaiting(); }));
        Tap(View::Current().WorldToScreen(plate.Object().Get<Collider>().WorldBounds().Center()));
        ASSERT_TRUE(app.RunUntil([&] { return !plate.IsWaiting(); }, 1));
        app.Step(2);
    }
    // The short limit shows that the mess doesn't wait for the plates to arrive. The state has to
    // be read straight afterwards, before more frames bring the last plate home.
    EXPECT_TRUE(app.RunUntil([&] { return mess->IsEnded(); }, 0.1f)) << "the mess is over at the last tap";
    EXPECT_LT(plates.State(), 3) << "before the last plate is away";
    // The state goes from 0 to 3 as the three plates are put away; the animator is given a little
    // longer to reach the matching `Third`.
    ASSERT_TRUE(app.RunUntil([&] { return plates.State() == 3; }, 3));
    ASSERT_TRUE(app.RunUntil([&] { return plates.GetAnimator().GetCurrentStateName(0) == "Third"; }, 1));
}

TEST_F(RedRidingHoodTest, PagingOutOfTheSweepingLeavesNoEyeAndTheRoomStartsMessyAgain) {
    OpenBook({"red-riding-hood-1", "red-riding-hood-2", "red-riding-hood-3"}, 2);
    std::vector<std::string> taps = kTidying;
    taps.push_back("Broom");
    // Stops in the middle of the broom's animation, so the page is turned while the sweeping is
    // unfinished.
    PlayYard(taps, [] {
        auto* broom = World::Current().SceneRoot().FindInChildren<RedHeadStory::Scenario3::RedHeadStoryBroomAnimator>();
        return broom && broom->GetAnimator().GetCurrentStateName(0) == "Web2";
    });
    Page("Prev");
    ASSERT_TRUE(app.RunUntil(
        [] { return World::Current().SceneRoot().FindInChildren<RedHeadStory::RedHeadStoryScenario2>(); }));
    app.Step(30);
    EXPECT_FALSE(World::Current().SceneRoot().FindInChildren<WizardEyeFx>()->Object().Get<BoolAnimator>().BoolValue());
    EXPECT_FALSE(
        World::Current().SceneRoot().FindInChildren<StoryBlackoutFx>()->Object().Get<BoolAnimator>().BoolValue());
    ASSERT_TRUE(
        app.RunUntil([] { return World::Current().SceneRoot().FindInChildren<StoryBookPlayer>()->IsPlaying(); }));
    // Cleared once the second chapter is playing, so lines from the first visit to the room can't
    // pass for its new start.
    spoken.clear();
    Page("Next");
    ASSERT_TRUE(app.RunUntil(
        [] { return World::Current().SceneRoot().FindInChildren<RedHeadStory::RedHeadStoryScenario3>(); }));
    ASSERT_TRUE(app.RunUntil([this] { return !spoken.empty(); }));
    EXPECT_EQ(spoken.front(), "speaker-intro");
    // The cobweb and the plates are looked up again, because the room's scenario was left and
    // entered anew since they were last seen.
    auto* web = World::Current().SceneRoot().FindDescendant("Web1");
    EXPECT_EQ(web->Get<Animator>().GetCurrentStateName(0), "Hanging") << "the cobweb back in its corner";
    EXPECT_EQ(
        World::Current().SceneRoot().FindInChildren<RedHeadStory::Scenario3::RedHeadStoryPlatesAnimator>()->State(), 0);
}

} // namespace
} // namespace Ruridid::Story
