// The course check: every game loads, and chooses the content of its rounds, at every point of the course where it
// can be started: for each lesson row that names it, and in free play, at every content position that the tables
// tell apart.

#include "coloring/scenarios/ColoringRLEScenarios.h"
#include "data/DataLayer.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/GamesData.h"
#include "data/queries/DatabaseFilters.h"
#include "data/queries/FreeContentQuery.h"
#include "map/launch/MiniGameRunButton.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/MinigameScenarioRunner.h"

namespace Ruridid {
namespace {

/// One app for the whole program: a game's scene is loaded afresh for each start.
class Course : public MinigameFixture {
public:
    void TestBody() override {}

    const GamesData& Games() const { return Configs::Load<GamesDataConfig>("config/games").GetGamesData(); }
    const Content& TheContent() const { return Service<Content>(); }

    /// The content positions that a start of the game can be given, in a lesson or in free play. Past the last of
    /// them a game draws at random from what it drew in order before.
    int Positions(const MinigameData& game) const {
        const DifficultyDatabase* database = TheContent().GetDatabase(game.database);
        if (!database)
            return 1;
        if (!game.letters.empty())
            return int(DifficultyDatabaseLettersFilter(game.GetLettersValues()).Filter(*database).size()) + 2;
        // Free play goes through the letters once for each level, and a run that draws values in order goes
        // through the whole database.
        const auto& rows = database->GetDifficultyData();
        const int levels = std::ranges::max(rows, {}, &DifficultyData::difficulty).difficulty + 2;
        return std::max(levels * int(database->GetLettersOrder().size()), int(database->GetUnits().size()) + 2);
    }

    /// What the child is taught or asked at the start: the lesson's letters, or the letter of the free-play position.
    std::string Letters(const MinigameData& game, int position) const {
        if (!game.letters.empty())
            return Join(game.GetLettersValues(), " ");
        const DifficultyDatabase* database = TheContent().GetDatabase(game.database);
        if (!database || database->GetLettersOrder().empty())
            return "-";
        ContentIndex index;
        index.SetIndex(position);
        const ModeInfo mode = ModeInfo::CreateFreeModeInfo(*database, index);
        const int last = std::ranges::max(database->GetDifficultyData(), {}, &DifficultyData::difficulty).difficulty;
        if (mode.difficultyIndex > last)
            return Format("{0} past the last level", mode.GetLetter());
        return Format("{0} at level {1}", mode.GetLetter(), mode.difficultyIndex);
    }

    /// Starts the game as the map would, at that position, and gives what went wrong until it told how many rounds it
    /// deals, which a game does once it has chosen their content.
    std::string Start(const MinigameData& game, int position) {
        ContentIndex index(game.contentIndexId);
        index.SetIndex(position);
        return Start(game.scene, MakeRunArgs(game, std::move(index), game.category->mode));
    }

    std::string Start(const std::string& scene, const RunMinigameArgs& args) {
        _dealt = false;
        EnterScene(scene, args);
        std::vector<std::string> errors;
        app.RunUntil(
            [&] {
                std::ranges::move(app.TakeErrors(), std::back_inserter(errors));
                return _dealt || !errors.empty() || OnMap();
            },
            kRoundWait);
        app.log.clear();
        if (errors.empty() && OnMap())
            errors.emplace_back("it went back to the map");
        if (errors.empty() && !_dealt)
            errors.emplace_back("it never told its rounds");
        return Join(errors, "; ");
    }

    /// The run arguments that the scene names itself, with which it opens on its own, as the scripts and `--scene`
    /// open it; none once it has gone back to the map.
    std::optional<RunMinigameArgs> OwnArguments() const {
        const auto* runner = World::Current().SceneRoot().FindInChildren<MinigameScenarioTestRunner>(Inactive::Include);
        if (!runner)
            return std::nullopt;
        // Copies of run arguments share the run's position, so each start gets a fresh run from the first one.
        const RunMinigameArgs& own = runner->GetArgs();
        return RunMinigameArgs(own.GetGameId(), own.GetGameName(), own.GetDatabase(), own.GetLetters(),
                               ContentIndex(own.GetContentIndex().GetId()), own.GetRunMode(), own.GetContentMode());
    }

    /// Counts the colours of the picture of a colouring game that names each colour by a unit; null in other games.
    std::function<int()> ColoursCounter() const {
        const SceneObject& root = World::Current().SceneRoot();
        const auto counter = [](const auto* scenario) -> std::function<int()> {
            if (!scenario)
                return {};
            return [scenario] { return int(scenario->Controller().GetColors().size()); };
        };
        if (auto counted = counter(root.FindInChildren<Coloring::ColoringSyllablesRLEScenario>(Inactive::Include)))
            return counted;
        return counter(root.FindInChildren<Coloring::ColoringAuditionRLEScenario>(Inactive::Include));
    }

    /// The colouring games go round an order of pictures, kept apart from the content position: what a picture
    /// asks of the content is a unit for each of its colours.
    int PicturesCount() const {
        const auto count = [](const auto* scenario) { return scenario ? scenario->PicturesCount() : 0; };
        const SceneObject& root = World::Current().SceneRoot();
        return std::max(count(root.FindInChildren<Coloring::ColoringSyllablesRLEScenario>(Inactive::Include)),
                        count(root.FindInChildren<Coloring::ColoringAuditionRLEScenario>(Inactive::Include)));
    }
    Coloring::ColoringPictureIndexConfig& PictureIndex() const {
        return Configs::Load<Coloring::ColoringPictureIndexConfig>("config/coloring-picture-index");
    }
    /// Makes the next start show that picture of an order of so many.
    void ShowNext(int picture, int pictures) const {
        for (int turns = 0; PictureIndex().GetIndex(pictures) != picture && turns < pictures; ++turns)
            PictureIndex().IncrementIndex();
    }

    Course() {
        World::Current().sceneLoaded += Bind(this, [this] {
            auto* bus = World::Current().SceneRoot().GetContainer().TryResolve<EventBus>(
                MiniGameEventBusBindings::minigameEventBus);
            if (bus)
                bus->Subscribe<StartMinigameArgs>(Bind(this, [this](const StartMinigameArgs&) { _dealt = true; }));
        });
    }

private:
    /// Game seconds: a game may speak its task before it deals its first round.
    static constexpr float kRoundWait = 20;

    bool OnMap() const { return World::Current().SceneRoot().FindInChildren<StubMap>(Inactive::Include); }

    bool _dealt = false;
};

Course* course = nullptr;

class GamesLoad : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { course = new Course; }
    static void TearDownTestSuite() { delete std::exchange(course, nullptr); }
};

/// The ids of every game that the course starts: the free-play games, then each lesson's.
std::vector<std::string> GameIds() {
    const TestApp app(RegisterDataLayer);
    std::vector<std::string> ids;
    for (const MinigameData* game : Configs::Load<GamesDataConfig>("config/games").GetGamesData().GetAllGames())
        if (game->devStatus == MinigameData::kDevStatusComplete)
            ids.push_back(game->id);
    return ids;
}

TEST_P(GamesLoad, AtEveryPointOfTheCourse) {
    const MinigameData& game = course->Games().GameById(GetParam());
    ASSERT_EQ(game.id, GetParam());
    // A colouring game shows each of its pictures at the first position, and from then on one of the most colours: a
    // list that holds enough different units for the most colours holds enough for fewer. A picture for each number.
    std::map<int, int> pictureOfColours;
    int pictures = 0;
    for (int position = 0, end = course->Positions(game); position < end; ++position) {
        const std::string where = Format("{0}, {1}, position {2}", game.id, course->Letters(game, position), position);
        std::vector<int> planned{-1};
        if (position > 0 && pictures > 0) {
            planned = {pictureOfColours.rbegin()->second};
        }
        for (size_t i = 0; i < planned.size(); ++i) {
            if (planned[i] >= 0)
                course->ShowNext(planned[i], pictures);
            const std::string error = course->Start(game, position);
            const auto colours = course->ColoursCounter();
            if (colours && pictures == 0)
                pictures = course->PicturesCount();
            const int shown = pictures > 0 ? (course->PictureIndex().GetIndex(pictures) + pictures - 1) % pictures : 0;
            if (!error.empty())
                ADD_FAILURE() << where << (pictures > 0 ? Format(", picture {0}", shown) : "") << ": " << error;
            if (position == 0 && colours) {
                pictureOfColours.try_emplace(colours(), shown);
                if (int(planned.size()) < pictures)
                    planned.push_back(-1);
            }
        }
    }
}

class ScenesOpen : public GamesLoad {};

/// The scenes of the free-play games, the first game of each: every lesson game plays one of them.
std::vector<std::string> SceneGames() {
    const TestApp app(RegisterDataLayer);
    std::vector<std::string> ids, scenes;
    for (const GamesCategory* category : Configs::Load<GamesDataConfig>("config/games").GetGamesData().GetCategories())
        for (const MinigameData* game : category->GetMinigames())
            if (game->letters.empty() && game->devStatus == MinigameData::kDevStatusComplete &&
                std::ranges::find(scenes, game->scene) == scenes.end()) {
                scenes.push_back(game->scene);
                ids.push_back(game->id);
            }
    return ids;
}

TEST_P(ScenesOpen, WithTheirOwnArguments) {
    const MinigameData& game = course->Games().GameById(GetParam());
    course->Start(game, 0);
    ASSERT_TRUE(course->OwnArguments()) << game.scene << " names no run arguments";
    const int pictures = course->PicturesCount();
    for (int start = 0; start < std::max(pictures, 1); ++start) {
        const int picture = pictures > 0 ? course->PictureIndex().GetIndex(pictures) : 0;
        if (const std::string error = course->Start(game.scene, *course->OwnArguments()); !error.empty())
            ADD_FAILURE() << game.scene << ", its own arguments"
                          << (pictures > 0 ? Format(", picture {0}", picture) : "") << ": " << error;
    }
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Course, GamesLoad, testing::ValuesIn(GameIds()), NameOf);
INSTANTIATE_TEST_SUITE_P(Course, ScenesOpen, testing::ValuesIn(SceneGames()), NameOf);

} // namespace
} // namespace Ruridid
