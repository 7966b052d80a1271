/*
 * Holds the shipped lessons and games against what the map expects of them: the order of the
 * letters, the days, pictures, voices and number of games. The fixture starts an app with its
 * features registered, so the configs and assets are read as the app reads them.
 */
#include "app/Features.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Utf8.h"
#include "map/ui/LookupConfigs.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

// What the map needs of the shipped tables, beyond the content check.
class Course : public testing::Test {
protected:
    TestApp app{RegisterFeatures};
    const GamesData& games = Configs::Load<GamesDataConfig>("config/games").GetGamesData();
};

TEST_F(Course, TeachesEachLetterInOrderThreeToADay) {
    auto& pictures = Configs::Load<SpritesByNameConfig>("config/map/lesson-pictures");
    const std::vector<std::string> letters = Content::GetLettersOrder();
    ASSERT_EQ(games.GetTrainers().size(), letters.size());
    for (size_t index = 0; const TrainerData* lesson : games.GetTrainers()) {
        SCOPED_TRACE(lesson->id);
        EXPECT_EQ(lesson->title, Utf8::ToUpper(letters[index]));
        // The index advances inside this check, so the title has to be compared before it. Indices
        // 0 to 2 give day 1 and index 3 gives day 2.
        EXPECT_EQ(lesson->day, int(index++ / 3) + 1);
        EXPECT_NE(pictures.GetSprite(lesson->preview), pictures.GetSprite(""));
        EXPECT_TRUE(Assets::Current().TryLoad<AudioClip>("voice/map/" + lesson->id));
        EXPECT_EQ(lesson->GetGames().size(), 4u);
        for (const MinigameData* game : lesson->GetGames())
            EXPECT_EQ(Utf8::ToUpper(game->GetLettersValues().at(0)), lesson->title);
    }
}

TEST_F(Course, ListsOnlyFinishedGamesWithPictures) {
    for (const MinigameData* game : games.GetAllGames()) {
        // The id is added to each message, and the loop goes on after a failure, so one run names
        // all the games that do not fit.
        EXPECT_EQ(game->devStatus, MinigameData::kDevStatusComplete) << game->id;
        EXPECT_TRUE(Assets::Current().TryLoad<Picture>("previews/" + game->preview)) << game->id;
    }
}

} // namespace
} // namespace Ruridid
