/*
 * Checks the pages for parents by the texts, sliders and materials that they show. Most tests
 * start the app, arrive on the map and change the progress before they refresh or open a page. The
 * others load a small scene or call a provider or formatter directly.
 */
#include "core/animation/BoolAnimator.h"
#include "data/catalogue/RewardsOrder.h"
#include "engine/platform/SettingsFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "map/MapFixture.h"
#include "map/ui/TimeFormat.h"
#include "services/bonus/DailyBonusConfig.h"
#include "services/cloud/CloudSaveResolveDialog.h"
#include "services/debug/DebugUserSave.h"
#include "services/links/Hrefs.h"
#include "services/promo/PromoPlatformUI.h"
#include "services/settings/SettingsWidgets.h"
#include "services/settings/UISettingsStatisticsPage.h"

namespace Ruridid {
namespace {

class ParentsPagesTest : public MapFixture {
protected:
    std::string TextOf(std::string_view parent, std::string_view name) const {
        return Within(parent, name).Get<Text>().GetText();
    }
};

TEST_F(ParentsPagesTest, StatisticsCountOnlyCompletedGames) {
    Start();
    Arrive();
    EXPECT_EQ(Within("LettersLeaf", "Green").Get<Image>().color.a, 0);

    // Two stars and one finished game make 3 of 6, which gives both the half-visible green and the
    // 50%.
    Complete("L1-1", 2);
    Complete("a");
    The<UISettingsStatisticsPage>().Refresh();
    EXPECT_EQ(TextOf("LettersLeaf", "Count"), "3 из 6");
    EXPECT_EQ(Within("LettersLeaf", "Green").Get<Image>().color.a, 0.5f);
    EXPECT_EQ(TextOf("StatisticsSheet", "Percent"), "освоено 50% контента");

    // Halves go to the even number: 12.5 gives 12 and 37.5 gives 38. Below one percent a decimal
    // is shown, so 1 of 300 gives 0,3, and 0 of 0 must not divide by zero.
    const std::pair<StatisticsValue, const char*> cases[] = {
        {{1, 8}, "12"}, {{3, 8}, "38"}, {{1, 100}, "1"}, {{1, 300}, "0,3"}, {{0, 0}, "0,0"}};
    for (const auto& [value, percent] : cases) {
        The<UITotalStatisticsView>().SetValue(value);
        EXPECT_EQ(TextOf("StatisticsSheet", "Percent"), Format("освоено {0}% контента", percent));
    }
}

TEST_F(ParentsPagesTest, WildCountsInASaveDoNotWrapRound) {
    constexpr int most = std::numeric_limits<int>::max();
    Start();
    Arrive();
    Complete("L1-1", 2);
    Complete("a");
    Record("L1-1").DebugSetStarsCount(most, DateTime::Now());
    // The game is already completed once, so this reaches the maximum, and the next increment must
    // stay there instead of turning negative.
    Record("a").IncrementCompleteCount(most - 1, DateTime::Now());
    Record("a").IncrementCompleteCount(1, DateTime::Now());
    EXPECT_EQ(Record("a").GetCompleteCount().GetValue(), most);
    The<UISettingsStatisticsPage>().Refresh();
    // However many stars the save claims, L1-1 adds no more than 3, and the other game still adds
    // 1.
    EXPECT_EQ(TextOf("LettersLeaf", "Count"), "4 из 6");
}

TEST_F(ParentsPagesTest, AQuestionSettlesWhateverTheFrameTime) {
    Start();
    Arrive("Settings");
    Click("Help1");
    // Three long frames, 0.99 s in all, must bring the answer to its full height with no
    // overshoot. Open then gives the height to compare with.
    for (int frame = 0; frame < 3; ++frame)
        app->Step(0.33f);
    const float reached = app.Get<UiRect>("Help1").Size().y;
    app.Get<UIQuestionButton>("Help1").Open();
    EXPECT_EQ(reached, app.Get<UiRect>("Help1").Size().y);
}

TEST_F(ParentsPagesTest, ASaveCardCopesWithEmptyAndExcessiveValues) {
    Start();
    Arrive();
    // A maximum of -1 must give an empty slider, not a negative share, and 12 stars of 10 are held
    // at 10 in both the slider and the text.
    app.Get<SaveView>("LocalSave").Show({.trainersMax = -1, .starsCount = 12, .starsMax = 10});
    EXPECT_EQ(TextOf("LocalSave", "Time"), "-");
    EXPECT_EQ(Within("LocalSave", "Lessons").Get<Slider>().GetValue(), 0);
    EXPECT_EQ(Within("LocalSave", "Stars").Get<Slider>().GetValue(), 1);
    EXPECT_EQ(Within("LocalSave", "Stars").FindDescendant("Count")->Get<Text>().GetText(), "10 из 10");
}

TEST_F(ParentsPagesTest, DebugStarsFillTheGamesInOrder) {
    Start();
    Arrive();
    // A later game with progress of its own, which the debug slider must wipe: it is expected back
    // at zero below.
    Complete("L3-4");
    Within("LessonStars", "Amount").Get<Slider>().SetValue(10);
    app.Get<DebugMinigamesStarsSlider>("LessonStars").Apply();
    // Each game takes up to 3 stars before the next gets any, so 10 are dealt as 3, 3, 3 and 1.
    // The games listed hold 7 of them; the other 3 are in one that is not listed.
    for (const auto& [id, stars] : {std::pair{"L1-1", 3}, {"L1-3", 3}, {"L1-4", 1}, {"L2-1", 0}, {"L3-4", 0}}) {
        EXPECT_EQ(Record(id).GetStarsCount(), ApplyInt(stars)) << id;
        EXPECT_EQ(Record(id).GetCompleteCount(), ApplyInt(stars > 0 ? 1 : 0)) << id;
    }

    // The bonus lifts the total well above 10, so that rewards beyond the game stars can be given
    // first. After the reset only those that cost 10 or less may keep a status.
    Progress().AddBonusStars(50);
    app.Get<Dropdown>("RewardStatus").SetValue(1);
    Progress().ApplyRewards(Service<RewardsOrder>());
    The<DebugUserSave>().ResetRewards();
    for (const UserReward* reward : Progress().GetUserData().GetRewards())
        EXPECT_EQ(reward->GetStatus(),
                  reward->GetStarsCount() <= 10 ? UserRewardStatus::Unpacked : UserRewardStatus::None);
}

TEST_F(ParentsPagesTest, TheRatingPromptWaitsForTheDailyBonus) {
    SettingsFile::Current().Set("links.rate", "https://example.org");
    Start();
    Pass("L1", 2);
    Progress().ApplyRewards(Service<RewardsOrder>());
    Progress().OwnStars();
    // Unpacks what has been earned before the map opens, so that no reward is left waiting there.
    for (const UserReward* reward : Progress().GetUserData().GetRewardedRewards())
        Progress().Unpack(reward->GetId());
    auto& bonus = Configs::Load<DailyBonusConfig>("config/daily-bonus");
    // Clears the bonus's saved state, so that it is offered on arrival.
    bonus.ResetData();
    bonus.Save();

    Arrive("Rewards/Stars");
    ASSERT_TRUE(app.RunUntil([&] { return IsShowing("DailyBonus"); }));
    // The prompt must stay away for as long as the bonus is open, not just in its first frame.
    app.Run(3);
    EXPECT_FALSE(IsShowing("RateUs"));
    Answer("DailyBonus", "Day1");
    EXPECT_TRUE(app.RunUntil([&] { return IsShowing("RateUs"); }));
}

TEST_F(ParentsPagesTest, LinksFollowTheBuildsStore) {
    BuildInfo build;
    const HrefsProvider provider(build, {{HrefType::Privacy, {{BuildStore::GooglePlay, "play"}}, "other"}});
    EXPECT_EQ(provider.GetHref(HrefType::Privacy), "other");
    // Changed after the provider was made, and the next link follows it: the provider reads the
    // build at each call, so the build must outlive it.
    build.buildStore = BuildStore::GooglePlay;
    EXPECT_EQ(provider.GetHref(HrefType::Privacy), "play");
    EXPECT_EQ(provider.GetHref(HrefType::Term), "");
}

TEST_F(ParentsPagesTest, TheGatedPromotionGivesItsLinkOnlyForTheRightAnswer) {
    // There are six buttons because each shipped question has six answers.
    app.Load(R"(
Canvas: {}
PromoIosUI: {_text: Question, _expressionsConfig: config/parental-expressions, _noAnimator: Question, _buttonsAnimator: Answers}
children:
  Question: {Text: {}, Animator: {use: animators/shake}, TriggerAnimator: {}}
  Answers:
    Animator: {use: animators/fade-visible}
    BoolAnimator: {}
    repeat: {count: 6, Text: {}, Button: {}, UIParentalDialogButton: .}
)");
    int links = 0;
    // The handler holds a reference to the local counter, so no click may come after the test has
    // returned.
    The<PromoIosUI>().linkClicked += Bind(this, [&] { ++links; });
    The<PromoIosUI>().Show();
    // The wrong answer goes first: it must give no link and leave the question open for the right
    // one.
    for (const bool isCorrect : {false, true}) {
        // Lets the buttons come up, at first after Show and then after the wrong answer.
        app.Run(1);
        const auto buttons = app.Object("Answers").FindAllInChildren<UIParentalDialogButton>();
        (*std::ranges::find(buttons, isCorrect, &UIParentalDialogButton::IsCorrect))->Object().Get<Button>().Click();
        EXPECT_EQ(links, isCorrect ? 1 : 0);
        EXPECT_EQ(app.Get<BoolAnimator>("Answers").BoolValue(), isCorrect);
    }
}

TEST_F(ParentsPagesTest, TheWallpaperAndTheLeafFeedTheirMaterials) {
    Assets::Current().Provide("materials/shared.yaml", "{shader: tile, _Aspect: 1, _Offset: [0, 0, 0, 0]}");
    app.Load(R"(
UiRect: {size: [4, 2]}
Image: {material: materials/shared}
UIPerspectiveTileHelper: {scrollSpeed: [1.25, -0.25]}
UILeaf: materials/shared
UILeafTest: {_leaf: ., _min: 2, _max: 6, _value: 1}
)");
    app.Run(1);
    const Material& own = *The<Image>().material;
    const auto shared = Assets::Current().Load<Material>("materials/shared");
    // The width over the height, 4 / 2.
    EXPECT_EQ(own.GetFloat("_Aspect"), 2);
    // The offset wraps into 0 to 1: after one second 1.25 has become 0.25 and -0.25 has become
    // 0.75. The tolerance leaves room for about a frame of scrolling.
    EXPECT_NEAR(own.GetVector("_Offset").x, 0.25f, 0.03f);
    EXPECT_NEAR(own.GetVector("_Offset").y, 0.75f, 0.03f);
    // The wallpaper writes to a copy of its own and leaves the shared material at 1. The leaf
    // writes its threshold into the shared one.
    EXPECT_EQ(shared->GetFloat("_Aspect"), 1);
    EXPECT_EQ(shared->GetFloat("_Threshold"), 0.25f);
}

TEST_F(ParentsPagesTest, TimesAreFormattedByPattern) {
    const DateTime noon = DateTime::Now();
    // Holds only because the tests' clock stands at noon, three hours ahead of UTC. A single H has
    // no leading zero.
    EXPECT_EQ(FormatTime("{0:dd/MM/yy H:mm:ss zzz}", noon - TimeSpan::FromHours(3)), "15/01/24 9:00:00 +03:00");
    // Midnight reads as 12, since hh counts twelve hours for a date.
    EXPECT_EQ(FormatTime("{0:dd.MM.yyyy hh:mm:ss}", noon.Date()), "15.01.2024 12:00:00");
    // For a span, hh is what is left after whole days: 57.5 hours are 2 days, 9 hours and 30
    // minutes. The minus sign is dropped.
    EXPECT_EQ(FormatTime("{0:d} д. {0:hh} ч. {0:mm} мин.", -TimeSpan::FromHours(57.5)), "2 д. 09 ч. 30 мин.");
    // The whole day in 27.25 hours vanishes, as the pattern has no d. The escaped s is a plain
    // letter.
    EXPECT_EQ(FormatTime(R"({0:hh\:mm\:ss\s})", TimeSpan::FromHours(27.25)), "03:15:00s");
}

} // namespace
} // namespace Ruridid
