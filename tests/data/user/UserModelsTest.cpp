/*
 * Checks the user's records against the project's own data: how they change, which exact text they
 * store and what they report. The fixture installs the data in a new run for each test. The tests
 * then act through the configs and read the outcome from the live records, the decrypted settings
 * or the analytics file. Several tests hold references to records while those are saved, loaded
 * and reset, so addresses matter as much as values. The last two areas, a second start and the
 * hero's skins, make their own runs.
 */
#include "UserDataFixture.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserPromos.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/WallClock.h"
#include "support/TemporaryFolder.h"

namespace Ruridid {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Quality = MinigameCompleteQuality;

// The settings hold encrypted text, so the expectations compare the plain JSON that was last
// written under the key, not the state in memory.
std::string Stored(const char* key) {
    return CryptHelper::Decrypt(StoredSettings::Current().GetString(key));
}

// The order of the members matters: app has to exist before config is loaded, and progress refers
// into config. The installers run last, in the constructor's body, when both references are
// already bound.
struct UserModels : testing::Test {
    UserModels() { app.Install(); }

    const MinigameData& FirstGame(MinigameMode mode) const {
        for (const MinigameData* game : app.Resolve<GamesData>().GetAllGames())
            if (game->category->mode == mode)
                return *game;
        // Without this a mode that the catalogue lacks would leave no reference to return; the
        // exception ends the test and names the cause.
        throw ContentError("The catalogue has no such game");
    }

    /// Completes the game on that day of March.
    void Complete(const std::string& id, Quality quality, int day) {
        // The day goes into the date as it is, so callers have to stay between 1 and 31.
        config.CompleteGame(id, quality, ContentIndex(id), DateTime(2024, 3, day));
    }

    /// Each event reported so far, as its name and parameters.
    std::vector<std::string> Events() {
        app.Step();
        std::vector<std::string> lines = Split(Trim(Files::Read(Folders::Current().Data() / "analytics.jsonl")), '\n');
        for (std::string& line : lines) {
            // The 8 skips the key's 7 characters and its colon. From
            // "event":"StarsOwned","parameters":{"Count":0} this makes "StarsOwned" {"Count":0},
            // and the erasure below leaves StarsOwned Count:0.
            line = ReplaceAll(line.substr(line.find("\"event\"") + 8), ",\"parameters\":", " ");
            // Quotes and braces inside values go as well, so expected lines must leave them out,
            // while commas and colons stay.
            std::erase_if(line, [](char c) { return c == '"' || c == '{' || c == '}'; });
        }
        return lines;
    }

    UserDataRun app;
    UserProgressConfig& config = app.Progress();
    UserProgress& progress = config.GetUserData();
};

TEST_F(UserModels, AreStoredInTheirExactForms) {
    ContentIndex index("words");
    index.MoveIndex(4);
    progress.GetOrAddTrainer("lesson");
    config.CompleteTutorial("intro");
    // The completion is counted and its time kept, but this id earns no star, so _lastStarTime
    // stays 0. No Save is called in this test: the text below was written by the calls themselves.
    config.CompleteGame("unknown", Quality::High, index, DateTime::Now());
    EXPECT_EQ(
        Stored("UserProgress"),
        R"({"_trainers":[{"_id":"lesson","_unlockTime":{"_value":0}}],"_games":[{"_id":"unknown",)"
        R"("_firstCompleteTime":{"_value":-8584962976854775808},"_lastStarTime":{"_value":0},)"
        R"("_completeCount":{"_value":1,"_appliedValue":0},"_starsCount":{"_value":0,"_appliedValue":0}}],)"
        R"("_rewards":[],"_contentIndices":[{"_id":"words","_index":4}],)"
        R"("_tutorials":[{"_id":"intro","_complete":true}],"_appliedStars":0,"_ownedStars":0,"_bonusStarsCount":0})");

    // The two skill flags are stored combined, as the single number 10.
    app.Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Female, {4, 5},
                                                       UserSkills::Letters | UserSkills::Words);
    EXPECT_EQ(Stored("UserProfile"), R"({"_gender":2,"_ageRange":{"min":4,"max":5},"_skills":10,"_skin":"",)"
                                     R"("_email":"","_sound":true,"_music":true})");

    // A conversion for an id that has no record yet adds one that is completed from the start.
    app.Resolve<UserPromoConfig>().OnStoreConversion("p");
    EXPECT_EQ(
        Stored("UserPromos"),
        R"({"_promos":[{"_id":"p","_completed":true}],"_promosUnlocked":false,"_lastPromoShownDay":-2147483648})");

    auto& skins = Configs::Load<UserSkinConfig>("config/user-skins");
    // Asking for a state is not a pure read: it adds a locked record for x, which is why x stands
    // before a in the stored list.
    EXPECT_EQ(skins.GetSkinState("x"), UserSkinState::Locked);
    skins.SetCurrentSkin("a");
    EXPECT_EQ(Stored("UserSkins"), R"({"_skinsData":[{"_id":"x","_state":1},{"_id":"a","_state":3}],)"
                                   R"("_currentSkinId":"a","_wardrobeTutorialStep":0})");
    // No line of this test touches this model, so its text comes from the installers. The start
    // time equals _firstCompleteTime above, because the clock did not move in between.
    EXPECT_EQ(Stored("UserDateTime"), R"({"_startTime":{"_value":-8584962976854775808},"_offset":{"_value":0}})");
}

TEST_F(UserModels, FreePlayAddsAStarUpToTheLimitAndALessonKeepsItsBestQuality) {
    const MinigameData& free = FirstGame(MinigameMode::Minigame);
    // With a limit of 5, days 1 to 7 give 7 completions but 5 stars. The limit has to lie between
    // 2 and 29 for the dates used here to be days of March.
    for (int day = 1; day <= free.starsLimit + 2; ++day)
        Complete(free.id, Quality::Low, day);
    const GameProgress& played = progress.GetOrAddGame(free.id);
    EXPECT_EQ(played.GetCompleteCount(), ApplyInt(free.starsLimit + 2, 0));
    EXPECT_EQ(played.GetStarsCount(), ApplyInt(free.starsLimit, 0));
    EXPECT_EQ(played.GetFirstCompleteTime().Value(), DateTime(2024, 3, 1));
    // For a limit of 5 this is 4 March; the completions after it leave the time alone.
    EXPECT_EQ(played.GetLastStarTime().Value(), DateTime(2024, 3, free.starsLimit - 1));

    const std::string& lesson = FirstGame(MinigameMode::Trainer).id;
    int day = 0;
    // High on day 3 is the best result and sets the star time. Low on days 2 and 4 neither moves
    // that time nor takes stars away, so the lesson adds 3 to the sum below.
    for (const Quality quality : {Quality::Normal, Quality::Low, Quality::High, Quality::Low})
        Complete(lesson, quality, ++day);
    EXPECT_EQ(progress.GetOrAddGame(lesson).GetLastStarTime().Value().Day(), 3);
    EXPECT_EQ(progress.GetStars(StarsType::Rewarded), free.starsLimit + 3);
    EXPECT_EQ(progress.GetStars(StarsType::Applied), 0);
}

TEST_F(UserModels, RewardsAreEarnedAtTheirPriceAndOnlyMoveForward) {
    const RewardsOrder& order = app.Resolve<RewardsOrder>();
    const RewardOrderData& first = order.GetRewardOrder().front();
    const RewardOrderData& last = order.GetRewardOrder().back();
    // One star below the price earns nothing, and the single star added afterwards meets the price
    // exactly.
    config.AddBonusStars(first.stars - 1);
    config.ApplyRewards(order);
    EXPECT_TRUE(progress.GetRewards().empty());
    config.AddBonusStars(1);
    config.ApplyRewards(order);
    UserReward& reward = progress.GetOrAddReward(first);
    // Compared by address: the list must hold the very record that GetOrAddReward returns, not a
    // copy.
    EXPECT_THAT(progress.GetNewRewards(), ElementsAre(&reward));

    std::array<const RewardData*, 3> shelf = {last.reward, nullptr, first.reward};
    // Filtering works in place and keeps positions: the unearned reward becomes null, the empty
    // place stays null and the earned one stays third.
    UserRewardBuilder::FilterRewards(shelf, order, progress);
    EXPECT_THAT(shelf, ElementsAre(nullptr, nullptr, first.reward));
    config.OwnRewards();
    // This reward was not earned, so unpacking it must leave its status at None.
    config.Unpack(last.reward->id);
    EXPECT_EQ(progress.FindReward(last.reward->id)->GetStatus(), UserRewardStatus::None);
    EXPECT_EQ(reward.GetStatus(), UserRewardStatus::Owned);

    config.Unpack(reward.GetId());
    EXPECT_THAT(Stored("UserProgress"), HasSubstr(Format(R"("_starsCount":{0},"_status":3)", first.stars)));
    // After completion the earlier steps and another star count are ignored, so a late or repeated
    // call cannot set the record back.
    reward.Complete();
    reward.Own();
    reward.Unpack();
    reward.ApplyRewarded(999);
    EXPECT_EQ(reward.GetStatus(), UserRewardStatus::Completed);
    EXPECT_EQ(reward.GetStarsCount(), first.stars);
}

TEST_F(UserModels, RecordsStayValidThroughGrowthReloadAndReset) {
    GameProgress& game = progress.GetOrAddGame("kept");
    game.DebugSetStarsCount(2, DateTime::Now());
    config.Save();
    GameProgress& unsaved = progress.GetOrAddGame("unsaved");
    unsaved.DebugSetStarsCount(1, DateTime::Now());
    // A hundred more records would make a plain vector move its elements and leave both references
    // dangling; the records have to stay where they are.
    for (int i = 0; i < 100; ++i)
        progress.GetOrAddGame(std::to_string(i));
    // This 3 is not saved, so the load must bring back the 2, and into the same object.
    game.DebugSetStarsCount(3, DateTime::Now());

    config.Load();
    EXPECT_EQ(progress.FindGame("kept"), &game);
    EXPECT_EQ(game.GetStarsCount().GetValue(), 2);
    EXPECT_EQ(progress.FindGame("unsaved"), nullptr);
    // The load dropped this record from the lists, but a holder of the reference may still read it
    // and finds it blank.
    EXPECT_EQ(unsaved.GetStarsCount().GetValue(), 0);

    config.ResetData();
    EXPECT_EQ(game.GetStarsCount().GetValue(), 0);
    EXPECT_EQ(&progress.GetOrAddGame("kept"), &game);
}

TEST_F(UserModels, ThePlayDayCountsWholeDaysSinceTheFirstStart) {
    const DateTimeService& clock = app.Resolve<DateTimeService>();
    WallClock::Current().Shift(24h - 1s);
    EXPECT_EQ(clock.GetCurrentPlayDay(), 0);
    WallClock::Current().Shift(1s);
    EXPECT_EQ(clock.GetCurrentPlayDay(), 1);

    UserDateTimeConfig otherHolder;
    otherHolder.Load();
    // The clock stands 24 hours after the start, so -47 hours gives -23, which still counts as day
    // 0: the division cuts towards zero. One hour less gives -24 and day -1. The service sees the
    // offset although another config object set it.
    otherHolder.AddOffset(TimeSpan::FromHours(-47));
    EXPECT_EQ(clock.GetCurrentPlayDay(), 0);
    otherHolder.AddOffset(TimeSpan::FromHours(-1));
    EXPECT_EQ(clock.GetCurrentPlayDay(), -1);
    otherHolder.ResetOffset();
    EXPECT_EQ(clock.GetTime(), DateTime::Now());
}

TEST(RootInstaller, ASecondStartFindsTheFirstOnesDataAndAppliesIt) {
    const TemporaryFolder folder;
    {
        // The first run has to end before the second begins on the same folder, hence the inner
        // scope.
        UserDataRun first(folder.path);
        auto& profile = first.Install().Resolve<UserProfileConfig>();
        profile.GetUserData().SetMusic(false);
        profile.Save();
        // The stars are neither saved by hand nor applied here. The second run finds a rewarded
        // record because adding them stores them and its installers apply them.
        first.Progress().AddBonusStars(first.Resolve<RewardsOrder>().GetFirstReward()->stars);
    }
    UserDataRun second(folder.path);
    // The shift comes before the installers run, so they already find a start time three days old.
    WallClock::Current().Shift(72h);
    EXPECT_EQ(second.Install().Resolve<DateTimeService>().GetCurrentPlayDay(), 3);
    EXPECT_EQ(second.Progress().GetUserData().GetRewardedRewards().size(), 1u);
    EXPECT_EQ(AudioMixer::Current().GetParameter("MusicRootVolume"), -80);
    EXPECT_EQ(AudioMixer::Current().GetParameter("SoundRootVolume"), 0);
    EXPECT_FALSE(Input::Current().multiTouch);
}

TEST_F(UserModels, AStorageFailureIsReportedToAnalytics) {
    // The text decrypts properly but is incomplete JSON, so it is the parsing that fails.
    StoredSettings::Current().SetString("UserProgress", CryptHelper::Encrypt("{"));
    config.Load();
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // The backslash sequences are literal, since the event file is read as raw JSON text.
    // Comparing just the start keeps the parser's own wording out of the test.
    EXPECT_THAT(Events(),
                ElementsAre(testing::StartsWith("TovuUserModelExceptions fileName:UserProgress,methodName:Load,"
                                                R"(message:methodName: Load\n\rfileName: UserProgress\n\r)")));
}

TEST_F(UserModels, TheGamesEventsCarryTheirParameters) {
    const AnalyticsConfig& analytics = app.Resolve<AnalyticsConfig>();
    analytics.MiniGameLeave("Metro", MinigameContentMode::Letters, true);
    analytics.TrainerGameComplete("t1", Quality::High);
    // Marks on the way are reported, not the counts: 0 to 3 meets the mark 0, 205 to 305 meets 210
    // and 300, and a falling count such as 5 to 4 meets none.
    analytics.StarsOwned(0, 3);
    analytics.StarsOwned(205, 305);
    analytics.StarsOwned(5, 4);
    // Combined flags give one event for each skill, and None gives an event of its own.
    analytics.QuestionnaireSkills(UserSkills::Letters | UserSkills::Words);
    analytics.QuestionnaireSkills(UserSkills::None);
    // A value outside the enum throws before anything is reported, so the list below has no event
    // for it.
    EXPECT_THROW(analytics.QuestionnaireGender(UserGender(9)), ArgumentOutOfRangeError);
    EXPECT_THAT(Events(),
                ElementsAre("MiniGameLeave Id:Metro-Letters,Reason:LeaveApplication",
                            "TrainerGameComplete Id:t1,Quality:3", "StarsOwned Count:0", "StarsOwned Count:210",
                            "StarsOwned Count:300", "QuestionnaireSkills Skills:Letters",
                            "QuestionnaireSkills Skills:Words", "QuestionnaireSkills Skills:None"));
}

TEST(HeroSkins, UnlockByStarsAndDressTheHero) {
    UserDataRun app;
    Assets::Current().Provide("config/hero-girl.yaml",
                              "{type: HeroGenderConfig, _gender: female, _bodySprite: ui/card}");
    auto& profile = Configs::Load<UserProfileConfig>("config/user-profile");
    EXPECT_THROW(profile.GetGenderConfig(), InvalidOperationError);
    profile.UpdateUserProfile(UserGender::Female, {4, 5});
    // The database below has no skin with this id, so the view has to fall back to the default
    // one, whose girl view shows ui/star.
    Configs::Load<UserSkinConfig>("config/user-skins").SetCurrentSkin("withdrawn");
    app.Load(R"(
HeroSkinsInstaller: {_skins: ., _userConfig: config/user-skins}
HeroSkins:
  _userConfig: config/user-skins
  _database:
    _defaultSkin: {_id: plain, _girlView: {_inGameView: ui/star}}
    _starsSkins: [{_id: cheap, _price: 10}, {_id: dear, _price: 20}]
    _extraSkins: [{_id: extra}]
HeroInGameView: {_skinRenderer: Skin, _body: Body, _openMouth1: Mouth, _openMouth2: Mouth, _userProfile: config/user-profile}
children: {Skin: {Sprite: {}}, Body: {Sprite: {}}, Mouth: {Sprite: {}}}
)");
    EXPECT_EQ(app.Get<Sprite>("Skin").image, Assets::Current().Load<Picture>("ui/star"));
    EXPECT_EQ(app.Get<Sprite>("Body").image, Assets::Current().Load<Picture>("ui/card"));

    auto& skins = app.Resolve<HeroSkins>();
    skins.CheckStarsAndUnlockSkins(9);
    EXPECT_FALSE(skins.HasAnySkinsUnlocked());
    skins.CheckStarsAndUnlockSkins(10);
    EXPECT_TRUE(skins.HasAnySkinsUnlocked());
    skins.SetSkin("cheap");
    skins.CheckStarsAndUnlockSkins(19);
    // False although cheap is open: a skin that has been put on no longer counts here, and 19
    // stars are one short of dear.
    EXPECT_FALSE(skins.HasAnySkinsUnlocked());
    EXPECT_EQ(skins.GetCurrentSkinConfig().GetId(), "cheap");
    skins.UnlockExtraSkins();
    EXPECT_TRUE(skins.HasAnySkinsUnlocked());
}

} // namespace
} // namespace Ruridid
