/*
 * Runs the scenes build-letter-legacy and build-letter-fixture in the test app and checks how cake
 * parts are chosen, strokes placed and bites counted. The letter tests go in a fixed order: Choose
 * answers both questions, Letter waits until the menu has a letter to give, and DropAt then ends
 * drags straight on its strokes without pointer input. The success and mistake counters move only
 * after Count has subscribed them, so a test decides where counting begins.
 */
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDrop.h"
#include "minigames/MinigameFixture.h"
#include "minigames/building/buildletter/BuildLetterScenario.h"
#include "minigames/building/buildletter/legacy/BuildLetterFixtureScenario.h"
#include "minigames/building/buildletter/legacy/LetterLegacy.h"
#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "support/Await.h"

namespace Ruridid::Minigames::BuildLetter {

namespace {

using testing::HasSubstr;

class BuildLetterLegacyTest : public MinigameFixture {
protected:
    // Counting begins with this call, so whatever was published before it stays out of the totals.
    void Count() {
        Bus().Subscribe<SuccessArgs>(Bind(this, [this] { ++successes; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++mistakes; }));
    }

    /// Waits for the doughs and taps one, twice, then does the same with the stuffings.
    void Choose(int dough, int stuffing) {
        auto& menu = The<PartMenu>();
        // The null pointer is never read; its type alone tells the lambda which view to look for.
        // A slot with no view yet, or with one of the other question's kind, keeps the answer
        // false, so the wait ends only when the whole row has changed.
        const auto showing = [&]<class TView>(TView*) {
            return std::ranges::all_of(menu.CakeParts(), [](auto& slot) {
                return slot->View() && slot->View()->Object().template Find<TView>();
            });
        };
        ASSERT_TRUE(app.RunUntil([&] { return showing(static_cast<LetterBuilder*>(nullptr)); }));
        menu.CakeParts()[size_t(dough)]->Select();
        menu.CakeParts()[size_t(dough)]->Select();
        ASSERT_TRUE(app.RunUntil([&] { return showing(static_cast<CakeStuffing*>(nullptr)); }));
        menu.CakeParts()[size_t(stuffing)]->Select();
    }

    LetterLegacy& Letter() {
        EXPECT_TRUE(app.RunUntil([&] { return The<LetterMenu>().GetLetter() != nullptr; }, 60));
        return *Ref(The<LetterMenu>().GetLetter());
    }

    /// Ends a drag of the stroke at a point, as the finger would.
    static void DropAt(const LetterPart& part, Vec3 point) {
        DragDrop& stroke = *part.dragDrop;
        // The position goes in before the two events are raised, so their listeners find the
        // stroke already at the point.
        stroke.SetPosition(point);
        stroke.drag({&stroke, {}});
        stroke.endDrag({&stroke, {}});
    }

    int successes = 0, mistakes = 0;
};

TEST_F(BuildLetterLegacyTest, AStrokeIsTakenOnlyNearItsOutlineAndOnlyWhenItIsOfTheAwaitedKind) {
    EnterScene("build-letter-legacy", Lesson({"ш"}));
    Choose(0, 0);
    LetterLegacy& letter = Letter();
    Count();
    const auto& parts = letter.Parts();
    ASSERT_EQ(parts.size(), 4u);
    // The first outline is the one awaited at the start, and the next drops are measured from it.
    // The limit is 0.5: a drop 0.51 away is refused, one 0.5 away is taken.
    const Vec3 outline = parts[0].dottedPart->Position();

    // The three uprights of Ш are of one kind: a far drop of one is one mistake, not three.
    DropAt(parts[1], outline + Vec3(0.51f, 0, 0));
    EXPECT_EQ(mistakes, 1);
    // Distance cannot be the reason here, as the base lands exactly on the outline.
    DropAt(parts[3], outline);
    EXPECT_EQ(mistakes, 2) << "the base is another kind of stroke";
    EXPECT_EQ(letter.PartIndex(), 0);

    // Outlines are filled in order whichever stroke is used: parts[2] goes to the outline of
    // parts[0], and the index moves from 0 to 1.
    DropAt(parts[2], outline + Vec3(0, 0.5f, 0));
    EXPECT_EQ(successes, 1) << "an upright of the same kind fits, at exactly the distance allowed";
    EXPECT_EQ(letter.PartIndex(), 1);
    EXPECT_FALSE(parts[0].dottedPart->IsActive());
    EXPECT_TRUE(parts[1].dottedPart->IsActive());

    // The stroke already in place is not taken again, nor counted against the child.
    DropAt(parts[2], parts[1].dottedPart->Position());
    EXPECT_EQ(letter.PartIndex(), 1);
    EXPECT_EQ(mistakes, 2);
}

TEST_F(BuildLetterLegacyTest, ALetterFinishedBeforeTheWaitStillEndsItAndLaterDropsAreIgnored) {
    EnterScene("build-letter-legacy", Lesson({"т"}));
    Choose(1, 2);
    LetterLegacy& letter = Letter();
    LetterMenu& menu = The<LetterMenu>();
    Count();
    for (const LetterPart& part : letter.Parts())
        DropAt(part, part.dottedPart->Position());
    EXPECT_TRUE(letter.IsBuilt());
    DropAt(letter.Parts().front(), Vec3(9, 9, 0));
    EXPECT_EQ(mistakes, 0);
    EXPECT_EQ(successes, 2);
    // WaitCompleting is first called here, with the letter already done, so the promise has to
    // come back completed: there is no stroke left to complete it.
    EXPECT_TRUE(menu.WaitCompleting().IsCompleted());
}

TEST_F(BuildLetterLegacyTest, EachQuestionTakesOneChoiceAndAFailedChoiceReachesTheGame) {
    EnterScene("build-letter-legacy", Lesson({"о"}));
    auto& menu = The<PartMenu>();
    ASSERT_TRUE(app.RunUntil([&] { return menu.CakeParts().back()->View(); }));
    const LetterFoundation& chosen = *menu.Foundations()[2];
    // No frame runs between the two choices, so dough 2 has to hold against dough 0 at once, not
    // only after the menu has moved on.
    menu.CakeParts()[2]->Select();
    menu.CakeParts()[0]->Select();
    ASSERT_TRUE(app.RunUntil([&] { return menu.DoughIndex() >= 0; }));
    app.Run(1);
    EXPECT_EQ(menu.DoughIndex(), 2);
    EXPECT_EQ(menu.CakePlace().FindInChildren<LetterBuilder>()->Object().Name(), chosen.Dough()->Name());
    EXPECT_EQ(menu.CakePlace().FindAllInChildren<LetterBuilder>().size(), 1u) << "the second tap chose nothing";

    // A stuffing that cannot be made fails the game, rather than leaving it waiting for ever.
    menu.Foundations()[2]->Stuffings().assign(3, Ref(&app.Object("Stand")));
    EXPECT_TRUE(app.RunUntil(
        [&] { return !app.log.empty() && app.log.back().find("has no template") != std::string::npos; }, 20));
    app.TakeErrors();
}

TEST_F(BuildLetterLegacyTest, TypesMatchToWithinTheEnginesToleranceAndByTheirLine) {
    const PartType up{{0, 0, 90}, LineTypes::LongLine};
    EXPECT_TRUE(up.Equals({{0, 0, 90.000001f}, LineTypes::LongLine}));
    // A difference of 0.01 is already enough to make another type, and so is another line with the
    // same numbers.
    EXPECT_FALSE(up.Equals({{0, 0, 90.01f}, LineTypes::LongLine}));
    EXPECT_FALSE(up.Equals({{0, 0, 90}, LineTypes::ShortLine}));
}

TEST_F(BuildLetterLegacyTest, ABiteCountsOnceAndTheLastOneEndsTheEating) {
    EnterScene("build-letter-legacy", Lesson({"о"}));
    auto& group = The<BiteGroup>();
    group.Object().SetActive(true);
    const Promise<> eating = group.Eat();
    const auto& bites = group.Bites();
    ASSERT_FALSE(bites.empty());
    // The last bite is left out, and the others are tapped twice. With three bites that makes four
    // taps on two of them, so counting taps instead of bites would end the eating too early.
    for (size_t i = 0; i + 1 < bites.size(); ++i) {
        Tap(bites[i]->Object());
        Tap(bites[i]->Object());
    }
    app.Step();
    EXPECT_FALSE(eating.IsCompleted());
    EXPECT_TRUE(bites.front()->Mask().IsEnabled());
    Tap(bites.back()->Object());
    EXPECT_TRUE(app.RunUntil([&] { return eating.IsCompleted(); }));
}

TEST_F(BuildLetterLegacyTest, TheFixtureShowsTheLessonsLetterAndEndsWithABiteOfTheCake) {
    EnterScene("build-letter-fixture", Lesson({"б"}));
    EXPECT_EQ(app.Object("Card/Letter").Get<Text>().text, "б");
    EXPECT_THROW(The<BuildLetterContent>().GetLetter(
                     {"game", "Game", "Letters", {"б"}, ContentIndex("game"), MinigameMode::Minigame, {}}),
                 InvalidOperationError);

    SceneObject& sweet = app.Object("Sweets/Sweet");
    const Vec3 home = app.Object("SweetHome").Position();
    const Vec2 from = OnScreen(sweet);
    Input::Current().PointerDown(0, from);
    Input::Current().PointerMove(0, from + Vec2(30, 0));
    Input::Current().PointerMove(0, from + Vec2(200, 120));
    app.Run(0.5f);
    EXPECT_FALSE(sweet.Get<TargetJoint>().IsEnabled()) << "the finger holds it, not the spring";
    Input::Current().PointerUp(0, from + Vec2(200, 120));
    // No frame runs after the release, so the spring has to be on as soon as the pointer goes up;
    // only the way home takes time.
    EXPECT_TRUE(sweet.Get<TargetJoint>().IsEnabled());
    EXPECT_TRUE(app.RunUntil([&] { return glm::distance(sweet.Position(), home) < 0.1f; }, 5)) << "it springs home";

    auto& stuffing = The<BuildLetterFixtureScenario>().Stuffing();
    EXPECT_EQ(stuffing.renderer->image, stuffing.sprites[1]);
    EXPECT_TRUE(app.RunUntil([&] { return stuffing.renderer->color.a == 1; }, 2));

    // Completing settles the sweet: with its collider off it cannot be picked up by touch, and a
    // static body is not moved by the spring.
    sweet.Get<Draggable>().Complete(home + Vec3(1, 0, 0));
    EXPECT_FALSE(sweet.Get<Collider>().IsEnabled());
    EXPECT_EQ(sweet.Get<Body>().type, BodyType::Static);

    // The wait is set up before the tap, so an end published during the tap itself is not missed.
    const Promise<CompleteMinigameArgs> end = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));
    Tap(app.Object("Cake/Bite"));
    const auto result = Await(app, end);
    EXPECT_EQ(result.completeResult.GetQuality(), MinigameCompleteQuality::High);
}

} // namespace

} // namespace Ruridid::Minigames::BuildLetter
