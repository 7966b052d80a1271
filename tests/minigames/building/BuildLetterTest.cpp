/*
 * Plays the build-letter scene from the choice of a base and a cream, through the filling of the
 * letter's slots, to the last bite, and checks the template and sprite databases behind it.
 * ChooseItem, FillSlot and the bites have to come in that order, and each step first waits until
 * its click handler or collider is enabled, because a touch before that would be lost. Record
 * writes the events into one list, so a test can compare their order as well as their number. The
 * failure tests provide small scenes that reuse the normal one and override a single part of it.
 */
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Button.h"
#include "kit/dragdrop/DragDrop.h"
#include "minigames/MinigameFixture.h"
#include "minigames/building/buildletter/BitePhase.h"
#include "minigames/building/buildletter/CakePhase.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/building/buildletter/spritechange/LetterSprites.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "support/Await.h"

namespace Ruridid::Minigames::BuildLetter {

namespace {

using namespace SpriteChangeSystem;
using testing::HasSubstr;

class BuildLetterTest : public MinigameFixture {
protected:
    /// Records the game's round and answer events, in order.
    void Record() {
        // Events published before this call are not in the list, so a test that enters the scene
        // first sees neither the start nor round 0.
        Bus().Subscribe<StartMinigameArgs>(Bind(this, [this](const StartMinigameArgs& e) {
            events.push_back(Format("start {0} {1}", e.roundsCount, e.questionsCount));
        }));
        Bus().Subscribe<StartRoundArgs>(
            Bind(this, [this](const StartRoundArgs& e) { events.push_back(Format("round {0}", e.roundIndex)); }));
        Bus().Subscribe<CompleteRoundArgs>(
            Bind(this, [this](const CompleteRoundArgs& e) { events.push_back(Format("done {0}", e.roundIndex)); }));
        Bus().Subscribe<SuccessArgs>(Bind(this, [this] { events.push_back("success"); }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { events.push_back("mistake"); }));
    }

    void Drag(const SceneObject& item, Vec2 to) {
        const Vec2 from = OnScreen(item);
        Input::Current().PointerDown(0, from);
        Input::Current().PointerMove(0, from + Vec2(0, 20));
        Input::Current().PointerMove(0, to);
        // The piece is held over the target for a while before the release, which gives the app
        // frames to bring it there.
        app.Run(0.3f);
        Input::Current().PointerUp(0, to);
        app.Run(0.2f);
    }

    void ChooseItem(int index) {
        auto& panel = The<CakePartsPanel>();
        ASSERT_TRUE(app.RunUntil([&] {
            // The panel can be empty between the two questions, so that is checked before back()
            // is used. The last item stands for the row: once it takes clicks, the chosen one is
            // tapped.
            return !panel.Items().empty() && panel.Items().back()->Object().Get<BuildLetterClickHandler>().IsEnabled();
        }));
        Tap(panel.Items()[size_t(index)]->Object());
    }

    /// Fills the current slot, with a piece that does not fit first when there is one.
    void FillSlot(LetterPartSlot& slot) {
        auto& phase = The<LetterPhaseController>();
        // The slot's collider tells that its turn has come; a piece dropped earlier would find
        // nothing to land on.
        ASSERT_TRUE(app.RunUntil([&] { return slot.GetCollider().IsEnabled(); }));
        const auto& parts = phase.GetParts()->ActiveParts();
        // Pieces are told apart by id, not by place in the list, since look-alike strokes share
        // one. For the first slot of ш only the base counts as wrong. When the pieces left all
        // fit, this finds none and the refusal is skipped.
        const auto wrong = std::ranges::find_if(parts, [&](const auto& part) { return part->Id() != slot.Id(); });
        if (wrong != parts.end()) {
            Drag((*wrong)->Object(), OnScreen(slot.Object()));
            EXPECT_FALSE(slot.WaitFill().IsCompleted()) << "a piece of another stroke is refused";
            app.Run(1);
        }
        // The search runs afresh after the refused drag instead of relying on anything found
        // before it.
        const auto right = std::ranges::find_if(parts, [&](const auto& part) { return part->Id() == slot.Id(); });
        ASSERT_NE(right, parts.end());
        Drag((*right)->Object(), OnScreen(slot.Object()));
        EXPECT_TRUE(slot.WaitFill().IsCompleted());
    }

    void PlayToTheEnd() {
        ChooseItem(1);
        ChooseItem(2);
        auto& phase = The<LetterPhaseController>();
        for (const auto& slot : phase.GetSlots()->Slots())
            FillSlot(*slot);
        for (const auto& bite : The<BitePhaseController>().Bites()) {
            ASSERT_TRUE(app.RunUntil([&] { return bite->ClickHandler().IsEnabled(); }));
            Tap(bite->Object());
            // The second tap falls on a bite that has just been taken, and must not upset the
            // count of those left.
            Tap(bite->Object());
        }
    }

    std::vector<std::string> events;
};

TEST_F(BuildLetterTest, AGameBuildsTheLessonsFirstLetterAndEndsWithItsThreeSuccesses) {
    EnterScene("build-letter", Lesson({"ж", "б"}));
    Record();
    const auto& letter = *World::Current().SceneRoot().FindDescendant("_zh-pieces");
    EXPECT_EQ(letter.Get<LetterPartsPack>().PartsCount(), 5);
    PlayToTheEnd();
    // Listening for the end starts only after the last tap, so the game must not finish within the
    // tap itself.
    const auto result = Await(app, Bus().WaitEvent<CompleteMinigameArgs>(app.Object(".")));
    // The list below has to match exactly. Two choices, five slots and the bites still give just
    // one success for each of the three rounds, and a piece refused in FillSlot may not add a
    // mistake.
    EXPECT_EQ(result.completeResult.GetQuality(), MinigameCompleteQuality::High);
    // The first round began as the scene came in, before the test could listen.
    EXPECT_THAT(events, testing::ElementsAre("success", "done 0", "round 1", "success", "done 1", "round 2", "success",
                                             "done 2"));
    for (const auto& bite : The<BitePhaseController>().Bites())
        EXPECT_TRUE(bite->Mask().IsEnabled()) << "every bite cuts the cake";
}

TEST_F(BuildLetterTest, TheShortTaskAskedForAsTheGameComesInIsSaidToItsEndBeforeTheTask) {
    EnterScene("build-letter", Lesson({"ж"}));
    VoiceLog voices;
    voices.childActing = true;
    app.Get<Button>("RepeatButton").click();
    voices.childActing = false;
    ASSERT_TRUE(app.RunUntil([&] { return Said("task"); }));
    // The wait above ended when the task was heard, so the first entry shows what was said ahead
    // of it.
    EXPECT_EQ(spoken.front(), "short-task");
    ChooseItem(0);
    app.Run(1);
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
    EXPECT_LE(voices.longestClash, 9) << voices.clash;
}

TEST_F(BuildLetterTest, TheLetterAndAShortTaskAskedForAsItComesAreSaidOneAfterTheOther) {
    // The request is tried at two moments, at once and half a second later, each time in a freshly
    // entered scene.
    for (const float askedAfter : {0.0f, 0.5f}) {
        EnterScene("build-letter", Lesson({"ж"}));
        ChooseItem(1);
        ChooseItem(2);
        // The log is made after both choices, so it covers only the voices from the coming of the
        // letter onwards.
        VoiceLog voices;
        app.Run(askedAfter);
        voices.childActing = true;
        app.Get<Button>("RepeatButton").click();
        voices.childActing = false;
        app.Run(5);
        EXPECT_THAT(voices.cutLines, testing::IsEmpty()) << askedAfter;
        EXPECT_LE(voices.longestClash, 9) << voices.clash << " " << askedAfter;
    }
}

TEST_F(BuildLetterTest, TheCreamsOfferedAreThoseOfTheChosenBaseAndTheCakeTakesTheirParts) {
    EnterScene("build-letter", Lesson({"о"}));
    const auto& database = The<CakePartsSpriteRelationsDatabase>();
    ChooseItem(2);
    // The item index is also the index in the database: item 2 is base 2, and its relatives are
    // the creams to expect, in the same order.
    const SpritePtr base = database.BaseSprites()[2];
    const auto& creams = database.GetRelative(base);
    // The panel shows the bases first, so the first item's sprite is watched until it turns into
    // the first cream of the chosen base.
    ASSERT_TRUE(app.RunUntil([&] { return The<CakePartsPanel>().Items().front()->CurrentSprite() == creams[0]; }));
    const auto& items = The<CakePartsPanel>().Items();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->CurrentSprite(), creams[i]);
    ChooseItem(0);
    // An empty panel means that the second choice has been taken up. The cream's front side and
    // the topping are then looked up from creams[0], so one choice settles three of the four
    // pictures.
    ASSERT_TRUE(app.RunUntil([&] { return The<CakePartsPanel>().Items().empty(); }));
    EXPECT_EQ(app.Get<Sprite>("Cake/Body/Inner/Base").image, base);
    EXPECT_EQ(app.Get<Sprite>("Cake/Body/Inner/Cream").image, creams[0]);
    EXPECT_EQ(app.Get<Sprite>("Cake/Body/Inner/Front").image, database.GetCreamFrontSide(creams[0]));
    EXPECT_EQ(app.Get<Sprite>("Cake/Body/Inner/Topping/Front").image, database.GetTopping(creams[0]).FrontSprite());
}

TEST_F(BuildLetterTest, EveryLetterHasAsManyPiecesAsSlotsAndMoreThanOneStyleToDrawThem) {
    EnterScene("build-letter", Lesson({"а"}));
    auto& factory = The<BuildLetterPrefabsFactory>();
    const auto& style = The<LetterPanelPartsSpriteStyle>();
    const auto& database = Configs::Load<LetterPrefabsDatabase>("config/build-letter/letters");
    // The Russian alphabet has 33 letters, counting Ё, and each needs an entry of its own.
    ASSERT_EQ(database.Letters().size(), 33u);
    for (const LetterPrefabCouple& couple : database.Letters()) {
        SCOPED_TRACE(couple.Letter());
        // The database lists capitals while lessons give small letters, so the factory is asked in
        // the lesson's form.
        const BuildLetterInstances made = Await(app, factory.CreatePrefabs(Utf8::ToLower(couple.Letter())));
        const auto& slots = made.Slots->Slots();
        EXPECT_EQ(slots.size(), size_t(made.Parts->PartsCount()));
        // Equal counts would not show that the ids agree, so a piece is looked up for each slot as
        // well.
        for (const auto& slot : slots)
            EXPECT_NO_THROW(made.Parts->GetPartTransformById(slot->Id()));
        std::vector<LetterPartType> types;
        for (const LetterPartSpriteView* view : LetterPanelPartsSpriteStyle::SpriteViews(*made.Parts)) {
            types.push_back(view->PartType());
            EXPECT_NE(view->PartType(), LetterPartType::None);
        }
        EXPECT_EQ(types.size(), slots.size());
        // A set qualifies only if it can draw all the kinds of stroke in this letter. Two or more
        // must do so, or the letter would look the same every time.
        EXPECT_GE(style.FindSetsContain(types).size(), 2u);
        // The instances are destroyed on each pass; otherwise the pieces and slots of all the
        // letters would pile up in the scene.
        made.Slots->Object().Destroy();
        made.Parts->Object().Destroy();
    }
}

TEST_F(BuildLetterTest, LookAlikeStrokesFitEachOthersSlots) {
    EnterScene("build-letter", Lesson({"ш"}));
    const auto& pack = *The<LetterPhaseController>().GetParts();
    // The three uprights of Ш share an id; its base has its own.
    EXPECT_EQ(pack.Parts()[0]->Id(), pack.Parts()[1]->Id());
    EXPECT_EQ(pack.Parts()[0]->Id(), pack.Parts()[2]->Id());
    EXPECT_NE(pack.Parts()[3]->Id(), pack.Parts()[0]->Id());
    LetterPartSlot& first = *The<LetterPhaseController>().GetSlots()->Slots()[0];
    // The slot compares ids alone, so it takes the third upright as readily as the first and
    // refuses the base.
    EXPECT_FALSE(first.CheckId(pack.Parts()[3]->Id()));
    EXPECT_TRUE(first.CheckId(pack.Parts()[2]->Id()));
}

TEST_F(BuildLetterTest, TheTemplateDatabaseServesASmallLetterFromItsCapitalAndNamesAMissingOne) {
    const auto& database = Configs::Load<LetterPrefabsDatabase>("config/build-letter/letters");
    EXPECT_EQ(database.GetPrefabs("ё").Letter(), "Ё");
    EXPECT_EQ(database.GetPrefabs("Ё").Letter(), "Ё");
    // The message is part of what is checked, so the error is caught by hand. ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        database.GetPrefabs("q");
        ADD_FAILURE() << "no letter q";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Letter q is not found in prefab database");
    }
}

TEST_F(BuildLetterTest, AStyleKeepsWhatItLoadedAndRefusesAKindThatItLacks) {
    auto& set = Configs::Load<LetterSpriteLineSet>("config/build-letter/cream");
    // In this set the long and the short line give the same sprite, so the second kind must return
    // what the first one loaded. The material is asked for twice in the same way.
    const auto first = Await(app, set.LoadSprite(LetterPartType::LongLine));
    EXPECT_EQ(Await(app, set.LoadSprite(LetterPartType::ShortLine)), first);
    EXPECT_EQ(Await(app, set.LoadMaterial()), Await(app, set.LoadMaterial()));
    EXPECT_THROW(Await(app, set.LoadSprite(LetterPartType::YoLine)), ArgumentError);
}

// A run that cannot be built fails its load with a message that says why, rather than crashing or waiting for ever.
TEST_F(BuildLetterTest, ARunThatCannotBeBuiltFailsItsLoadSayingWhy) {
    // The overrides are YAML added to the normal scene, and the error is a piece of the message
    // expected. The letter is used only in Trainer mode; in another mode the test passes an empty
    // list of letters.
    struct Case {
        std::string overrides, letter, error;
        MinigameMode mode = MinigameMode::Trainer;
    };
    const std::vector<Case> cases{
        {"", "б", "was given no letter", MinigameMode::None},
        {"children: {LetterPhase: {LetterPanelPartsSpriteStyle: {_lineSets: [config/build-letter/cream]}}}", "ё",
         "No line set"},
        {"children: {LetterPhase: {BuildLetterPrefabsFactory: {_letterPrefabsDatabase: {_letters: [{_letter: Б, "
         "_partsPack: templates/test/no-pieces, _slotsPack: templates/test/no-slots}]}}}}",
         "б", "Letter б has no pieces"},
        {"children: {LetterPhase: {BuildLetterPrefabsFactory: {_letterPrefabsDatabase: {_letters: []}}}}", "б",
         "Letter б is not found in prefab database"},
    };
    Assets::Current().Provide("templates/test/no-pieces.yaml", "use: templates/build-letter/pieces");
    Assets::Current().Provide("templates/test/no-slots.yaml", "use: templates/build-letter/slots");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        // The case's position in the vector, 0 to 3, gives each scene a name of its own, so one
        // case cannot pick up the text provided for another.
        const std::string scene = Format("build-letter-case-{0}", &test - cases.data());
        Assets::Current().Provide("scenes/" + scene + ".yaml", "use: scenes/build-letter\n" + test.overrides);
        RunMinigameArgs args = Lesson({test.letter});
        if (test.mode != MinigameMode::Trainer)
            args = {"game", "Game", "Letters", {}, ContentIndex("game"), test.mode, MinigameContentMode::Letters};
        EnterScene(scene, args);
        // The failed load does not throw out of EnterScene; it is found among the errors that the
        // app has collected.
        EXPECT_THAT(app.TakeErrors(), testing::Contains(HasSubstr(test.error)));
    }
}

TEST_F(BuildLetterTest, WhileTheCakeIsEatenTheHandPointsAtASpotThatStillWaitsForItsBite) {
    EnterScene("build-letter", Lesson({"о"}));
    ChooseItem(1);
    ChooseItem(2);
    for (const auto& slot : The<LetterPhaseController>().GetSlots()->Slots())
        FillSlot(*slot);
    // Listening starts once the slots are filled, so tap hints from the choice of the cake parts
    // are not counted.
    std::vector<std::shared_ptr<TouchWorldTarget>> pointed;
    Bus().Subscribe<Archaeologist::RunTapHintArgs>(
        Bind(this, [&pointed](const Archaeologist::RunTapHintArgs& hint) { pointed.push_back(hint.target); }));
    const auto& bites = The<BitePhaseController>().Bites();
    // A hint carries a target and not a bite, so the two are matched by position, and a bite
    // already taken does not count.
    const auto waiting = [&](Vec3 at) {
        return std::ranges::any_of(bites, [&](const auto& bite) {
            return bite->IsWaiting() && glm::distance(bite->Object().Position(), at) < 0.01f;
        });
    };
    for (const auto& bite : bites) {
        ASSERT_TRUE(app.RunUntil([&] { return bite->ClickHandler().IsEnabled(); }));
        ASSERT_FALSE(pointed.empty());
        EXPECT_TRUE(waiting(pointed.back()->Position())) << "the hand shows what is to be tapped";
        Tap(bite->Object());
    }
    // With three bites that is one hint at the start and two after bites, three in all. After the
    // last bite there is nothing left to point at.
    EXPECT_EQ(pointed.size(), bites.size()) << "once as the eating begins, and after each bite but the last";
}

TEST_F(BuildLetterTest, ACakeWithoutBiteSpotsFailsRatherThanWaitingForEver) {
    Assets::Current().Provide("scenes/build-letter-no-bites.yaml",
                              "use: scenes/build-letter\nchildren: {Cake/Bites: {BitePhaseController: {_bites: []}}}");
    EnterScene("build-letter-no-bites", Lesson({"о"}));
    // Run is called directly, without playing the earlier phases, and the empty list has to be
    // reported by the promise or the call itself.
    EXPECT_THROW(Await(app, The<BitePhaseController>().Run()), InvalidOperationError);
}

TEST_F(BuildLetterTest, ACloudThatMeetsTheBorderStartsAgainAtTheSpawnPointAtItsOwnHeight) {
    EnterScene("build-letter", Lesson({"о"}));
    auto& cloud = app.Get<BackgroundCloud>("Cloud1");
    const float height = cloud.Object().Position().y;
    const float spawn = app.Object("Spawn").Position().x;
    const float start = cloud.Object().Position().x;
    app.Run(1);
    EXPECT_LT(cloud.Object().Position().x, start);
    // The cloud drifts towards smaller x, so it can be beyond its starting point again only after
    // a jump back.
    ASSERT_TRUE(app.RunUntil([&] { return cloud.Object().Position().x > start; }, 60)) << "it wraps round";
    // The margin leaves room for the drift between the jump and this check.
    EXPECT_NEAR(cloud.Object().Position().x, spawn, 0.2f);
    EXPECT_FLOAT_EQ(cloud.Object().Position().y, height);
    // With the scale at zero the app still runs its frames but game time stands still, so a cloud
    // moved by real time would show here.
    Time::SetScale(0);
    const float stopped = cloud.Object().Position().x;
    app.Run(1);
    EXPECT_FLOAT_EQ(cloud.Object().Position().x, stopped) << "clouds keep the game's time";
    // The scale is shared by the whole process, so it is put back for whatever runs next. The
    // checks above are EXPECTs, which let the test reach this line even when they fail.
    Time::SetScale(1);
}

} // namespace

} // namespace Ruridid::Minigames::BuildLetter
