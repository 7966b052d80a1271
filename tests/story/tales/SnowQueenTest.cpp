#include "app/Features.h"
#include "app/Launch.h"
#include "core/animation/StateIndexAnimator.h"
#include "data/user/UserProfile.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "imaging/sprites/MaterialHelpers.h"
#include "kit/dragdrop/DragDrop.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/findkey/StoryFindKeyGame.h"
#include "story/engine/minigames/flower/StoryFlowerGame.h"
#include "story/engine/minigames/ice/StoryIceGame.h"
#include "story/engine/minigames/stories/StoriesGame.h"
#include "story/engine/objects/StoryObjects.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames::FlowerGame;
using testing::ElementsAreArray;

/// The whole app, in the Snow Queen's book or its planting game, heard line by line.
class SnowQueenTest : public testing::Test, public Tracked {
protected:
    SnowQueenTest() : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch("empty");
        WaitForSwitch();
        World::Current().SceneRoot().GetContainer().Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Male,
                                                                                                   {5, 6});
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            if (sound.group == AudioGroup::Voice && sound.address.find("-hint") == std::string::npos)
                spoken.push_back(std::filesystem::path(sound.address).stem());
        });
    }

    void WaitForSwitch() {
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    /// Taps the middle of what the object takes taps with.
    static void TapCollider(const SceneObject& object) {
        Tap(View::Current().WorldToScreen(object.Get<Collider>().WorldBounds().Center()));
    }

    static StoryFlowerGameGameplay& Game() {
        return *World::Current().SceneRoot().FindInChildren<StoryFlowerGameGameplay>();
    }

    /// Whether the game waits for a tap on its flowers and pots.
    static bool IsPlanting() {
        auto* game = World::Current().SceneRoot().FindInChildren<StoryFlowerGameGameplay>();
        return game && game->ActiveFlower() && game->ActiveFlower()->Collision().IsEnabled();
    }

    /// The object at `path` below the scene's first object named as the path's first step.
    static SceneObject& Find(std::string_view path) {
        const size_t slash = path.find('/');
        SceneObject* first = World::Current().SceneRoot().FindDescendant(path.substr(0, slash));
        SceneObject* found =
            first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
        if (!found)
            throw std::logic_error(Format("the scene has no {0}", path));
        return *found;
    }

    static StoryFlowerGamePot& PotOf(const StoryFlowerGameFlower& flower) {
        for (const Ref<StoryFlowerGamePot>& pot : Game().Pots())
            if (&pot->RelatedFlower() == &flower)
                return *pot;
        throw std::logic_error("the flower has no pot left");
    }

    /// Takes the clutter off the keys of a key game that waits for them, and taps one.
    static bool PickKey() {
        using namespace MiniGames::FindKeyGame;
        auto* game = World::Current().SceneRoot().FindInChildren<StoryFindKeyGameGameplay>();
        if (!game || game->Keys().empty() || !game->Things().Things().front()->Drag().IsEnabled())
            return false;
        for (const Ref<StoryFindKeyGameDragThing>& thing : game->Things().Things())
            thing->Object().SetPosition(Vec3(thing->Object().Position().x, game->Things().Border().max.y - 0.5f, 0));
        TapCollider(game->Keys().front()->Object());
        return true;
    }

    /// Drags a picture of a picture-order game that waits for one onto the slot where it belongs.
    bool PlacePicture() {
        using namespace MiniGames::StoriesGame;
        auto* game = World::Current().SceneRoot().FindInChildren<StoriesGameGameplay>();
        if (!game)
            return false;
        for (const auto& [slot, picture] : game->Pictures().Relations().CorrectPictures()) {
            if (!slot->IsActive() || !picture->Drag().IsEnabled())
                continue;
            const auto screen = [](Vec3 world) { return Vec3(Vec2(View::Current().WorldToScreen(world)), 0); };
            const Vec3 to = slot->Object().Position();
            picture->Drag().BeginDrag(screen(picture->Object().Position()));
            for (int step = 1; step <= 20; ++step, app.Step())
                picture->Drag().Drag(screen(glm::mix(picture->Object().Position(), to, 0.5f)));
            picture->Drag().EndDrag(screen(to));
            app.Step(30);
            return true;
        }
        return false;
    }

    /// Plays the chapter of that number alone, tapping what is armed in the order of `taps` (by object name, each name
    /// once) whenever there is a choice, planting each flower that glows in its own pot, and picking each key.
    void PlayChapter(int number, std::vector<std::string> taps) {
        std::vector<std::string> chapters;
        for (int each = 1; each <= number; ++each)
            chapters.push_back(Format("snow-queen-{0}", each));
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            "snow-queen", RunStoryArgs(chapters, number - 1, ""));
        WaitForSwitch();
        for (int frames = 0; World::Current().SceneName() == "snow-queen"; ++frames) {
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            app.Step();
            if (IsPlanting()) {
                app.Step(20);
                TapCollider(PotOf(*Game().ActiveFlower()).Object());
                continue;
            }
            if (PickKey()) {
                app.Step(20);
                continue;
            }
            if (PlacePicture())
                continue;
            std::vector<StoryClickableHighlightingObject*> armed;
            for (auto* object : World::Current().SceneRoot().FindAllInChildren<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    armed.push_back(object);
            if (armed.empty())
                continue;
            app.Step(20);
            StoryClickableHighlightingObject* chosen = armed.front();
            auto name = taps.begin();
            for (; name != taps.end(); ++name)
                if (auto found = std::ranges::find(armed, *name, [](auto* each) { return each->Object().Name(); });
                    found != armed.end()) {
                    chosen = *found;
                    break;
                }
            TapCollider(chosen->Object());
            app.Step();
            // A tap that the fading darkness took is tried again.
            if (name != taps.end() && !chosen->IsWaiting())
                taps.erase(name);
        }
    }

    TestApp app;
    std::vector<std::string> spoken;
};

const std::vector<std::string> kCrow = {"hero-greeting", "crow-late", "hero-troll",
                                        "crow-flower",   "hero-late", "crow-garden"};
const std::vector<std::string> kFlowersTalk = {"flower-thanks", "hero-troll-question", "flower-troll", "hero-where",
                                               "flower-rogue"};

TEST_F(SnowQueenTest, AShardFoundEarlyEndsTheChapterRightAfterTheFlowersHaveSpoken) {
    // The window first, then a flower twice before the crow: the remark comes at every tap.
    PlayChapter(1, {"Window", "Mirror", "Rose", "Rose", "Crow", "Tulip"});
    std::vector<std::string> expected = {"speaker-intro", "hero-intro", "hero-shard", "hero-flower-reaction",
                                         "hero-flower-reaction"};
    expected.insert(expected.end(), kCrow.begin(), kCrow.end());
    expected.insert(expected.end(), kFlowersTalk.begin(), kFlowersTalk.end());
    expected.push_back("speaker-outro");
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(SnowQueenTest, WithoutTheShardTheOwlSendsTheHeroToTheWindowAtTheEnd) {
    PlayChapter(1, {"Crow", "Bell", "Window", "Mirror"});
    std::vector<std::string> expected = {"speaker-intro", "hero-intro"};
    expected.insert(expected.end(), kCrow.begin(), kCrow.end());
    expected.insert(expected.end(), kFlowersTalk.begin(), kFlowersTalk.end());
    expected.insert(expected.end(), {"speaker-shard", "hero-shard", "speaker-outro"});
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(SnowQueenTest, ThePalaceRoomAnswersTheChestAndTheStrawAgainAndGivesTheTrinketsBeforeTheShard) {
    PlayChapter(2, {"Straw", "Chest", "Pigeons", "Chest", "Straw", "Hairpin", "Bracelet", "Mirror"});
    EXPECT_THAT(spoken, ElementsAreArray<std::string>(
                            {"speaker-intro", "hero-intro",         "hero-straw",     "hero-chest",  "pigeons-faster",
                             "hero-rescue",   "pigeons-troll",      "hero-release",   "pigeons-key", "hero-key",
                             "key-intro",     "speaker-game-outro", "pigeons-thanks", "hero-thanks", "speaker-shard",
                             "pigeons-straw", "hero-hairpin",       "hero-bracelet",  "hero-shard",  "speaker-outro"}));
}

TEST_F(SnowQueenTest, OnlyTheFlowersOwnPotTakesItAndThePlantedPotsStandInTheGardenAtTheEnd) {
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "story-flowers", RunStoryArgs({"templates/story/snow-queen/flower-host"}, 0, ""));
    WaitForSwitch();
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    MiniGames::StoryMiniGameBranch& branch =
        *World::Current().SceneRoot().FindInChildren<MiniGames::StoryMiniGameBranch>();
    // Found before the flowers move into their pots.
    std::map<std::string, StoryFlowerGameFlower*, std::less<>> flowers;
    std::map<std::string, StoryFlowerGamePot*, std::less<>> pots;
    for (const char* colour : {"Red", "Gold", "Blue"}) {
        flowers[colour] = &Find(Format("Board/Flowers/{0}", colour)).Get<StoryFlowerGameFlower>();
        pots[colour] = &Find(Format("Board/Pots/{0}", colour)).Get<StoryFlowerGamePot>();
    }
    const auto flower = [&](std::string_view name) -> StoryFlowerGameFlower& { return *flowers.find(name)->second; };
    const auto pot = [&](std::string_view name) -> StoryFlowerGamePot& { return *pots.find(name)->second; };
    const auto tap = [&](const Component& what) {
        TapCollider(what.Object());
        app.Step(3);
    };
    // The first pot's flower is the one to plant at the start.
    EXPECT_EQ(Game().ActiveFlower(), &flower("Red"));

    // A pot of another colour shakes, and comes to rest upright; nothing is scored and the flower stays chosen.
    tap(pot("Gold"));
    float turned = 0;
    for (int frame = 0; frame < 40; ++frame, app.Step())
        turned = std::max(turned, std::abs(pot("Gold").Object().LocalEuler().z));
    EXPECT_GT(turned, 0.5f);
    EXPECT_EQ(pot("Gold").Object().LocalEuler().z, 0);
    EXPECT_EQ(branch.Score(), 0);
    EXPECT_EQ(Game().ActiveFlower(), &flower("Red"));

    // Another flower takes over, and the first is still and its own size again; the chosen one again scores nothing.
    tap(flower("Blue"));
    EXPECT_EQ(Game().ActiveFlower(), &flower("Blue"));
    EXPECT_EQ(flower("Red").Object().LocalScale(), Vec3(0.75f));
    tap(flower("Blue"));
    EXPECT_EQ(Game().ActiveFlower(), &flower("Blue"));
    EXPECT_EQ(branch.Score(), 0);

    // Its own pot scores at once, while the pot is still on its way to the bar; the next round offers the rest.
    tap(pot("Blue"));
    EXPECT_EQ(branch.Score(), 1);
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    EXPECT_EQ(Game().ActiveFlower(), &flower("Red"));
    EXPECT_EQ(Game().Pots().size(), 2u);
    EXPECT_NE(flower("Blue").Object().Parent(), &pot("Blue").Object()) << "the flower to be still on its way";

    tap(pot("Red"));
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    EXPECT_EQ(Game().ActiveFlower(), &flower("Gold"));
    tap(pot("Gold"));
    EXPECT_EQ(branch.Score(), 3);

    // The finish cuts off whatever the pots are doing: every pot stands at its place, whole, with its flower.
    ASSERT_TRUE(app.RunUntil([&] { return branch.IsEnded(); }, 10));
    app.Run(0.2f);
    for (const char* colour : {"Red", "Gold", "Blue"}) {
        const SceneObject& each = pot(colour).Object();
        EXPECT_EQ(each.Position(), Find(Format("Board/Finals/{0}", colour)).Position()) << colour;
        EXPECT_EQ(each.LocalScale(), Vec3(1)) << colour;
        EXPECT_EQ(flower(colour).Object().Parent(), &each) << colour;
    }
    // And the flowers of the bed have bloomed.
    for (const char* name : {"Rose", "Tulip", "Bell"})
        EXPECT_EQ(Find(Format("Middle/Flowers/{0}", name)).Get<Animator>().GetCurrentStateName(), "Bloomed") << name;
}

TEST_F(SnowQueenTest, AFlowerCarriedOntoAPotCountsAsThatPotsTapAndOneNotTakenGoesBack) {
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "story-flowers", RunStoryArgs({"templates/story/snow-queen/flower-host"}, 0, ""));
    WaitForSwitch();
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    MiniGames::StoryMiniGameBranch& branch =
        *World::Current().SceneRoot().FindInChildren<MiniGames::StoryMiniGameBranch>();
    // Found before the flowers move into their pots.
    std::map<std::string, StoryFlowerGameFlower*, std::less<>> flowers;
    std::map<std::string, StoryFlowerGamePot*, std::less<>> pots;
    for (const char* colour : {"Red", "Gold", "Blue"}) {
        flowers[colour] = &Find(Format("Board/Flowers/{0}", colour)).Get<StoryFlowerGameFlower>();
        pots[colour] = &Find(Format("Board/Pots/{0}", colour)).Get<StoryFlowerGamePot>();
    }
    const auto flower = [&](std::string_view name) -> StoryFlowerGameFlower& { return *flowers.find(name)->second; };
    const auto pot = [&](std::string_view name) -> StoryFlowerGamePot& { return *pots.find(name)->second; };
    const auto carry = [&](const Component& what, Vec3 to) {
        const Vec2 from = View::Current().WorldToScreen(what.Object().Get<Collider>().WorldBounds().Center());
        const Vec2 end = View::Current().WorldToScreen(to);
        Input::Current().PointerDown(0, from);
        app.Step();
        for (int i = 1; i <= 10; ++i) {
            Input::Current().PointerMove(0, glm::mix(from, end, float(i) / 10));
            app.Step();
        }
        Input::Current().PointerUp(0, end);
        app.Step(3);
    };

    // Carried onto a pot of another colour: the pot shakes, nothing is scored, and the flower is chosen and goes back.
    const Vec3 home = flower("Gold").Object().Position();
    carry(flower("Gold"), pot("Red").Object().Position());
    EXPECT_EQ(branch.Score(), 0);
    EXPECT_EQ(Game().ActiveFlower(), &flower("Gold"));
    app.Run(0.6f);
    EXPECT_NEAR(glm::distance(flower("Gold").Object().Position(), home), 0, 0.01f);

    // Let go on nothing, it is chosen as a tap would choose it, and goes back too.
    carry(flower("Blue"), Vec3(0, 3, 0));
    EXPECT_EQ(Game().ActiveFlower(), &flower("Blue"));
    EXPECT_EQ(branch.Score(), 0);

    // Carried onto its own pot, a flower that was not the chosen one is planted at once.
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    carry(flower("Red"), pot("Red").Object().Position());
    EXPECT_EQ(branch.Score(), 1);
    ASSERT_TRUE(app.RunUntil([&] { return flower("Red").Object().Parent() == &pot("Red").Object(); }));
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    carry(flower("Blue"), pot("Blue").Object().Position());
    ASSERT_TRUE(app.RunUntil(IsPlanting));
    carry(flower("Gold"), pot("Gold").Object().Position());
    EXPECT_EQ(branch.Score(), 3);
    ASSERT_TRUE(app.RunUntil([&] { return branch.IsEnded(); }, 10));
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(SnowQueenTest, AThingLetGoOnOrOutsideTheBorderGoesBackToWhereItsDragBeganAndAKeyScoresOnce) {
    using namespace MiniGames::FindKeyGame;
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "story-find-key", RunStoryArgs({"templates/story/snow-queen/key-host"}, 0, ""));
    WaitForSwitch();
    const auto found = [] { return World::Current().SceneRoot().FindInChildren<StoryFindKeyGameGameplay>(); };
    ASSERT_TRUE(app.RunUntil([&] { return found() && found()->Things().Things().front()->Drag().IsEnabled(); }));
    auto& game = *found();
    StoryFindKeyGameDragThing& thing = Find("Things/Teddy").Get<StoryFindKeyGameDragThing>();
    const Rect border = game.Things().Border();
    const auto drag = [&](Vec2 to) {
        const auto screen = [](Vec2 world) { return Vec3(Vec2(View::Current().WorldToScreen(Vec3(world, 0))), 0); };
        const Vec2 from(thing.Object().Position());
        thing.Drag().BeginDrag(screen(from));
        thing.Drag().Drag(screen(to));
        app.Step(30);
        thing.Drag().EndDrag(screen(to));
        app.Step(60);
        return Vec2(thing.Object().Position());
    };
    // Inside it stays; outside, it goes back to where that drag began, not to where it first lay.
    const Vec2 inside = border.Center() + Vec2(1, 1);
    EXPECT_THAT(drag(inside), IsAt(inside.x, inside.y));
    EXPECT_THAT(drag({border.max.x + 1, border.Center().y}), IsAt(inside.x, inside.y));
    EXPECT_THAT(drag({border.Center().x, border.min.y - 1}), IsAt(inside.x, inside.y));

    // A key tapped twice counts once.
    auto& branch = *World::Current().SceneRoot().FindInChildren<MiniGames::StoryMiniGameBranch>();
    StoryFindKeyGameKey& key = *game.Keys().front();
    for (const Ref<StoryFindKeyGameDragThing>& each : game.Things().Things())
        each->Object().SetPosition(Vec3(each->Object().Position().x, border.max.y - 0.5f, 0));
    TapCollider(key.Object());
    app.Step(2);
    TapCollider(key.Object());
    app.Step(2);
    EXPECT_EQ(branch.Score(), 1);
    EXPECT_EQ(game.Keys().size(), 2u);
}

TEST_F(SnowQueenTest, AnIceLetterFitsOnlyItsOwnPlaceAndStaysWhereItFellOnNothing) {
    using namespace MiniGames::IceGame;
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "story-ice-letters", RunStoryArgs({"templates/story/snow-queen/ice-host"}, 0, ""));
    WaitForSwitch();
    StoryIceGameDragLetter* letter = nullptr;
    ASSERT_TRUE(app.RunUntil([&] {
        SceneObject* found = World::Current().SceneRoot().FindDescendant("Loose");
        letter = found ? &found->FindChild("L")->Get<StoryIceGameDragLetter>() : nullptr;
        return letter && letter->Drag().IsEnabled();
    }));
    auto& branch = *World::Current().SceneRoot().FindInChildren<MiniGames::StoryMiniGameBranch>();
    const Vec3 home = letter->Object().Position();
    const auto drop = [&](Vec3 to) {
        const auto screen = [](Vec3 world) { return Vec3(Vec2(View::Current().WorldToScreen(world)), 0); };
        letter->Drag().BeginDrag(screen(letter->Object().Position()));
        for (int step = 1; step <= 20; ++step, app.Step())
            letter->Drag().Drag(screen(glm::mix(letter->Object().Position(), to, 0.5f)));
        letter->Drag().EndDrag(screen(to));
        app.Step(60);
    };
    // The word without a place for Л sends it home; on nothing it stays where it fell; СНЕГ has no Л, ЛЁД takes it.
    drop(Find("Words/Snow").Position());
    EXPECT_THAT(Vec2(letter->Object().Position()), IsAt(home.x, home.y));
    const Vec3 aside = home + Vec3(0.8f, -0.5f, 0);
    drop(aside);
    EXPECT_THAT(Vec2(letter->Object().Position()), IsAt(aside.x, aside.y));
    EXPECT_EQ(branch.Score(), 0);
    drop(Find("Words/Ice/L").Position());
    EXPECT_EQ(branch.Score(), 1);
    EXPECT_TRUE(letter->IsPlaced());
    EXPECT_EQ(letter->Object().Parent(), &Find("Words/Ice/L"));
    EXPECT_FALSE(letter->Drag().IsEnabled());
}

TEST_F(SnowQueenTest, AWordOfIceWithTwoPlacesOfOneIdIsRefused) {
    const auto word = [](const char* second) {
        return Format(R"(
            children:
              Word:
                StoryIceGameLetterPlace: {{_slots: [Word/A, Word/B]}}
                children:
                  A: {{StoryIceGameLetterSlot: {{_slotId: л}}}}
                  B: {{StoryIceGameLetterSlot: {{_slotId: {0}}}}}
        )",
                      second);
    };
    EXPECT_NO_THROW(app.Load(word("д")));
    EXPECT_THROW(app.Load(word("л")), ContentError);
}

TEST_F(SnowQueenTest, PicturesSwapOnTheirSlotsAndEachScoresOnceItComesHome) {
    using namespace MiniGames::StoriesGame;
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "story-picture-order", RunStoryArgs({"templates/story/snow-queen/stories-host"}, 0, ""));
    WaitForSwitch();
    const auto picture = [](std::string_view name) -> StoriesGamePicture& {
        return Find(Format("Pictures/{0}", name)).Get<StoriesGamePicture>();
    };
    ASSERT_TRUE(app.RunUntil([&] {
        SceneObject* found = World::Current().SceneRoot().FindDescendant("Pictures");
        return found && found->FindChild("Road")->Get<StoriesGamePicture>().Drag().IsEnabled();
    }));
    auto& branch = *World::Current().SceneRoot().FindInChildren<MiniGames::StoryMiniGameBranch>();
    const auto& relations = World::Current().SceneRoot().FindInChildren<StoriesGameGameplay>()->Pictures().Relations();
    const auto slot = [](std::string_view name) -> StoriesGameSlot& {
        return Find(Format("Slots/{0}", name)).Get<StoriesGameSlot>();
    };
    const auto drop = [&](std::string_view name, Vec3 to) {
        StoriesGamePicture& dragged = picture(name);
        const auto screen = [](Vec3 world) { return Vec3(Vec2(View::Current().WorldToScreen(world)), 0); };
        dragged.Drag().BeginDrag(screen(dragged.Object().Position()));
        for (int step = 1; step <= 20; ++step, app.Step())
            dragged.Drag().Drag(screen(glm::mix(dragged.Object().Position(), to, 0.5f)));
        dragged.Drag().EndDrag(screen(to));
        app.Step(60);
    };
    const auto isIn = [&](std::string_view name, std::string_view slotName) {
        const Vec3 at = slot(slotName).Object().Position();
        return relations.GetSlot(picture(name)) == &slot(slotName) &&
               glm::distance(Vec2(picture(name).Object().Position()), Vec2(at)) < 0.05f;
    };
    // At the start: the road, the roses, the hall and the sleigh, where the roses, the sleigh, the road and the hall
    // belong.
    ASSERT_TRUE(isIn("Road", "S1") && isIn("Roses", "S2") && isIn("Hall", "S3") && isIn("Sleigh", "S4"));

    // The roses go home, the road takes their place; the first slot locks with its picture.
    drop("Roses", slot("S1").Object().Position());
    EXPECT_EQ(branch.Score(), 1);
    EXPECT_TRUE(isIn("Roses", "S1") && isIn("Road", "S2"));
    EXPECT_TRUE(picture("Roses").IsInRightPlace());
    EXPECT_FALSE(picture("Roses").Drag().IsEnabled());
    EXPECT_FALSE(slot("S1").IsActive());

    // A locked slot, empty space and the picture's own slot all send it back, and none of them scores.
    drop("Road", slot("S1").Object().Position());
    EXPECT_TRUE(isIn("Road", "S2") && isIn("Roses", "S1"));
    drop("Road", Vec3(0, -3.8f, 0));
    EXPECT_TRUE(isIn("Road", "S2"));
    drop("Road", slot("S2").Object().Position());
    EXPECT_TRUE(isIn("Road", "S2"));
    EXPECT_EQ(branch.Score(), 1);

    // A swap that brings only the displaced picture home scores one; then one that brings both home scores two and ends
    // the game.
    drop("Road", slot("S4").Object().Position());
    EXPECT_EQ(branch.Score(), 2);
    EXPECT_TRUE(isIn("Sleigh", "S2") && isIn("Road", "S4"));
    EXPECT_TRUE(picture("Sleigh").IsInRightPlace());
    EXPECT_FALSE(picture("Road").IsInRightPlace());
    EXPECT_TRUE(picture("Road").Drag().IsEnabled());
    drop("Hall", slot("S4").Object().Position());
    EXPECT_EQ(branch.Score(), 4);
    EXPECT_TRUE(isIn("Hall", "S4") && isIn("Road", "S3"));
    for (const char* name : {"Roses", "Sleigh", "Road", "Hall"})
        EXPECT_TRUE(picture(name).IsInRightPlace()) << name;
    // A second later nothing can be dragged any more.
    app.Run(1.2f);
    for (const char* name : {"Roses", "Sleigh", "Road", "Hall"})
        EXPECT_FALSE(picture(name).Drag().IsEnabled()) << name;
    ASSERT_TRUE(app.RunUntil([&] { return branch.IsEnded(); }, 10));
}

TEST_F(SnowQueenTest, ATableOfPicturesWithOneStartingAtHomeIsRefused) {
    // Such a picture would be counted before the first drop, and the scores would never add up to the total.
    const auto table = [](const char* first, const char* second) {
        return Format(R"(
            MiniGameEventBusInstaller: {{}}
            children:
              A: {{StoriesGameSlot: {{}}}}
              B: {{StoriesGameSlot: {{}}}}
              P: {{use: templates/story/snow-queen/stories-picture}}
              Q: {{use: templates/story/snow-queen/stories-picture}}
              Relations: {{StoriesGamePictureSlotRelations: {{_startPairs: [[A, {0}, P], [B, {1}, Q]]}}}}
        )",
                      first, second);
    };
    EXPECT_NO_THROW(app.Load(table("Q", "P")));
    EXPECT_THROW(app.Load(table("P", "Q")), ContentError);
}

/// The troll's cellar, heard line by line, with the troll's look as each line begins.
class SnowQueenCellarTest : public SnowQueenTest {
protected:
    SnowQueenCellarTest() {
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            if (sound.address.find("music/") != std::string::npos)
                music.push_back(std::filesystem::path(sound.address).stem());
            if (sound.address.find("applause") != std::string::npos)
                ++confetti;
            if (sound.group != AudioGroup::Voice || sound.address.find("-hint") != std::string::npos)
                return;
            const SceneObject* troll = World::Current().SceneRoot().FindDescendant("Troll");
            const SceneObject* face = troll ? troll->FindChild("Hider/Body/Figure/Face") : nullptr;
            moods.push_back(face && face->IsActiveInHierarchy() ? face->Get<StateIndexAnimator>().GetStateIndex() : -1);
            if (std::filesystem::path(sound.address).stem() == "troll-loose") {
                pagesTappable = 0;
                for (const char* page : {"Page1", "Page2", "Page3", "Page4"})
                    pagesTappable += troll->Parent()->FindChild(Format("Ropes/{0}", page))->Get<Collider>().IsEnabled();
            }
            if (std::filesystem::path(sound.address).stem() == "hero-win") {
                const SceneObject& chapter = *troll->Parent()->Parent();
                cellarShown = chapter.FindChild("Ground/Cellar")->Get<RenderersGroup>().IsEnabled();
                forestShown = chapter.FindChild("Ground/Forest")->Get<RenderersGroup>().IsEnabled();
            }
        });
    }

    std::vector<int> moods;
    std::vector<std::string> music;
    int confetti = 0, pagesTappable = -1;
    bool cellarShown = true, forestShown = false;
};

const std::vector<std::string> kTrollTalk = {"hero-troll-question", "troll-encyclopedia", "hero-troll-why",
                                             "troll-motivation",    "hero-troll-king",    "troll-king",
                                             "hero-troll-anyway",   "troll-end-dialogue"};
const std::vector<std::string> kCellarEnd = {"hero-mg-intro", "speaker-mg-intro", "troll-loose",
                                             "troll-shout",   "hero-win",         "speaker-win"};

TEST_F(SnowQueenCellarTest, EachPageBeforeTheTrollGivesTheRemarkOnceAndTheTrollSpeaksInTheMoodOfEachLine) {
    // Two pages before the troll: the remark for each, since the fork lets go only of the page tapped.
    PlayChapter(4, {"Page1", "Page3", "Troll", "Page2"});
    std::vector<std::string> expected = {"hero-intro", "troll-intro", "speaker-intro", "hero-page", "hero-page"};
    expected.insert(expected.end(), kTrollTalk.begin(), kTrollTalk.end());
    expected.insert(expected.end(), kCellarEnd.begin(), kCellarEnd.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
    // The troll's look as each line begins: sly, frightened for his reason, sad through the hero's words about the
    // king, sly again, then cross and shouting; he is gone for the winning lines.
    constexpr int evil = 0, fright = 1, sad = 2, angry = 3, shout = 4;
    EXPECT_THAT(moods, ElementsAreArray<int>({evil, evil, evil, evil, evil, evil, evil, evil, fright, sad, evil, evil,
                                              evil, evil, evil, angry, shout, -1, -1}));
    // The cellar has become the forest before the hero cheers, with the final music; the confetti runs twice.
    EXPECT_FALSE(cellarShown);
    EXPECT_TRUE(forestShown);
    ASSERT_GE(music.size(), 2u);
    EXPECT_THAT(std::vector(music.end() - 2, music.end()), ElementsAreArray<std::string>({"night", "playful"}));
    EXPECT_EQ(confetti, 2);
}

TEST_F(SnowQueenCellarTest, AskedFirstTheTrollLeadsStraightToThePagesAndTheGame) {
    PlayChapter(4, {"Troll", "Page4"});
    std::vector<std::string> expected = {"hero-intro", "troll-intro", "speaker-intro"};
    expected.insert(expected.end(), kTrollTalk.begin(), kTrollTalk.end());
    expected.insert(expected.end(), kCellarEnd.begin(), kCellarEnd.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
    // After the one page chosen no page takes a tap, not even the three whose branch never ended.
    EXPECT_EQ(pagesTappable, 0);
}

} // namespace
} // namespace Ruridid::Story
