/*
 * Builds game and reward catalogues from small in-memory tables and compares the results with
 * short joined strings such as "first second". One fixture holds the categories, games and lessons
 * that GamesData reads together with the content from Make; the other holds the stories, stickers,
 * books and star slots that go into RewardsData and from there into RewardsOrder. The tests build
 * the catalogues themselves, so they can edit a table first and see the effect in the next build.
 * The last test carries an order on into the user's progress and the arguments of a sticker book.
 */
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/catalogue/StickerBookRun.h"
#include "data/content/SmallContent.h"
#include "data/user/UserProgress.h"
#include "shell/RunMinigameArgsConfig.h"

namespace Ruridid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

template <class Entries>
std::string Ids(const Entries& entries) {
    std::vector<std::string> ids;
    for (const auto* entry : entries)
        ids.push_back(entry->id);
    return Join(ids, " ");
}

class GamesCatalogueTest : public SmallContent {
protected:
    // The rows carry the edge cases: spaces around Words, a row without an ID, and stray, whose
    // lower-case category matches none. The lesson games ask for Train, Words and db, which fits
    // both first and second.
    GamesTables tables{
        .categories = ReadRows<CategoriesRow>("Category,Visible,Mode\nWords,true,Minigame\nTrainer,false,Trainer", ""),
        .games = ReadRows<MinigameRow>("ID,Category,Minigame,Database,Scene,Title,StarsLimit,Status,DevStatus\n"
                                       "first, Words ,Train,db, train ,First,5,New,Complete\n"
                                       ",Words\n"
                                       "second,Words,Train,db,other\n"
                                       "stray,words",
                                       ""),
        .trainers = ReadRows<TrainersRow>("TrainerId,Day\nlate,2\nearly,1\nalso-early,1", ""),
        .trainersGames = ReadRows<TrainersGameRow>("TrainerId,Order,GameId,Letters,Category,Minigame,Database\n"
                                                   "early,2,e1,\"А, б;Ъ q\",Words,Train,db\n"
                                                   "early,1,e2,б в,Words,Train,db",
                                                   "")};
};

TEST_F(GamesCatalogueTest, LessonGamesCopyTheFirstMatchingFreeGame) {
    const GamesData games(tables, Make({}));
    EXPECT_EQ(Ids(games.GetAllGames()), "first second stray e1 e2");
    EXPECT_EQ(Ids(games.GetVisibleCategories()), "Words");
    EXPECT_EQ(Ids(games.CategoryById("Words").GetMinigames()), "first second");
    // Lessons are sorted by Day and ties keep table order, so late moves from the first row to the
    // end.
    EXPECT_EQ(Ids(games.GetTrainers()), "early also-early late");

    const TrainerData& lesson = *games.GetTrainers()[0];
    EXPECT_EQ(lesson.index, 2);
    // Games stay in table order although the Order column says 2 and 1. The lesson's letters are
    // the union over its games: the second б and the unknown q are gone.
    EXPECT_EQ(Ids(lesson.GetGames()), "e1 e2");
    EXPECT_EQ(Text(lesson.GetLetters()), "а б ъ в");

    const MinigameData& game = games.GameById("e1");
    // Scene, title and devStatus come from first, the earlier of the two matches. Its status New
    // and its limit of 5 stars are not copied, and contentIndexId is the game's own id.
    EXPECT_EQ(std::tie(game.scene, game.title, game.devStatus, game.status, game.contentIndexId),
              std::tuple("train", "First", "Complete", "", "e1"));
    EXPECT_EQ(game.starsLimit, 0);
    EXPECT_EQ(game.mode, MinigameContentMode::Words);
    EXPECT_EQ(game.category, &games.GetTrainerCategory());

    // An unmatched category or id still yields an object with mode None, so the category pointer
    // can be followed here without a null check.
    EXPECT_EQ(games.GameById("stray").category->mode, MinigameMode::None);
    EXPECT_EQ(games.GameById("stray").mode, MinigameContentMode::None);
    EXPECT_EQ(games.GameById("unknown").category->mode, MinigameMode::None);
}

TEST_F(GamesCatalogueTest, AMissingSourceIsLoggedAndARepeatedIdEndsTheBuild) {
    // The source lookup respects case: DB does not find db, so e2 stays in the catalogue without
    // the copied fields.
    tables.trainersGames[1].database = "DB";
    EXPECT_EQ(GamesData(tables, Make({})).GameById("e2").devStatus, "");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("e2 not found: query Train:Words:DB"));

    // Free games and lesson games share one set of ids, so a lesson game cannot be called second
    // as well.
    tables.trainersGames[0].gameId = "second";
    EXPECT_THAT([&] { GamesData(tables, *content); }, testing::ThrowsMessage<ArgumentError>(HasSubstr("second")));
}

TEST_F(GamesCatalogueTest, CopiesOfConfiguredRunArgumentsShareTheirPosition) {
    Assets::Current().Provide("config/run.yaml", "{type: RunMinigameArgsConfig, _args: {_contentIndex: {_index: 4}}}");
    const RunMinigameArgs args = Configs::Load<RunMinigameArgsConfig>("config/run").GetArgs();
    // The index starts at 4 and only the copy is moved by 2, yet the original reads 6.
    RunMinigameArgs(args).GetContentIndex().MoveIndex(2);
    EXPECT_EQ(args.GetContentIndex().GetIndex(), 6);
}

class RewardsCatalogueTest : public testing::Test {
protected:
    void SetSlots(const std::string& rows) { tables.rewards = ReadRows<RewardsRow>("Reward,Stars\n" + rows, ""); }

    std::string Order(const std::vector<EarnedReward>& earned = {}) const {
        const RewardsData rewards(tables);
        const RewardsOrder order(rewards, earned);
        std::vector<std::string> entries;
        for (const RewardOrderData& entry : order.GetRewardOrder())
            entries.push_back(Format("{0}:{1}", entry.reward->id, entry.stars));
        return Join(entries, " ");
    }

    TestApp app{RegisterDataLayer};
    RewardsTables tables{.stories =
                             ReadRows<RewardStoriesRow>("Story,StoryBook\nb1,B\na1,A\na2,A\nlost,Z\na3,A\nb2,B", ""),
                         .stickers = {{"P", ReadRows<RewardStickersRow>("Sticker\np1\np2\np3", "")},
                                      {"Q", ReadRows<RewardStickersRow>("Sticker\nq1", "")}},
                         .books = {{RewardType::Story, ReadRows<RewardBooksRow>("Book\nA\nB", "")},
                                   {RewardType::Sticker, ReadRows<RewardBooksRow>("Book\nP\nQ", "")}}};
};

TEST_F(RewardsCatalogueTest, StoriesGoBookByBookAndStickersTakeTurns) {
    SetSlots("Story chapter,10\nstory,5\nStickers,5\nSticker,0\nSticker,6\nSticker,7\nSticker,8\nStory,15\nStory,20");
    // Slots are sorted by stars, and Sticker,0 gives none. Stories empty book A before B, while
    // stickers alternate between P and Q until Q runs out: p1, q1, p2, then p3.
    EXPECT_EQ(Order(), "a1:5 p1:5 q1:6 p2:7 p3:8 a2:10 a3:15 b1:20");

    const RewardsData rewards(tables);
    const RewardsOrder order(rewards, {});
    // Both ends of the range count: p3 at 8, a2 at 10 and a3 at 15.
    EXPECT_THAT(order.GetRewards({8, 15}), SizeIs(3));
    EXPECT_EQ(order.GetMaxStars(), 20);
    EXPECT_EQ(rewards.GetRewardById("a2").book->GetIndex("a2"), 1);
    EXPECT_EQ(rewards.GetRewardById("lost").type, RewardType::None);
}

TEST_F(RewardsCatalogueTest, EarnedRewardsKeepTheirPriceAndUseUpTheCheapestSlot) {
    SetSlots("Story,5\nStory,10\nStory,15\nStory,20\nStory,25");
    // The earned a2 keeps its 12 stars and uses up the slot at 5, so a1 moves to 10.
    EXPECT_EQ(Order({{"a2", 12}}), "a1:10 a2:12 a3:15 b1:20 b2:25");
    EXPECT_EQ(Order({{"b2", 10}}), "b2:10 a1:10 a2:15 a3:20 b1:25");
    // With false as the third value the reward is left out of the order but still uses up the slot
    // at 5. An id that is not in the tables, as below, uses up none.
    EXPECT_EQ(Order({{"a1", 0, false}}), "a2:10 a3:15 b1:20 b2:25");
    EXPECT_EQ(Order({{"withdrawn", 3}}), "a1:5 a2:10 a3:15 b1:20 b2:25");
}

TEST_F(RewardsCatalogueTest, SpareSlotsAndRepeatedIdsAreReported) {
    SetSlots("Sticker,1\nSticker,2\nSticker,3\nAudio,4");
    // The repeated id is logged under its book P and ends that book, so p3 is lost too and the
    // third sticker slot stays empty. Slots are numbered from 0 in the log.
    tables.stickers[0].rows[1].id = "a1";
    EXPECT_EQ(Order(), "p1:1 q1:2");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("P"));
    EXPECT_THAT(app.log, Contains("unable to locate reward 2:Sticker"));
    EXPECT_THAT(app.log, Contains("unable to locate reward 3:Audio"));

    // Among the stories, in contrast, a repeated id throws.
    tables.stories[0].id = "a1";
    EXPECT_THROW(Order(), ArgumentError);
}

TEST_F(RewardsCatalogueTest, AnAlbumGetsItsOwnUnpackedAndPlacedStickers) {
    tables.stickers[0].rows = ReadRows<RewardStickersRow>("Sticker\np1\np2\np3\np4\np5", "");
    SetSlots("Sticker,1\nSticker,2\nSticker,3\nSticker,4\nSticker,5\nSticker,6");
    const RewardsData rewards(tables);
    const RewardsOrder order(rewards, {});
    auto& progress = Configs::Load<UserProgressConfig>("config/user-progress");
    using enum UserRewardStatus;
    for (const auto& [id, status] :
         {std::pair{"p1", Completed}, {"q1", Unpacked}, {"p2", Unpacked}, {"p3", Unpacked}, {"p4", Owned}})
        progress.GetUserData().GetOrAddReward(*order.FindReward(id)).SetStatus(status);

    const StickerBookRunArgs placing = MakeStickerBookRunArgs("p3", "P", order, progress);
    // The requested sticker comes first, then the other unpacked one of album P. q1 belongs to Q,
    // p4 is merely Owned and p5 has no status, so none of them appears.
    EXPECT_THAT(placing.GetRewardStickers(), ElementsAre("p3", "p2"));
    EXPECT_THAT(placing.GetOwnedStickers(), ElementsAre("p1"));
    EXPECT_EQ(placing.GetForceSticker() + "|" + placing.GetFocusSticker(), "p3|");

    // p1 is already placed, so it is focused instead of forced.
    const StickerBookRunArgs looking = MakeStickerBookRunArgs("p1", "P", order, progress);
    EXPECT_EQ(looking.GetForceSticker() + "|" + looking.GetFocusSticker(), "|p1");
}

} // namespace
} // namespace Ruridid
