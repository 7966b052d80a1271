/*
 * Tests the dealing and judging of word cards on a small scene written as text. Start enters the
 * scene and hands the controller its letter and words, FillScene puts cards into the five slots,
 * and Judge or a pointer drag offers a card to the basket. A word is right when it holds the
 * letter. The mix of words is random, so the tests choose word counts that make their claims hold
 * for any deal.
 */
#include "engine/physics/Collider.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordController.h"

namespace Ruridid::Minigames::ChestLetters {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

/// A basket and five slots of word cards, with words of the test's own.
constexpr const char* kScene = R"(StubGame: {}
OwnWords: {rows: [мак ма-ма ме-ло ми-ша лук сыр кот нос]}
children:
  Basket: {at: [0, 2], BoxCollider: {size: [3, 3], isTrigger: true}, DragDropReceiver: {}}
  Cards:
    at: [0, -3]
    ContentWordQueue: {}
    DragWordController: {_dragViewFactory: ., _positions: "Slots/*", _contentWordQueue: .}
    DragWordViewFactory: {_prototype: Prototype, _childRoot: Made}
    children:
      Prototype: {use: templates/dragword/card, active: false}
      Made: {}
      Slots: {repeat: {count: 5, step: [2.2, 0], center: true}}
)";

// The promise is passed by value because a coroutine keeps its parameters while it is suspended.
// The vector is held by pointer and must outlive the wait.
Promise<> Record(Promise<Ref<DragWordView>> waiting, std::vector<std::string>* heard) {
    const Ref<DragWordView> card = co_await waiting;
    heard->push_back("resumed with " + card->GetContentUnit()->GetValue());
}

class DragWordTest : public DragWordFixture {
protected:
    // The rows in the scene split words with hyphens and the values here are joined: ма-ма is
    // asked for as мама. The letter is a capital while the words are in lower case, so each test
    // that starts here also depends on the controller lowering it. The reference belongs to the
    // scene just entered.
    DragWordController& Start(std::vector<std::string> correct, std::vector<std::string> incorrect) {
        Enter(kScene);
        auto& controller = The<DragWordController>();
        controller.Initialize("М", Words(std::move(correct)), Words(std::move(incorrect)));
        return controller;
    }

    std::vector<std::string> SceneWords(const DragWordController& controller) const {
        std::vector<std::string> values;
        for (const auto& card : controller.CurrentDragViews())
            values.push_back(ValueOf(*card));
        return values;
    }

    // Gives the verdict of a drop without moving the card, so neither interactivity nor the card's
    // place matters.
    bool Judge(DragWordController& controller, const DragWordView& card) {
        return controller.CheckReceiverCallback({&card.GetDragDrop(), &app.Get<DragDropReceiver>("Basket")});
    }
};

TEST_F(DragWordTest, TheStartFillsEverySlotWithTwoOrThreeRightWords) {
    // The deal is random, so one pass could fit by luck; each attempt enters the scene afresh.
    for (int attempt = 0; attempt < 8; ++attempt) {
        DragWordController& controller = Start({"мак", "мама", "мело", "миша"}, {"лук", "сыр", "кот", "нос"});
        controller.FillScene();
        ASSERT_THAT(controller.CurrentDragViews(), SizeIs(5));
        EXPECT_THAT(controller.DragViewList(), SizeIs(8)) << "a card for each word";
        // Searching for the letter is enough to sort the words, as none of the four wrong ones
        // contains it.
        const auto right = std::ranges::count_if(
            SceneWords(controller), [](const std::string& word) { return word.find("м") != std::string::npos; });
        EXPECT_TRUE(right == 2 || right == 3) << right;
        // Equal parents collapse in the set, so five entries for five cards mean that no slot is
        // shared.
        std::set<const SceneObject*> slots;
        for (const auto& card : controller.CurrentDragViews()) {
            slots.insert(card->Object().Parent());
            EXPECT_TRUE(card->GetCollider().IsEnabled());
        }
        EXPECT_THAT(slots, SizeIs(5)) << "one card for each slot";
    }
}

TEST_F(DragWordTest, TheNextWordIsRightWhileNoneIsOnTheSceneAndComesFromTheOtherQueueWhenOneRunsOut) {
    Enter(kScene);
    auto& queue = The<ContentWordQueue>();
    auto correct = Words({"мак", "мама"}), incorrect = Words({"лук"});
    queue.Initialize("м", correct, incorrect);
    EXPECT_EQ(queue.GetNextWord(false)->GetValue(), "лук");
    for (int i = 0; i < 2; ++i) {
        // Nothing on the scene holds the letter, so a right word comes whatever the dice say.
        IContentUnit* word = queue.GetNextWord();
        EXPECT_TRUE(queue.HasLetter(*word)) << word->GetValue();
        // Takes the word off the scene again. Otherwise the second pass would find a word with the
        // letter there, and chance could decide.
        queue.RemoveSceneWord(word);
    }
    EXPECT_EQ(queue.CorrectLeft(), 0u);
    // Both queues are empty now: a short free-play deal fails with a reason rather than reading past its lists.
    EXPECT_THROW(queue.GetNextWord(), ContentError);

    queue.Initialize("м", correct, incorrect);
    // Refilled with two right words and one wrong: this call takes a right one, the next takes
    // лук, and the third finds no wrong word left and gets the remaining right one.
    queue.GetNextWord(true);
    EXPECT_EQ(queue.GetNextWord(false)->GetValue(), "лук");
    EXPECT_NE(queue.GetNextWord(false), nullptr) << "a wrong word asked for from an empty queue is a right one";
    // The first deal leaves лук, since its two right words were removed, and the second adds
    // three: 1 + 3 = 4.
    EXPECT_THAT(queue.SceneWords(), SizeIs(4)) << "the scene words of the first deal stay";
}

TEST_F(DragWordTest, TooFewWordsForTheSlotsFailTheStart) {
    DragWordController& controller = Start({"мак", "мама"}, {"лук"});
    // Three words cannot fill five slots. Start has already accepted them, so the error comes from
    // filling and not from initializing.
    EXPECT_THROW(controller.FillScene(), ContentError);
}

TEST_F(DragWordTest, ADropIsJudgedByTheLowerCasedLetterAndResolvesTheWaitBeforeTheEvents) {
    DragWordController& controller = Start({"мак", "мама", "мело"}, {"лук", "сыр", "кот"});
    controller.FillScene();
    std::vector<std::string> heard;
    Bus().Subscribe<SuccessArgs>(Bind(this, [&](const SuccessArgs&) { heard.push_back("success"); }));
    Bus().Subscribe<MistakeArgs>(Bind(this, [&](const MistakeArgs&) { heard.push_back("mistake"); }));
    // The result is dereferenced unchecked, so a card of the wanted kind must be there. It is:
    // five cards from three right and three wrong words include at least two of each kind.
    const auto find = [&](bool right) {
        return *std::ranges::find_if(controller.CurrentDragViews(), [&](const auto& card) {
            return controller.HasLetter(*card->GetContentUnit()) == right;
        });
    };

    // With nobody waiting, a right drop is still counted.
    EXPECT_TRUE(Judge(controller, *find(true)));
    // From here on a coroutine waits for a right drop. It writes to the same list as the event
    // handlers, so the list shows who came first.
    const Promise<> waiting = Record(controller.WaitCompleteDrag(), &heard);
    EXPECT_FALSE(Judge(controller, *find(false)));
    EXPECT_FALSE(waiting.IsCompleted()) << "a wrong drop leaves the wait pending";

    const Ref<DragWordView> right = find(true);
    EXPECT_TRUE(Judge(controller, *right));
    EXPECT_TRUE(waiting.IsCompleted());
    // The first success is the drop that nobody awaited. The last right drop adds two entries: the
    // coroutine resumes before the event goes out.
    EXPECT_THAT(heard, ElementsAre("success", "mistake", "resumed with " + ValueOf(*right), "success"));
}

TEST_F(DragWordTest, AWrongCardDraggedToTheBasketGoesBackToItsSlot) {
    DragWordController& controller = Start({"мак", "мама", "мело"}, {"лук", "сыр", "кот"});
    controller.FillScene();
    // Needed here because the card is dragged by the pointer, whereas Judge calls the check
    // directly.
    controller.SetInteractive(true);
    app.Run(0.5f);
    const Ref<DragWordView> wrong = *std::ranges::find_if(controller.CurrentDragViews(), [&](const auto& card) {
        return !controller.HasLetter(*card->GetContentUnit());
    });
    const Promise<MistakeArgs> mistake = Bus().WaitEvent<MistakeArgs>(app.Object("."));
    DragTo(wrong->Object(), app.Object("Basket"));
    EXPECT_TRUE(mistake.IsCompleted());
    app.Run(1);
    // Home is the slot: its own x, and the y of -3 at which the row of cards lies.
    EXPECT_THAT(wrong->Object().Position(), IsAt(wrong->Object().Parent()->Position().x, -3));
}

TEST_F(DragWordTest, ACompletedCardFreesItsSlotForTheNextAndHideAllKeepsTheCardsListed) {
    DragWordController& controller = Start({"мак", "мама", "мело"}, {"лук", "сыр", "кот"});
    controller.FillScene();
    // A reference of its own, because completing the drag takes the card off the list it came
    // from.
    const Ref<DragWordView> first = controller.CurrentDragViews().front();
    const SceneObject* slot = first->Object().Parent();
    Await(app, controller.CompleteDrag(first));
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_THAT(controller.CurrentDragViews(), SizeIs(4));

    // Six words gave six cards and five were dealt, so the sixth goes into the freed slot.
    DragWordView& next = controller.GetNextDragView();
    EXPECT_EQ(next.Object().Parent(), slot) << "the only free slot";
    next.ShowAnimation();
    EXPECT_FLOAT_EQ(next.Object().LocalScale().x, 0.1f);
    app.Run(0.3f);
    EXPECT_FLOAT_EQ(next.Object().LocalScale().x, 1);
    EXPECT_THROW(controller.GetNextDragView(), ContentError) << "no slot is free";

    controller.HideAll();
    app.Run(0.5f);
    // Hiding switches cards off but keeps them listed, unlike CompleteDrag above, which took the
    // list from five to four.
    EXPECT_THAT(controller.CurrentDragViews(), SizeIs(5));
    for (const auto& card : controller.CurrentDragViews())
        EXPECT_FALSE(card->Object().IsActive());
}

TEST_F(DragWordTest, TheNearestRightCardIsTheLaterOfEquals) {
    DragWordController& controller = Start({"мак", "мама"}, {"лук", "сыр", "кот"});
    // Before the scene is filled there is no card to choose from, and the result is empty.
    EXPECT_FALSE(controller.GetCloseCorrectTransform(app.Object("Basket")));
    controller.FillScene();
    // The slots lie in a row below the basket: move the two right cards to the same distance from it.
    std::vector<Ref<DragWordView>> right;
    for (const auto& card : controller.CurrentDragViews())
        if (controller.HasLetter(*card->GetContentUnit()))
            right.push_back(card);
    // Exactly two, because five words for five slots means that each word is dealt. They are kept
    // in list order, so right[1] is the later one.
    ASSERT_THAT(right, SizeIs(2));
    // The basket is at (0, 2), so x = -1 and x = 1 at height 0 are equally far from it, about 2.24
    // each.
    right[0]->Object().SetPosition(Vec3(-1, 0, 0));
    right[1]->Object().SetPosition(Vec3(1, 0, 0));
    EXPECT_EQ(controller.GetCloseCorrectTransform(app.Object("Basket")).Get(), &right[1]->Object());
}

} // namespace

} // namespace Ruridid::Minigames::ChestLetters
