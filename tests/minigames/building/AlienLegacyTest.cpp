/*
 * Plays the earlier alien game with simulated fingers, carrying letter candies to their places and
 * watching the alien open its mouth and eat. A test enters the scene with its own scenario
 * settings, waits until the candies can be taken, then drops them by touch or hands a drop
 * straight to the controller's callback. Two flags tell most of the story: whether the group is
 * waiting for a candy, and which candies are placed. The last tests check the settings that must
 * fail to load and the choice of letters for a round.
 */
#include "minigames/building/alien/AlienLegacy.h"
#include "data/content/ContentUnit.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/building/OwnSyllables.h"
#include "minigames/framework/dragwords/DragWordView.h"

namespace Ruridid::Minigames::Alien {

namespace {

using testing::HasSubstr;

class AlienLegacyTest : public BuildingFixture {
protected:
    // Hides the Enter of the base fixture: the text given here goes inside the braces of the
    // scenario's own settings, so it must not name the component again.
    void Enter(const std::string& scenario) {
        EnterVariation("alien-legacy", "AlienScenarioLegacy: {" + scenario + "}", Lesson({"м"}, "Syllables"));
    }

    /// A round of one of three syllables of two letters, which waits for its candies.
    void EnterRound() {
        Enter("_syllableList: [ма, ум, ко], _roundCount: 1");
        // A candy touched before the wait begins would not be taken, so the tests start from this
        // state.
        ASSERT_TRUE(app.RunUntil([&] { return Candies().IsWaiting(); }, 5));
    }

    DragGroupController& Candies() const { return The<DragGroupController>(); }
    AlienState State() const { return The<AlienStateAnimator>().GetState(); }

    /// The candies that have a place, in the syllable's order.
    std::vector<DragWordView*> Right() const {
        // A candy whose correct receiver is null is there only as a wrong choice, and is left out.
        std::vector<DragWordView*> cards;
        for (const Ref<DragWordView>& card : Candies().dragWordViews)
            if (card->GetDragDropCorrectReceiver()->CorrectReceiver())
                cards.push_back(card.Get());
        return cards;
    }

    // Valid only for candies returned by Right(), since the others have no receiver to
    // dereference.
    static const SceneObject& PlaceOf(const DragWordView& card) {
        return card.GetDragDropCorrectReceiver()->CorrectReceiver()->Object();
    }

    /// Takes the candy with a finger and holds it over its place.
    void Carry(const DragWordView& card, int finger = 0) {
        const Vec2 from = OnScreen(card.Object()), to = OnScreen(PlaceOf(card));
        Input::Current().PointerDown(finger, from);
        // Twenty equal steps with a frame after each make a real drag, and the last one, 20 / 20,
        // lands exactly on the place. The finger stays down, so another candy can be carried
        // meanwhile.
        for (int i = 1; i <= 20; ++i) {
            Input::Current().PointerMove(finger, Lerp(from, to, float(i) / 20));
            app.Step();
        }
    }

    void Release(const DragWordView& card, int finger = 0) {
        Input::Current().PointerUp(finger, OnScreen(PlaceOf(card)));
        // One frame lets the drop take effect before the caller looks.
        app.Step();
    }
};

TEST_F(AlienLegacyTest, ACandyPlacedInThePauseAfterAnotherIsCountedAndTheSyllableIsEaten) {
    EnterRound();
    const std::vector<DragWordView*> right = Right();
    ASSERT_EQ(right.size(), 2u);
    // Two fingers carry a candy each; the second lands a frame after the first, in the pause that follows it.
    Input::Current().multiTouch = true;
    // Both candies are held over their places before either is let go, so the two releases can
    // come a single frame apart.
    Carry(*right[1], 1);
    Carry(*right[0], 0);
    Release(*right[0], 0);
    ASSERT_FALSE(Candies().IsWaiting()) << "the first candy ends the wait";
    Release(*right[1], 1);
    ASSERT_FALSE(Candies().IsWaiting());
    EXPECT_TRUE(Candies().IsPlaced(*right[0]) && Candies().IsPlaced(*right[1]));
    // A second candy that was placed but not counted would leave the syllable unfinished, and the
    // mouth would stay shut.
    EXPECT_TRUE(app.RunUntil([&] { return State() == AlienState::MouthOpen; }, 2)) << "the syllable hung";
    EXPECT_TRUE(app.RunUntil([&] { return State() == AlienState::Eat; }, 3));
}

TEST_F(AlienLegacyTest, APlacedCandyIsNotTakenAgainNorCountedTwice) {
    EnterRound();
    const std::vector<DragWordView*> right = Right();
    ASSERT_EQ(right.size(), 2u);
    Carry(*right[0]);
    Release(*right[0]);
    // Half a second outlasts the pause after the first candy, so the group is waiting for the
    // second.
    app.Run(0.5f);
    ASSERT_TRUE(Candies().IsWaiting());
    // The next wait lets the free candies be taken, but not the placed one.
    EXPECT_FALSE(right[0]->GetCollider().IsEnabled());
    EXPECT_TRUE(right[1]->GetCollider().IsEnabled());
    // Its place takes it again, as a drop there would, and that counts for nothing.
    const DragDropReceiverEventArgs again{right[0]->GetDragDrop(),
                                          right[0]->GetDragDropCorrectReceiver()->CorrectReceiver()};
    // The drop is accepted, since the place is the right one, but acceptance alone must not raise
    // the count.
    EXPECT_TRUE(Candies().CheckReceiverCallback(again));
    // Two seconds is also the time the mouth is given to open below, so an alien still idle after
    // it shows that the repeated drop did not end the syllable.
    app.Run(2);
    EXPECT_EQ(State(), AlienState::Idle) << "one candy of two ended the syllable";
    Carry(*right[1]);
    Release(*right[1]);
    EXPECT_TRUE(app.RunUntil([&] { return State() == AlienState::MouthOpen; }, 2));
}

TEST_F(AlienLegacyTest, ACandyOfNoPlaceOrOnAnotherPlaceIsRefused) {
    EnterRound();
    const std::vector<DragWordView*> right = Right();
    DragWordView* other = nullptr;
    for (const Ref<DragWordView>& card : Candies().dragWordViews)
        if (!card->GetDragDropCorrectReceiver()->CorrectReceiver())
            other = card.Get();
    ASSERT_NE(other, nullptr);
    // The drops go straight to the callback, with no finger involved: first a candy without a
    // place on a real place, then a right candy on the other's place.
    for (const DragDropReceiverEventArgs& drop :
         {DragDropReceiverEventArgs{other->GetDragDrop(), right[0]->GetDragDropCorrectReceiver()->CorrectReceiver()},
          DragDropReceiverEventArgs{right[0]->GetDragDrop(),
                                    right[1]->GetDragDropCorrectReceiver()->CorrectReceiver()}})
        EXPECT_FALSE(Candies().CheckReceiverCallback(drop));
    // A refused drop must not end the wait, or the child could no longer place the right candy.
    EXPECT_TRUE(Candies().IsWaiting());
}

TEST_F(AlienLegacyTest, TheEarlierAlienFailsToLoadWithoutEnoughSyllablesTreesLettersOrPlaces) {
    // Each entry breaks one rule. In the third, "ма", "ам" and "у" hold only м, а and у, so "ма"
    // needs three other letters to make five candies and finds one. In the fourth, "мама" needs
    // four places.
    for (const auto& [scenario, error] : std::vector<std::pair<std::string, std::string>>{
             {"_syllableList: [ма, ум], _roundCount: 3", "2 syllables for 3 rounds"},
             {"_treeList: []", "no trees"},
             // Five candies for "ма", and only one other letter to fill them with.
             {"_syllableList: [ма, ам, у], _roundCount: 3", "without other letters enough"},
             {"_syllableList: [мама, ум, ко, сон, пух], _roundCount: 5", "no root of 4 places"},
         }) {
        Enter(scenario);
        // Exactly one error is expected per scene, so an error left from an earlier entry would
        // fail the next.
        EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr(error))) << scenario;
    }
}

TEST_F(AlienLegacyTest, TheTypedSyllablesGiveOneLetterOfEachValueAndARoundOffersItsOwnAndAllOthers) {
    Enter("_syllableList: [ма, па, лу], _roundCount: 1");
    ASSERT_TRUE(app.RunUntil([&] { return Candies().IsWaiting(); }, 5));
    const auto& scenario = The<AlienScenarioLegacy>();
    std::set<std::string> letters, offered;
    for (const Letter* letter : scenario.AllLetters())
        letters.insert(letter->GetValue());
    EXPECT_EQ(letters, (std::set<std::string>{"м", "а", "п", "л", "у"}));
    // The set above hides repeats, so the size is checked too: ма, па and лу have six letters in
    // all, and "а" must be listed once.
    EXPECT_EQ(scenario.AllLetters().size(), 5u);
    for (const Ref<DragWordView>& card : Candies().dragWordViews)
        offered.insert(card->GetContentUnit()->GetValue());
    // For "ма" the candies are м and а with п, л and у beside them, so whichever syllable is
    // drawn, the same five letters are offered.
    EXPECT_EQ(offered, letters) << "five positions: the syllable's two letters and all three others";
}

} // namespace

} // namespace Ruridid::Minigames::Alien
