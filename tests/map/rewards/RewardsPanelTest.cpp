/*
 * Checks the arithmetic of the star bar and the placing of cards in bare scenes, then follows
 * stars through the whole map. Bonus stars first fly to the bar and become Applied; on the rewards
 * page the bar then runs along the cards, which change as it passes, and the stars become Owned
 * when it is done. The tests watch both counts, because each step must be stored only once it has
 * been shown. The fixture's small catalogue fixes the prices that the expected cards and counts
 * rest on.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/freeplay/MiniGameUIController.h"
#include "map/lessons/RuntimeTrainers.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/rewards/GameMapRewardScenario.h"
#include "map/rewards/RewardsFixture.h"
#include "map/rewards/RewardsRuler.h"
#include "map/rewards/StarsDialog.h"
#include "support/Await.h"

namespace Ruridid {

namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(RewardsRuler, ReachesEachMarkAtItsPriceAndSurvivesOddRulers) {
    TestApp app(RegisterFeatures);
    app.Load("RewardsUIProgressView: {_boundsRect: ., _progressRect: Fill}\nUiRect: {size: 100}\n"
             "children: {Fill: {UiRect: {size: 1}}}");
    auto& view = app.Get<RewardsUIProgressView>();
    const std::vector<UIProgressUnit> usual{{0.1f, 0.2f}, {0.5f, 0.4f}, {1, 0.9f}};
    const std::vector<UIProgressUnit> equalPrices{{0.5f, 0.2f}, {0.5f, 0.4f}, {1, 0.9f}};
    // A unit pairs a share of the total with a place on the bar, so with a total of 100 the usual
    // marks stand at 10, 50 and 100 stars. Thirty stars are halfway from 10 to 50 and land halfway
    // from 0.2 to 0.4, at 0.3. A real amount below the first mark already gives that mark, amounts
    // beyond the last stay on it, and of two equal prices the first is reached.
    const struct {
        std::vector<UIProgressUnit> ruler;
        float stars, expected;
    } cases[] = {{usual, 0.005f, 0},      {usual, -7, 0},
                 {usual, 3, 0.2f},        {usual, 30, 0.3f},
                 {usual, 50, 0.4f},       {usual, 100, 0.9f},
                 {usual, 2e9f, 0.9f},     {{}, 5, 0},
                 {equalPrices, 50, 0.2f}, {equalPrices, 75, 0.65f},
                 {{{1, 0.6f}}, 5, 0.6f},  {{{0.1f, 0.2f}, {0.5f, 0.4f}}, 80, 0.4f}};
    for (const auto& each : cases) {
        view.SetRuler(each.ruler);
        EXPECT_NEAR(view.CalcValue(each.stars, 100), each.expected, 1e-5) << each.stars;
    }
}

TEST(RewardsUILayout, StaggersTheRowsAndKeepsEachClearOfItself) {
    TestApp app(RegisterFeatures);
    app.Load("RewardsUILayout: {_background: .}\nUiRect: {size: 1}\n"
             "children: {A: {UiRect: {size: 100}}, B: {UiRect: {size: 100}}, C: {UiRect: {size: [300, 40]}}}");
    UiRect &a = app.Get<UiRect>("A"), &b = app.Get<UiRect>("B"), &c = app.Get<UiRect>("C");
    EXPECT_EQ(app.Get<RewardsUILayout>().PlaceRewards({}), 0);
    // A covers 60 to 160. B is in the other row and may stand just 60 further on, but C shares A's
    // row and is 300 wide, so it starts at 180 and has its centre at 330. The heights differ in
    // the same way: each card's inner edge is 60 from the middle line, which gives 60 + 50 for A
    // and 60 + 20 for C.
    EXPECT_EQ(app.Get<RewardsUILayout>().PlaceRewards({&a, &b, &c}), 490);
    EXPECT_THAT(a.AnchoredPosition(), IsAt(110, 110));
    EXPECT_THAT(b.AnchoredPosition(), IsAt(170, -110));
    EXPECT_THAT(c.AnchoredPosition(), IsAt(330, 80));
    EXPECT_EQ(app.Get<UiRect>().Size().x, 550);
}

using RewardsPanel = RewardsFixture;

TEST_F(RewardsPanel, StarsAreAppliedOnlyAfterTheyHaveFlown) {
    Child().AddBonusStars(3);
    Arrive("Games/Minigames");
    app.Run(1.5f);
    EXPECT_TRUE(IsDark());
    EXPECT_TRUE(Find("Layouts/Three").Get<Canvas>().IsEnabled());
    EXPECT_FALSE(Find("Layouts/Many").Get<Canvas>().IsEnabled());
    // The stars are on the screen but have not landed, so they must not count yet.
    EXPECT_EQ(Child().GetStars(StarsType::Applied), 0);

    ASSERT_TRUE(app.RunUntil([&] { return Child().GetStars(StarsType::Applied) == 3; }));
    // The count changes in the frame in which the third star lies on the bar's own star, not
    // before.
    EXPECT_LT(glm::distance(OnScreen(Find("Three/Star3/Body")), OnScreen(Find("BarStar"))), 1);
    EXPECT_EQ(TextOf("StarsBar/Count"), "3");
    // Three stars pay for both stickers and the chapter at 3, hence three new rewards. The chapter
    // at 4 is still out of reach.
    EXPECT_EQ(TextOf("RewardsBadge/Count"), "+3");
    EXPECT_EQ(SavedStatus("one"), Status::Rewarded);
    EXPECT_EQ(SavedStatus("two"), Status::None);
    // With no star left to show, the scenario is over at once and does not open the dialog.
    EXPECT_TRUE(The<GameMapRewardScenario>().RunRewardScenario({"", false}).IsCompleted());
}

TEST_F(RewardsPanel, StarsComeFromTheGamesButtonOrElseFromBelow) {
    Arrive("Games/Trainer/Selected");
    const std::string lessonGame = Service<RuntimeTrainers>().CurrentTrainer()->games.at(1).minigame.id;
    const std::pair<std::string, const UiRect*> cases[] = {
        {"a", &The<CategoriesUIController>().FindMiniGameUIController("a")->GetRect()},
        {lessonGame, &The<UISelectedTrainerController>().FindTrainerGameController(lessonGame)->GetRect()},
        {"", &Find("NewStars/Below").Get<UiRect>()}};
    for (const auto& [gameId, source] : cases) {
        app.Run(1);
        // The centre is noted before the run begins. The star is added on each pass because a run
        // without new stars ends at once and would fly nothing.
        const Vec3 expected = source->WorldCenter();
        Child().AddBonusStars(1);
        Await(app, The<GameMapRewardScenario>().RunRewardScenario({gameId, false}));
        EXPECT_THAT(Find("NewStars/BoxStart").Position(), IsAt(expected.x, expected.y)) << gameId;
    }
}

TEST_F(RewardsPanel, TheReplayToolFliesStarsAndStoresNothing) {
    Arrive("Games/Minigames");
    SceneObject& tool = Find("Dialogs").AddChild("Tool");
    auto& button = tool.Add<Button>();
    tool.Add<GameMapRewardTestScenario>();
    button.Click();
    EXPECT_TRUE(IsDark());
    EXPECT_FALSE(button.interactable);
    // The button comes back when the replay ends, which makes it the sign to wait for. Nothing may
    // have been applied by then.
    EXPECT_TRUE(app.RunUntil([&] { return button.interactable; }));
    EXPECT_EQ(Child().GetStars(StarsType::Applied), 0);
}

TEST_F(RewardsPanel, CountsFromAnotherDeviceNeitherOverflowNorLoop) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    for (const int rewarded : {kHuge, -kHuge}) {
        Child().DebugResetStars();
        // The counts start at minus the target, and adding it twice brings them to the target
        // itself. The way between is twice the largest int, so a plain int difference would
        // overflow, and a bar that walked star by star would not arrive in time. The negative case
        // uses -kHuge because the lowest int has no positive counterpart.
        Earn(-rewarded);
        Child().OwnStars();
        Child().AddBonusStars(rewarded);
        Child().AddBonusStars(rewarded);
        Arrive("Rewards/Stars");
        EXPECT_TRUE(app.RunUntil([&] {
            return Child().GetStars(StarsType::Applied) == rewarded && Child().GetStars(StarsType::Owned) == rewarded;
        }));
        EXPECT_TRUE(std::isfinite(The<RewardsUIProgressView>().GetProgressUIPosition()));
    }
}

TEST_F(RewardsPanel, CardsChangeAsTheBarPassesThemAndAreThenStoredAsSeen) {
    Earn(6);
    // The games page comes first, so the rewards are earned while the bar is out of sight and the
    // cards still look locked.
    Arrive("Games/Minigames");
    EXPECT_EQ(Look("forest-hedgehog"), Status::None);
    The<GameMapNavigation>().NavigateToPath("Rewards", false);
    ASSERT_TRUE(app.RunUntil([&] { return Look("forest-hedgehog") == Status::Owned; }));
    EXPECT_EQ(Look("speckled-hen"), Status::None);
    // The bar has passed the first card but not the last one earned, so nothing is stored as seen
    // yet.
    EXPECT_EQ(Child().GetStars(StarsType::Owned), 0);

    app.Run(1.5f);
    EXPECT_EQ(Look("speckled-hen"), Status::Owned);
    EXPECT_EQ(Look("three"), Status::None);
    EXPECT_EQ(SavedStatus("speckled-hen"), Status::Owned);
    EXPECT_NEAR(The<RewardsUIProgressView>().GetProgressUIPosition(),
                Card("speckled-hen").GetRect().AnchoredPosition().x, 0.1f);
    std::vector<bool> filled;
    for (const RewardRayView* ray : Find("Strip").FindAllInChildren<RewardRayView>())
        filled.push_back(ray->Object().FindChild("Fill")->Get<Image>().IsEnabled());
    // There is a ray for each of the eight priced rewards, and six stars fill the first six. Those
    // at 20 and 30 stay empty.
    EXPECT_THAT(filled, ElementsAre(true, true, true, true, true, true, false, false));
}

TEST_F(RewardsPanel, LeadsToTheFirstUnopenedRewardAndDropsCloseShortcuts) {
    EnterWith(6);
    const auto x = [&](const char* id) { return FloatNear(Card(id).GetRect().AnchoredPosition().x, 0.1f); };
    auto& panel = The<RewardsUIController>();
    for (const char* id : {"forest-hedgehog", "sea-whale", "two"})
        Child().FindReward(id)->Unpack();
    // Chapter two was opened out of turn, so the first unopened reward in the order is "one", at 3
    // stars, and not the one after the last opened.
    EXPECT_THAT(panel.GetDefaultPosition(), x("one"));

    // The old numbers must be gone afterwards: the list is replaced and not added to.
    std::vector<float> shortcuts{1, 2, 3};
    panel.GetShortcuts(shortcuts, 100);
    EXPECT_THAT(shortcuts, ElementsAre(0, x("one"), x("speckled-hen"), x("kolobok")));
    // A wider least distance drops the places in between, while the start and the last card
    // remain.
    panel.GetShortcuts(shortcuts, 500);
    EXPECT_THAT(shortcuts, ElementsAre(0, x("kolobok")));

    for (UserReward* reward : Child().GetRewards())
        reward->Complete();
    // With nothing left to open, the panel leads to the last earned card.
    EXPECT_THAT(panel.GetDefaultPosition(), x("speckled-hen"));
}

class NoRewards : public RewardsFixture {
protected:
    // An empty order leaves the table with its heading row only, so the map starts with no priced
    // rewards.
    NoRewards() : RewardsFixture("") {}
};

TEST_F(NoRewards, ThePanelStaysEmpty) {
    EnterWith(4);
    EXPECT_EQ(The<RewardsUIController>().GetFirstReward(), nullptr);
    EXPECT_EQ(The<RewardsUIProgressView>().GetProgressUIPosition(), 0);
    // Even with no card to pass, the bar has to finish its run, or the stars would never be stored
    // as seen.
    EXPECT_EQ(Child().GetStars(StarsType::Owned), 4);
    EXPECT_EQ(FirstBook("AudioShelf").FindDescendant("Label")->Get<Text>().GetText(), "");
}

} // namespace

} // namespace Ruridid
