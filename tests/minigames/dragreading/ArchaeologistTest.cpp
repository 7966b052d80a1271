/*
 * Checks the digging game from its text with gaps to the puzzle of found pieces. The tests of the
 * text use a panel on its own and look at character indexes, markers and the timing of the reading
 * animation. The others enter the whole scene and follow its order: a rock over a gap is broken,
 * pictures are dragged, and the pieces are placed in the museum. Several of them call a layer or a
 * receiver directly, so that they can send taps and reports the game would not expect at that
 * moment.
 */
#include "core/animation/StateIndexAnimator.h"
#include "data/content/ContentSheets.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDrop.h"
#include "minigames/MinigameFixture.h"
#include "minigames/dragreading/archaeologist/ArchaeologistScenario.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/dragreading/archaeologist/TextRead.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "support/Await.h"

#include <numeric>
#include <set>

namespace Ruridid::Minigames::Archaeologist {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ArchaeologistTest : public MinigameFixture {
protected:
    static RunMinigameArgs WordLesson(std::string letter = "п") { return Lesson({std::move(letter)}, "Words"); }

    /// A text on its own, with the default markers.
    TextPanel& Panel() {
        // The box is wide enough to keep the test texts on one line, and a test that needs a line
        // break narrows it itself.
        Enter(R"(StubGame: {}
children:
  Words:
    Text: {size: 40, box: [2000, 0], rich: false}
    TextPanel: {_textMesh: .}
    TextReadAnimator: {}
)");
        return The<TextPanel>();
    }

    static Text2DBContent Content(std::string format, std::vector<std::string> answers) {
        std::vector<Text2DBArg> args;
        for (std::string& answer : answers)
            args.emplace_back(std::move(answer), nullptr);
        return {std::move(format), std::move(args)};
    }

    /// Until the museum is out and its pieces can be placed.
    void PlayToThePuzzle() {
        EnterScene("archaeologist-debug", WordLesson());
        const auto& raycaster = app.Object("Camera").Get<PhysicsRaycaster>();
        ASSERT_TRUE(app.RunUntil([&] { return app.Object("Done").IsActiveInHierarchy(); }, 60));
        // The cover opens, and the finish button is waited for half a second later.
        app.Run(1.5f);
        // The wait for the finish button is completed directly, without a tap. The puzzle is ready
        // only when the museum is shown and the raycaster is enabled again.
        app.Object("Done").Get<WaitClickButton>().Complete();
        ASSERT_TRUE(
            app.RunUntil([&] { return raycaster.IsEnabled() && app.Object("Museum").IsActiveInHierarchy(); }, 30));
    }
};

TEST_F(ArchaeologistTest, GapsBecomeMarkersWithTheStretchesBetweenThem) {
    TextPanel& panel = Panel();
    Await(app, panel.SetContent(Content("{0} аб {1}.", {"кот", "мяч"})));
    EXPECT_EQ(panel.TextMesh().text, "____*____ аб ____*____.");
    // Each gap becomes nine characters, so the markers cover 0 to 8 and 13 to 21. The list has the
    // underscores of both gaps first and then the two centres, 4 and 17.
    EXPECT_THAT(panel.GapCharIndexes(), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8, 13, 14, 15, 16, 18, 19, 20, 21, 4, 17));
    std::vector<std::vector<int>> parts;
    for (const TextPart& part : panel.TextPartQueue())
        parts.push_back(part.charIndexes);
    // There is one stretch before each gap and one after the last. The text starts with a gap, so
    // the first stretch is empty, then comes " аб " at 9 to 12 and the full stop at 22.
    EXPECT_THAT(parts, ElementsAre(ElementsAre(), ElementsAre(9, 10, 11, 12), ElementsAre(22)));
    ASSERT_EQ(panel.GapPositions().size(), 2u);
    // A gap's position is the middle of the lower edge of its centre character, here the star at
    // 17.
    const Rect centre = panel.TextMesh().Character(17).quad;
    EXPECT_FLOAT_EQ(panel.GapPositions()[1].x, centre.Center().x);
    EXPECT_FLOAT_EQ(panel.GapPositions()[1].y, centre.min.y);

    panel.SetCharactersInvisible(panel.GapCharIndexes());
    EXPECT_EQ(panel.TextMesh().Effect(4).alpha, 0);
    EXPECT_EQ(panel.TextMesh().Effect(9).alpha, 1);

    // The child stands for something placed over a gap. Switching to the final text must remove
    // it, which is checked after one step.
    panel.TextMesh().Object().AddChild("Receiver");
    panel.SwitchToFinalText();
    app.Step();
    EXPECT_EQ(panel.TextMesh().text, "кот аб мяч.");
    EXPECT_TRUE(panel.TextMesh().Object().Children().empty());
}

TEST_F(ArchaeologistTest, ATextThatEndsWithAGapHasNoPartAfterIt) {
    TextPanel& panel = Panel();
    Await(app, panel.SetContent(Content("Вот {0}", {"кот"})));
    ASSERT_EQ(panel.TextPartQueue().size(), 1u);
    // "Вот " with its space covers 0 to 3. An empty stretch is kept before a gap that opens the
    // text, but none is added after a gap that closes it.
    EXPECT_THAT(panel.TextPartQueue().front().charIndexes, ElementsAre(0, 1, 2, 3));
}

TEST_F(ArchaeologistTest, ATextThatDisagreesWithItsAnswersFailsToShow) {
    TextPanel& panel = Panel();
    // The gaps must be numbered from 0 in rising order, one for each answer. The marker's own
    // characters are refused in the text and in the answers, since they could not be told from a
    // real gap.
    const std::pair<std::string, Text2DBContent> cases[] = {
        {"no gap", Content("Нет пропусков.", {"кот"})},
        {"gap twice", Content("{0} и {0}.", {"кот", "мяч"})},
        {"out of order", Content("{1} и {0}.", {"кот", "мяч"})},
        {"gap past the answers", Content("{0} и {2}.", {"кот", "мяч"})},
        {"marker in the text", Content("Вот_{0}.", {"кот"})},
        {"centre in an answer", Content("Вот {0}.", {"к*т"})},
    };
    for (const auto& [name, content] : cases)
        EXPECT_THROW(Await(app, panel.SetContent(content)), ContentError) << name;
    // Doubled braces are plain braces in the text and do not count as a gap.
    EXPECT_NO_THROW(Await(app, panel.SetContent(Content("{{Вот}} {0}.", {"кот"}))));
    EXPECT_EQ(panel.TextMesh().text, "{Вот} ____*____.");
}

TEST_F(ArchaeologistTest, TheLettersOfALineStartAfterGrowingPausesSoTwentyTakeNineteenSeconds) {
    TextPanel& panel = Panel();
    Text& text = panel.TextMesh();
    text.SetText("абвгдежзийклмнопрсту");
    auto& reader = The<TextReadAnimator>();
    reader.Initialize(text);
    TextCharacterAnimator animator(text);
    std::vector<int> line(20);
    std::iota(line.begin(), line.end(), 0);
    const Tween tween = reader.TweenTextFragment(animator, line);
    // The pause before letter n is n tenths of a second, so letter n starts at 0.1 * n * (n + 1) /
    // 2. That gives 0.6 for letter 3 and 19 for letter 19, and the last jump adds 0.4.
    EXPECT_FLOAT_EQ(tween.GetDuration(), 19.4f);

    // Letter 3 starts at 0.6 s and letter 19 at 19 s; each jumps for 0.2 s and comes down for 0.2 s.
    app.Run(0.55f);
    EXPECT_EQ(text.Effect(3).scale.x, 1);
    app.Run(0.15f);
    EXPECT_GT(text.Effect(3).scale.x, 1);
    // The clock now stands at 18.95 seconds, just before the last letter. The next runs take it to
    // 19.05, in the middle of the jump, and to 19.55, past the end of the tween.
    app.Run(18.25f);
    EXPECT_EQ(text.Effect(19).scale.x, 1);
    EXPECT_FALSE(text.Effect(19).color.has_value());
    app.Run(0.1f);
    EXPECT_GT(text.Effect(19).offset.y, 0);
    app.Run(0.5f);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_FLOAT_EQ(text.Effect(19).scale.x, 1);
    EXPECT_EQ(text.Effect(19).offset.y, 0);
    // Read letters keep their colour.
    EXPECT_EQ(text.CharacterColor(0), Color(1, 0, 0, 1));
}

TEST_F(ArchaeologistTest, AStretchIsReadLineByLine) {
    TextPanel& panel = Panel();
    Text& text = panel.TextMesh();
    // The narrow box breaks the line after the space. The space at index 2 still belongs to the
    // first line, and the second starts at the left edge of character 3.
    text.box = {60, 0};
    text.SetText("аб вг");
    auto& reader = The<TextReadAnimator>();
    reader.Initialize(text);
    const std::vector<TextLineInfo> lines = reader.SplitTextByLines({0, 1, 2, 3, 4});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].indexes, ElementsAre(0, 1, 2));
    EXPECT_THAT(lines[1].indexes, ElementsAre(3, 4));
    EXPECT_FLOAT_EQ(lines[1].firstCharLocalPosition.x, text.Character(3).quad.min.x);
}

TEST_F(ArchaeologistTest, ARockTakesTapsOnlyWhileItsWaitIsPendingAndBreaksAtTheThird) {
    EnterScene("archaeologist", WordLesson());
    auto& controller = The<TextReceiverController>();
    RockTapLayer* rock = nullptr;
    // The first rock found over all gaps is used, since a gap may have layers of other kinds.
    for (const Ref<TextReceiver>& receiver : controller.Receivers())
        for (const Ref<TextLockLayer>& layer : receiver->LockLayers())
            if (auto* found = dynamic_cast<RockTapLayer*>(layer.Get()); found && !rock)
                rock = found;
    ASSERT_NE(rock, nullptr);
    auto& look = rock->Object().FindChild("Look")->Get<StateIndexAnimator>();
    // A rock of a later gap tapped early would reach its count before its wait and never complete.
    for (int i = 0; i < 4; ++i)
        rock->OnPointerDown({});
    EXPECT_EQ(rock->TapCount(), 0);
    EXPECT_EQ(look.GetStateIndex(), 0);

    // From here on taps count. A short run comes before the first of them.
    const Promise<> wait = rock->WaitComplete();
    app.Run(0.7f);
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i) {
        // This is checked before each tap, so it also shows that two taps are not enough.
        EXPECT_FALSE(wait.IsCompleted());
        rock->OnPointerDown({});
        levels.push_back(look.GetStateIndex());
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3));
    Await(app, wait);
    // After the third tap the rock is finished: neither another tap nor another check moves the
    // count past 3.
    rock->OnPointerDown({});
    rock->CheckComplete();
    EXPECT_EQ(rock->TapCount(), 3);
}

TEST_F(ArchaeologistTest, ThePicturesForAGapComeSoonAfterItsRockBreaksWithTheFoundPieceToWatchMeanwhile) {
    EnterScene("archaeologist", WordLesson());
    const auto& board = The<AnswersDragDropController>();
    const auto takeable = [&] {
        const AnswerSlots& slots = board.IncompleteSlots();
        // The empty list is ruled out first, because all_of is true for it and the pictures would
        // seem ready before there are any.
        return !slots.empty() && std::ranges::all_of(slots, [](const Ref<AnswerDragDropSlot>& slot) {
            const SceneObject& item = slot->GetItem().Object();
            return item.IsActiveInHierarchy() && item.Get<DragDrop>().IsEnabled();
        });
    };
    RockTapLayer* rock = nullptr;
    for (const Ref<TextReceiver>& receiver : The<TextReceiverController>().Receivers())
        for (const Ref<TextLockLayer>& layer : receiver->LockLayers())
            if (auto* found = dynamic_cast<RockTapLayer*>(layer.Get()); found && !rock)
                rock = found;
    ASSERT_NE(rock, nullptr);
    // Here the game itself has to reach the rock, so the test waits for the layer to be pending
    // and does not open the wait by hand.
    ASSERT_TRUE(app.RunUntil([&] { return rock->IsWaiting(); }, 60));
    app.Run(0.7f);
    for (int i = 0; i < 3; ++i)
        rock->OnPointerDown({});
    const double broken = Time::Now();
    // The wait is longer than the three seconds allowed below, so pictures that come late are
    // reported with the time they took.
    ASSERT_TRUE(app.RunUntil(takeable, 10));
    EXPECT_LT(Time::Now() - broken, 3) << "the pictures to drag";
}

TEST_F(ArchaeologistTest, EachGapGetsAtMostOnePieceAndTheirNumberMustFit) {
    EnterScene("archaeologist", WordLesson());
    auto& controller = The<TextReceiverController>();
    int rocks = 0, finds = 0;
    for (const Ref<TextReceiver>& receiver : controller.Receivers()) {
        int here = 0;
        for (const Ref<TextLockLayer>& layer : receiver->LockLayers()) {
            // A successful cast adds 1 and a failed one adds 0.
            rocks += dynamic_cast<RockTapLayer*>(layer.Get()) != nullptr;
            here += dynamic_cast<ArtifactPartFindLayer*>(layer.Get()) != nullptr;
        }
        EXPECT_LE(here, 1);
        finds += here;
        // The template's brush comes first.
        EXPECT_NE(dynamic_cast<TextTriggerAnimationLayer*>(receiver->LockLayers().front().Get()), nullptr);
    }
    EXPECT_EQ(rocks, 3);
    EXPECT_EQ(finds, 3);

    const auto& artifact = *The<ArtifactPuzzleScenario>().Current();
    // The artifact has three pieces and a gap holds at most one, so two gaps are too few and the
    // setup must throw.
    std::vector<Ref<TextReceiver>> twoGaps(controller.Receivers().begin(), controller.Receivers().begin() + 2);
    EXPECT_THROW(The<ArtifactReceiverController>().SetupArtifactsLayers(artifact, twoGaps), ContentError);
    // For six gaps and three pieces the result is three different indexes from 0 to 5. Which ones
    // they are is left open.
    const std::vector<int> indexes = ArtifactReceiverController::GetElementIndexesForArtifacts(6, 3);
    EXPECT_EQ(std::set(indexes.begin(), indexes.end()).size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(indexes, [](int index) { return index >= 0 && index < 6; }));
}

TEST_F(ArchaeologistTest, TooFewTraysOrSocketsForThePiecesFailTheLoad) {
    // Each case takes over the whole scene and shortens one list to two entries, while the
    // artifact has three pieces. The error must name the list that is too short.
    const std::pair<std::string, std::string> cases[] = {
        {"ArtifactPuzzleScenario: {_slots: [Trays/Item1, Trays/Item2]}", "puzzle has 2 slots"},
        {"children: {Dig/Progress: {ProgressView: {_slots: [Sockets/Item1, Sockets/Item2]}}}",
         "progress bar has too few slots"},
    };
    for (const auto& [yaml, error] : cases) {
        Assets::Current().Provide("scenes/archaeologist-short.yaml", "use: scenes/archaeologist\n" + yaml + "\n");
        EnterScene("archaeologist-short", WordLesson());
        EXPECT_THAT(app.TakeErrors(), testing::Contains(HasSubstr(error))) << yaml;
    }
}

TEST_F(ArchaeologistTest, APlacedPieceStaysAndCountsOnce) {
    PlayToThePuzzle();
    auto& puzzle = The<ArtifactPuzzleScenario>();
    const ArtifactView& artifact = *puzzle.Current();
    // The wait starts before any piece is placed, so a completion that came too early would be
    // seen as well.
    const auto complete = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));
    std::vector<ArtifactPart*> parts;
    for (const Ref<ArtifactPart>& part : artifact.Parts())
        parts.push_back(part.Get());

    // The first piece is accepted by its place, which keeps it there; then it is reported once more.
    ArtifactPart& first = *parts[0];
    // The receiver is applied directly, as if the piece had been dropped on its own place, which
    // allows the same piece to be reported twice.
    const auto accept = [](ArtifactPart& part) {
        part.GetDragDropReceivers().applyReceiver({&part.GetDragDrop(), &part.Receiver().Get<DragDropReceiver>()});
    };
    accept(first);
    app.Step();
    ASSERT_FALSE(first.GetDragDrop().IsEnabled()) << "a placed piece could be dragged again";
    accept(first);
    accept(*parts[1]);
    // Four reports have now come for two pieces. Counting reports would have completed the puzzle
    // of three, so it has to count the pieces placed.
    accept(*parts[1]);
    EXPECT_FALSE(puzzle.IsComplete());
    // Three seconds leave room for a completion that is sent late.
    app.Run(3);
    EXPECT_FALSE(complete.IsCompleted());

    accept(*parts[2]);
    EXPECT_TRUE(puzzle.IsComplete());
    Await(app, complete);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(ArchaeologistTest, EveryTextOfTheSheetHasAPictureForEachAnswerAndRoomForThePieces) {
    EnterScene("archaeologist-debug", WordLesson());
    auto& debug = The<Text2DBDebugContent>();
    const TextPanel& panel = The<TextPanel>();
    // The number of pieces is taken from the artifact in the scene, and each row needs at least as
    // many answers because a gap holds at most one piece.
    const size_t pieces = The<ArtifactPuzzleScenario>().Current()->Parts().size();
    for (const Text2DBRow* row : debug.GetRows()) {
        const Text2DBContent content = Await(app, debug.BuildContentAsync(row));
        EXPECT_NO_THROW(panel.CheckContent(content)) << row->text;
        EXPECT_GE(content.GetArgs().size(), pieces) << row->text;
        std::set<std::string> answers;
        for (const Text2DBArg& arg : content.GetArgs()) {
            EXPECT_NE(arg.GetImage(), nullptr) << arg.GetValue();
            // A repeated answer would be offered as a wrong one with its own picture.
            EXPECT_TRUE(answers.insert(arg.GetValue()).second) << row->text;
        }
    }
}

TEST_F(ArchaeologistTest, WithDebugSkipTheRoundsScoreNothingAndTheSameRowComesEachTime) {
    std::vector<std::string> texts;
    // The scene is entered twice from the start, and the text is kept from each run to show that
    // the choice of row does not change.
    for (int run = 0; run < 2; ++run) {
        int successes = 0;
        EnterScene("archaeologist-debug", WordLesson());
        Bus().Subscribe<SuccessArgs>(Bind(this, [&](const SuccessArgs&) { ++successes; }));
        ASSERT_TRUE(app.RunUntil([&] { return app.Object("Done").IsActiveInHierarchy(); }, 60));
        texts.push_back(The<TextPanel>().TextMesh().text);
        EXPECT_EQ(successes, 0);
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], "Вот мама. У мамы малыш. У малыша машина.");
}

} // namespace

} // namespace Ruridid::Minigames::Archaeologist
