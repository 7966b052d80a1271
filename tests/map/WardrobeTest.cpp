/*
 * Plays through the wardrobe scene by tapping slots, arrows and dialog buttons, and compares the
 * slots and the hero's picture with the stored costumes. Most tests prepare the stored data, enter
 * the scene through one helper that waits for the switch, and then tap and let time pass. Stored
 * state and slot state are checked separately, because a costume can be taken without being worn.
 * A few tests load an altered copy of the scene to reach failures and dialogs.
 */
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/hero/HeroSkins.h"
#include "engine/platform/Json.h"
#include "engine/text/Text.h"
#include "map/GuidanceFixture.h"
#include "map/menu/GameMapNavigation.h"
#include "map/tutorial/GameMapTutorial.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "map/wardrobe/WardrobeDialogs.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "minigames/framework/hints/VirtualFingerController.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Step = WardrobeTutorialStep;

class WardrobeTest : public GuidanceFixture {
protected:
    // The step goes both into the stored config and into the run arguments, so the two agree when
    // the scene starts. Costumes a test wants in place have to be stored before this call.
    void Enter(Step step = Step::None, const std::string& scene = "wardrobe") {
        CompleteTutorials("FirstSkin");
        Stored().SetWardrobeTutorialStep(step);
        Service<ScenesSwitcher>().LoadWardrobe(scene, WardrobeRunArgs(step));
        WaitForSwitch();
        app.Run(0.5f);
    }

    // The text is appended below the line that takes over the wardrobe scene, so it has to start
    // with top-level keys and needs to hold only what differs. It is provided before the switch,
    // which loads the scene by name.
    void EnterChanged(const std::string& yaml, Step step) {
        Assets::Current().Provide("scenes/changed.yaml", "use: scenes/wardrobe\n" + yaml);
        Enter(step, "changed");
    }

    static UserSkinConfig& Stored() { return Configs::Load<UserSkinConfig>("config/user-skins"); }
    HeroSkins& Skins() const { return The<HeroSkins>(); }
    WardrobeSlot& Slot(const std::string& id) const { return The<WardrobeMenu>().GetSlotWithId(id); }
    std::string Worn() const { return Skins().GetCurrentSkinConfig().GetId(); }
    bool IsFingerShown() const { return The<VirtualFingerController>().GetState() != VirtualFingerState::None; }

    // The default time lets the reaction to a tap finish. A shorter one places the next tap inside
    // that reaction.
    void TapSlot(const std::string& id, float seconds = 1.5f) {
        Tap(Slot(id).Object());
        app.Run(seconds);
    }

    // Compares the picture on the hero with the female view of the costume. That view is also the
    // one expected when the profile has no gender.
    void ExpectSeenIn(const std::string& id) const {
        const HeroSkinView& view = Skins().GetDatabase().GetSkinById(id)->GetViewByGender(UserGender::Female);
        EXPECT_EQ(Get<Sprite>("Hero/Suit").image, view.GetInGameView().GetSkinSprite()) << id;
    }
};

TEST_F(WardrobeTest, StarsUnlockACostumeAtExactlyItsPriceAndNeverMakeATakenOneNewAgain) {
    Enter();
    const HeroStarsSkinConfig& first = *Skins().GetDatabase().GetStarsSkins().front();
    // One star short of the price must unlock nothing, and the exact price must be enough.
    Skins().CheckStarsAndUnlockSkins(first.GetPrice() - 1);
    EXPECT_FALSE(Skins().HasAnySkinsUnlocked());
    EXPECT_FALSE(Skins().CheckAnyStarsSkinsUnlocked(first.GetPrice() - 1));

    Skins().CheckStarsAndUnlockSkins(first.GetPrice());
    EXPECT_EQ(Stored().GetSkinState(first.GetId()), UserSkinState::Unlocked);
    Skins().ApplySkin(first.GetId());
    // The costume is already taken, so the same number of stars must not turn it back to new. The
    // two queries differ from here on: one asks for costumes still waiting to be taken, the other
    // only whether the stars reach a price.
    Skins().CheckStarsAndUnlockSkins(first.GetPrice());
    EXPECT_FALSE(Skins().HasAnySkinsUnlocked());
    EXPECT_TRUE(Skins().CheckAnyStarsSkinsUnlocked(first.GetPrice()));

    Skins().UnlockExtraSkins();
    EXPECT_TRUE(Skins().HasAnySkinsUnlocked());
    // Taking this single costume leaves nothing new, and a repeated unlock must not bring it back.
    Skins().ApplySkin("sailor");
    Skins().UnlockExtraSkins();
    EXPECT_FALSE(Skins().HasAnySkinsUnlocked());
}

TEST_F(WardrobeTest, ACurrentCostumeThatIsUnknownOrNotTakenGivesWayToTheDefault) {
    Stored().SetCurrentSkin("withdrawn");
    Enter();
    ExpectSeenIn("everyday");
    EXPECT_EQ(Slot("everyday").GetState(), WardrobeSlotState::Using);

    // The costume exists but is locked, which must give the same fallback as an unknown id. The
    // default also replaces the stored id, not just the answer.
    Stored().SetCurrentSkin("pirate");
    Stored().LockSkin("pirate");
    EXPECT_EQ(Worn(), "everyday");
    EXPECT_EQ(Stored().GetCurrentSkinId(), "everyday");
}

TEST_F(WardrobeTest, AnUnknownStoredStateCountsAsLocked) {
    Enter();
    // The number 42 stands for a state that is not among the known ones and must not be shown as
    // available.
    EXPECT_EQ(The<WardrobeMenuInitializer>().GetSlotState("pirate", UserSkinState(42)), WardrobeSlotState::Locked);

    // The record is read from JSON to plant the unknown state. As it counts as locked, enough
    // stars can still unlock the costume.
    Stored().GetUserData().GetOrAddSkin("tiger") = Json::Read<UserSkinData>(R"({"_id":"tiger","_state":42})");
    Skins().CheckStarsAndUnlockSkins(1000);
    EXPECT_EQ(Stored().GetSkinState("tiger"), UserSkinState::Unlocked);
}

TEST_F(WardrobeTest, TheFirstTapTakesANewCostumeAndTheSecondPutsItOn) {
    Stored().UnlockSkin("tiger");
    Stored().ApplySkin("pirate");
    Enter();
    TapSlot("pirate");
    EXPECT_EQ(Worn(), "everyday") << "a slot at the side takes no taps";

    // The second tap comes 0.1 s after the first, while the costume is still being taken. It must
    // not count as the tap that puts it on, so the hero stays in the default costume.
    TapSlot("tiger", 0.1f);
    TapSlot("tiger");
    EXPECT_EQ(Stored().GetSkinState("tiger"), UserSkinState::Applied);
    ExpectSeenIn("everyday");

    TapSlot("tiger");
    EXPECT_EQ(Worn(), "tiger");
    ExpectSeenIn("tiger");
    EXPECT_EQ(Slot("tiger").GetState(), WardrobeSlotState::Using);
    EXPECT_EQ(Slot("everyday").GetState(), WardrobeSlotState::Applied);

    // Only the costume in the active place reacts to taps, so the row has to turn before the
    // default one can be put on again.
    Press("LeftArrow");
    TapSlot("everyday");
    EXPECT_EQ(Slot("everyday").GetState(), WardrobeSlotState::Using);
    EXPECT_EQ(Slot("tiger").GetState(), WardrobeSlotState::Applied);
}

TEST_F(WardrobeTest, ALockedCostumeIsExplainedUntilTheDialogTimesOut) {
    Enter();
    TapSlot("tiger");
    EXPECT_TRUE(The<UIGameFlowHintDialog>().IsShowing());
    // No button is pressed, so the dialog must close by itself. The arrow pressed afterwards shows
    // that the row can be turned again.
    app.Run(5);
    EXPECT_FALSE(The<UIGameFlowHintDialog>().IsShowing());
    EXPECT_EQ(Slot("tiger").GetState(), WardrobeSlotState::Locked);
    Press("RightArrow");
    EXPECT_EQ(Slot("pirate").GetPositionType(), WardrobeSlotPositionType::Active);
}

TEST_F(WardrobeTest, ALockedCostumeTappedAsTheTutorialsLastHintComesIsStillExplainedAfterwards) {
    Enter(Step::ArrowClick);
    // Looks the slot up anew on each call, since a turn changes which one is active. It throws
    // when there is none, so the test fails with a clear message instead of using a null pointer.
    const auto active = [] {
        for (WardrobeSlot* slot : World::Current().SceneRoot().FindAllInChildren<WardrobeSlot>())
            if (slot->GetPositionType() == WardrobeSlotPositionType::Active)
                return slot;
        throw InvalidOperationError("no costume is active");
    };
    // The costume is explained as the row turns, and the tutorial's last hint comes at the end of the turn.
    Tap(Object("RightArrow"));
    app.Run(0.1f);
    ASSERT_EQ(active()->GetState(), WardrobeSlotState::Locked);
    Tap(Object("Places/Item3"));
    app.Run(6);
    EXPECT_FALSE(The<UIGameFlowHintDialog>().IsShowing());
    EXPECT_EQ(Stored().GetWardrobeTutorialStep(), Step::Completed);
    ASSERT_EQ(active()->GetState(), WardrobeSlotState::Locked);
    // A fresh tap must open the dialog again, which shows that the overlap of the two hints has
    // left nothing behind that blocks later ones.
    Tap(active()->Object());
    app.Run(1);
    EXPECT_TRUE(The<UIGameFlowHintDialog>().IsShowing());
}

TEST_F(WardrobeTest, AFullTurnEitherWayBringsEachCostumeToTheActivePlaceOnce) {
    Enter();
    const auto slots = World::Current().SceneRoot().FindAllInChildren<WardrobeSlot>();
    // Read before the first turn, this is the fixed position of the active place, where each
    // costume has to end up.
    const Vec3 middle = Slot("tiger").Object().Position();
    for (const char* arrow : {"LeftArrow", "RightArrow"}) {
        std::set<std::string> seen;
        // The row is turned as many times as it has slots. A costume seen twice makes the
        // insertion fail, and a full set means that none was left out, so with nine costumes the
        // ninth press brings back the one that was active at the start.
        for (size_t turn = 0; turn < slots.size(); ++turn) {
            Press(arrow, 0.7f);
            for (const WardrobeSlot* slot : slots) {
                if (slot->GetPositionType() == WardrobeSlotPositionType::Active) {
                    EXPECT_TRUE(seen.insert(slot->GetSkinId()).second);
                    EXPECT_THAT(slot->Object().Position(), IsAt(middle.x, middle.y));
                }
            }
        }
        EXPECT_EQ(seen.size(), slots.size());
        EXPECT_EQ(Slot("tiger").GetPositionType(), WardrobeSlotPositionType::Active);
    }
}

TEST_F(WardrobeTest, FewerPlacesThanCostumesAreReportedAtLoad) {
    // The altered scene has a single place for nine costumes. Loading must throw and name both
    // numbers.
    Assets::Current().Provide(
        "scenes/changed.yaml",
        "use: scenes/wardrobe\nchildren: {Menu: {WardrobeMenu: {_slotsPositions: [Places/Item3]}}}");
    EXPECT_THAT([] { World::Current().LoadScene("changed"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("1 places for 9 costumes")));
}

TEST_F(WardrobeTest, TheFingerLeavesAndReturnsWithTheTutorialsCostume) {
    Enter(Step::SkinUnlock);
    EXPECT_TRUE(Progress().IsTutorialComplete("FirstSkin"));
    EXPECT_TRUE(IsFingerShown());
    // The finger belongs to one costume, so it goes when that one leaves the active place and
    // comes back with it. Turning the row is not progress, and the stored step stays the same.
    Press("RightArrow");
    EXPECT_FALSE(IsFingerShown());
    Press("LeftArrow");
    EXPECT_TRUE(IsFingerShown());
    EXPECT_EQ(Stored().GetWardrobeTutorialStep(), Step::SkinUnlock);
}

TEST_F(WardrobeTest, AResumedTutorialStartsInTheDefaultCostumeAndEndsOnEitherArrow) {
    Stored().SetCurrentSkin("tiger");
    Enter(Step::ArrowClick);
    ExpectSeenIn("everyday");
    Press("LeftArrow");
    EXPECT_TRUE(The<UIGameFlowHintDialog>().IsShowing());
    // The last hint is already open, but the step is stored as completed only when its button is
    // pressed. Leaving before that would resume at the arrow.
    EXPECT_EQ(Stored().GetWardrobeTutorialStep(), Step::ArrowClick);
    Press("FlowHint/Ok");
    EXPECT_EQ(Stored().GetWardrobeTutorialStep(), Step::Completed);
}

TEST_F(WardrobeTest, LeavingInAPauseEndsTheTutorialsFlow) {
    Enter(Step::SkinUnlock);
    // The short time leaves the tutorial in the pause after the tap. The button is then tapped
    // twice, and the second tap must not disturb the switch that is under way.
    TapSlot("tiger", 0.2f);
    Tap(Object("Leave"));
    Tap(Object("Leave"));
    WaitForSwitch();
    // Five seconds on the map would give a flow that was still alive time to go on. The unchanged
    // step shows that it ended with the scene.
    app.Run(5);
    EXPECT_EQ(The<GameMapNavigation>().GetCurrentPath(), "Games/Trainer/Selected");
    EXPECT_EQ(Stored().GetWardrobeTutorialStep(), Step::SkinUnlock);
}

TEST_F(WardrobeTest, LeavingWorksAfterTheTutorialHasFailed) {
    // No slot has this costume id, so the tutorial fails as it starts. The error is reported, and
    // the button for leaving must still work.
    EnterChanged("children: {Tutorial: {WardrobeFirstRunScenario: {_config: {_tutorialSkinId: Gone}}}}",
                 Step::SkinChoose);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("No slot with skin idGone")));
    Tap(Object("Leave"));
    WaitForSwitch();
    EXPECT_EQ(World::Current().SceneName(), "game-map");
}

TEST_F(WardrobeTest, TheStarsDialogSetsAppliedStarsAgainstThePrice) {
    Progress().AddBonusStars(7);
    Progress().ApplyStars();
    // These two stars are added but not applied, so the dialog must show 7 and not 9.
    Progress().AddBonusStars(2);
    EnterChanged(R"(
children:
  Dialogs:
    children:
      Stars:
        use: templates/dialogs/question
        message: {_title: Звёзды}
        WardrobeStarsDialog: {_dialog: ., _starsText: Count}
        children: {Count: {Text: {}}})",
                 Step::None);
    const Promise<> shown = The<WardrobeStarsDialog>().ShowDialog(40);
    app.Run(1);
    EXPECT_EQ(Get<Text>("Stars/Count").text, "7 / 40");
    Tap(Object("Dialogs/Stars/Ok"));
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(WardrobeTest, StartedOnItsOwnItLeavesAnEmptyProfileEmpty) {
    Profile().UpdateUserProfile(UserGender::None, {});
    Enter();
    ExpectSeenIn("everyday");
    OpenMap();
    // The wardrobe shows a costume without a gender being set, but it must not store one, or the
    // map would no longer ask for it.
    EXPECT_TRUE(Profile().NeedUserProfileDialog());
    EXPECT_TRUE(Get<DialogBase>("GenderQuestion").IsShowing());
}

TEST_F(WardrobeTest, TheShippedContentFitsTheTutorials) {
    const WardrobeConfig& config = Configs::Load<WardrobeConfig>("config/wardrobe");
    Enter();
    // A tutorial that asks for a tap on its costume needs it in the active place from the start.
    EXPECT_EQ(Slot(config.GetTutorialSkinId()).GetPositionType(), WardrobeSlotPositionType::Active);

    OpenMap();
    EXPECT_EQ(Get<GameMapTutorial>("FirstSkin").GetTutorialId(), config.GetTutorialId());
    // Both tutorials end by leaving the map, so one game must not bring both about.
    for (const auto& skin : Skins().GetDatabase().GetStarsSkins())
        EXPECT_GE(skin->GetPrice(), Service<RewardsOrder>().GetFirstReward()->stars + 3) << skin->GetId();
}

} // namespace
} // namespace Ruridid
