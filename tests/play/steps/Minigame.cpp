/*
 * Plays a minigame by its script and compares what the app stores and logs with the rules for
 * stars. Enter has a Game listen to the new scene, PlayToVictory repeats the script's move until
 * an event sets the quality, and the checks then read progress and the journal. Game is the state
 * they share: the scene's event bus fills it, and the script, the watchdog and the checks read it.
 * Where progress is compared, it has to be read before Enter. PlayStartedGame borrows a script
 * through a callback that PlayMinigame looks for in the running app.
 */
#include "play/steps/Minigame.h"

#include "data/catalogue/GamesData.h"
#include "data/user/UserProgress.h"
#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/MinigameScenarioRunner.h"
#include "play/steps/Voices.h"
#include "shell/scenes/ScenesSwitcher.h"

#include <fstream>

namespace Ruridid::Play {

// Counts a slip as soon as it returns true, whether or not the game then reports a mistake, so
// asking twice for one answer uses up two. With 10 questions MistakesForAStar is 54 / 20 + 1 = 3,
// and the ninth slip is the last.
bool Game::ShouldErr() {
    // The limit ends the slips of a script that cannot make them count.
    if (!_player.IsClumsy() || _slips > 2 * MistakesForAStar() + 2)
        return false;
    // In the first half one reported mistake is enough, with two tries at it. In the second half
    // only a lesson goes on erring, until the late mistakes suffice to lose the star.
    const bool errs = IsHalfDone() ? IsLesson() && _lateMistakes < MistakesForAStar() : mistakes == 0 && _slips < 2;
    _slips += errs;
    return errs;
}

// Unscaled time matches the watchdog in PlayToVictory, which compares against the same clock.
void Game::Progressed() {
    _progressedAt = Time::UnscaledNow();
}

void Game::Shot(const std::string& stage, float delay) {
    // An entry that exists keeps its due time, so repeated calls, such as "middle" on each success
    // after the half, neither postpone a picture nor take it again.
    _shots.try_emplace(IsLesson() ? stage : "free-" + stage, Time::Now() + delay);
    if (delay == 0)
        OnFrame();
}

void Game::OnFrame() {
    for (auto& [stage, due] : _shots) {
        if (due <= Time::Now()) {
            // Marked before the picture is taken, and kept in the map rather than erased, since
            // the entry is what stops Shot from scheduling the stage again.
            due = std::numeric_limits<double>::infinity();
            _player.Shot(stage);
        }
    }
}

// Runs when a scene has loaded, because the bus belongs to that scene's container. A scene without
// one is passed over.
void Game::Watch() {
    auto* bus =
        World::Current().SceneRoot().GetContainer().TryResolve<EventBus>(MiniGameEventBusBindings::minigameEventBus);
    if (!bus)
        return;
    bus->Subscribe<StartMinigameArgs>(Bind(this, [this](const StartMinigameArgs& event) {
        roundsCount = event.roundsCount;
        questionsCount = event.questionsCount;
    }));
    bus->Subscribe<StartRoundArgs>(Bind(this, [this](const StartRoundArgs& event) {
        roundIndex = event.roundIndex;
        Progressed();
    }));
    bus->Subscribe<SuccessArgs>(Bind(this, [this](const SuccessArgs& event) {
        // Only successes that allow a score bring the half nearer. With 5 questions it is reached
        // at the third, as 3 * 2 >= 5.
        successes += event.allowScore;
        if (IsHalfDone())
            Shot("middle", 0.6f);
        Progressed();
    }));
    bus->Subscribe<MistakeArgs>(Bind(this, [this] {
        // With 10 questions a mistake is late while there are 5, 6 or 7 successes; from 8 on, 80 <
        // 80 fails and it no longer counts towards the lost star.
        ++mistakes;
        // Once the third star is lit, no mistake takes it away.
        _lateMistakes += IsHalfDone() && successes * 10 < questionsCount * 8;
        Shot("mistake", 0.5f);
        Progressed();
    }));
    bus->Subscribe<CompleteMinigameArgs>(Bind(this, [this](const CompleteMinigameArgs& event) {
        // This makes IsOver true, which ends the loop in PlayToVictory.
        quality = event.completeResult.GetQuality();
        Shot("end", 0.7f);
    }));
}

/// The steps that every minigame's script shares.
class MinigamePlay {
public:
    MinigamePlay(Player& player, const MinigameScript& script) : _player(player), _script(script) {}

    void Run() {
        _player.Launch(_script.scene);
        _player.Wait(0.5f);
        // The scene has to be launched first, since the choice reads the app's services and may
        // need the test runner in the scene.
        const std::vector<RunMinigameArgs> runs = ChooseRuns();
        for (const RunMinigameArgs& args : runs)
            PlayThrough(args);
        if (_player.IsClumsy()) {
            // The first run is the lesson, or the scene's own arguments where there is none. The
            // last is the free game if there is one, else the same run again.
            Leave(runs.front());
            Quit(runs.back());
        }
    }

    /// Plays the game that `start` opens, as far as the way back to the map.
    MinigameCompleteQuality RunStarted(const MinigameData& entry, const std::function<void()>& start) {
        // Unlike PlayThrough, this does not start the app anew: the caller goes on in the same app
        // and gets control back while the switch to the map is under way.
        Game game(_player, ArgsOf(entry));
        const Record before = Stored(game.args);
        Enter(game, start);
        PlayToVictory(game, before);
        _player.WaitUntil("the way to the map", [&] { return _player.IsSwitching(); }, 10);
        _player.Expect(Stored(game.args).completed == before.completed + 1, "one more completion to be stored");
        return game.quality;
    }

private:
    struct Record {
        int completed = 0, stars = 0, position = 0;
        bool operator==(const Record&) const = default;
    };

    static bool Has(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

    RunMinigameArgs ArgsOf(const MinigameData& game) const {
        ContentIndex index = _player.Service<UserProgressConfig>().GetContentIndex(game.contentIndexId).Clone();
        // Moves a clone, so the index held by the progress config stays as it is. Seed 42 moves it
        // by 41 and seed 101 by 0.
        index.MoveIndex(int(_player.Seed() - 1) % 100);
        return {game.id, game.minigame, game.database, game.GetLettersValues(), index, game.category->mode, game.mode};
    }

    std::vector<RunMinigameArgs> ChooseRuns() const {
        const std::string& scene = _script.catalogueScene.empty() ? _script.scene : _script.catalogueScene;
        std::vector<const MinigameData*> lessons, free;
        for (const MinigameData* game : _player.Service<GamesData>().GetAllGames())
            if (game->scene == scene)
                (game->category->mode == MinigameMode::Trainer ? lessons : free).push_back(game);

        // Successive seeds walk through the catalogue: with 3 lessons, seed 5 gives 4 % 3 = 1, the
        // second of them.
        const size_t turn = _player.Seed() - 1;
        std::vector runs{lessons.empty() ? _player.The<MinigameScenarioTestRunner>().GetArgs()
                                         : ArgsOf(*lessons[turn % lessons.size()])};
        if (!free.empty())
            runs.push_back(ArgsOf(*free[turn % free.size()]));
        return runs;
    }

    /// Opens the game as a tap on the map would, which ends what the scene was saying.
    void Enter(Game& game) {
        Enter(game, [&] {
            _player.ActForTheChild();
            _player.Service<ScenesSwitcher>().LoadMiniGame(_script.scene, game.args);
        });
    }

    void Enter(Game& game, const std::function<void()>& start) {
        Log::Info("Playing {0} from position {1}", game.args.GetGameId(), game.args.GetContentIndex().GetIndex());
        // The journal's length and both subscriptions come before start(), so that the run's first
        // events are neither counted as old lines nor missed by the Game.
        _journalLines = Journal().size();
        World::Current().sceneLoaded += Bind(&game, &Game::Watch);
        _player.frameEnded += Bind(&game, &Game::OnFrame);
        start();
        // An error also ends the wait, so that a failed load is reported by the next check and not
        // by a timeout.
        _player.WaitUntil("the game to load", [&] { return !_player.IsSwitching() || _player.Errors() > 0; });
        _player.Expect(_player.IsIn(_script.scene), "the game to load");
        // Restarts the watchdog, so that loading time does not count against the first move.
        game.Progressed();
    }

    void PlayThrough(const RunMinigameArgs& args) {
        const Record before = Stored(args);
        Game game(_player, args);
        Enter(game);
        PlayToVictory(game, before);
        // The checks below come after the restart and so compare with what the new app has read
        // back, not with what the old one held in memory.
        ReturnAndRestart(game);

        CheckQuality(game);
        CheckRecord(game, before);
        CheckAnalytics(game, "Complete");
    }

    void PlayToVictory(Game& game, const Record& before) {
        game.Shot("start", 1.5f);
        if (_player.IsClumsy())
            Fidget(game);
        while (!game.IsOver()) {
            // Fails a game in which no event or Progressed call has come for kPatience, where the
            // loop would otherwise go on without end.
            _player.Expect(Time::UnscaledNow() - game._progressedAt < Player::kPatience,
                           Format("progress in round {0} of {1}", game.roundIndex + 1, game.args.GetGameId()));
            // The flag belongs to the MinigamePlay, not to the Game, so one hint is watched across
            // all its runs.
            if (_player.The<VirtualFingerController>().GetState() != VirtualFingerState::None && !_hintSeen)
                WatchHint(game);
            _script.move(_player, game);
            _player.Step(3);
        }

        const SceneObject& next = _player.Object("VictoryDialog/Continue");
        _player.WaitUntil("the victory dialog", [&] { return _player.CanTap(next); });
        _player.Wait(0.5f);
        game.Shot("victory");
        // Completion is stored only once the dialog is left, so progress is still the old one here
        // and has changed by the time the callers look.
        _player.Expect(Stored(game.args) == before, "nothing to be stored before the victory dialog closes");
        _player.Tap(next);
    }

    void WatchHint(Game& game) {
        _hintSeen = true;
        _player.Wait(0.9f);
        game.Shot("hint");
    }

    /// What a child does before listening.
    void Fidget(Game& game) {
        // The leave dialog's Ok is kept from the random taps, as it would end the run that is
        // still to be played to victory.
        _player.Monkey(
            _player.IsMonkey() ? 30 : 1.5f, [&] { return game.IsOver(); },
            [&](const SceneObject& hit) { return hit.IsWithin(_player.Object("LeaveDialog/Ok")); });
        OpenLeaveDialog();
        game.Shot("leave");
        _player.Tap("LeaveDialog/Cancel");
        // A game may stop time again at once, for a dialog of its own that a random tap has earned.
        const auto& leave = _player.Object("LeaveDialog").Get<DialogBase>();
        const auto anotherDialog = [&] {
            const auto dialogs = _player.All<DialogBase>();
            return std::ranges::any_of(dialogs, [](const DialogBase* dialog) { return dialog->IsShowing(); });
        };
        _player.WaitUntil(
            "time to run again", [&] { return !leave.IsShowing() && (Time::Scale() == 1 || anotherDialog()); }, 3);
        _player.Wait(0.4f);
        // Random taps and the dialog may have used up much of the watchdog's patience without any
        // progress event.
        game.Progressed();
    }

    void OpenLeaveDialog() {
        const auto& dialog = _player.Object("LeaveDialog").Get<DialogBase>();
        // Taps nothing if the dialog is open already, and tries up to three times if a tap does
        // not open it.
        for (int taps = 0; taps < 3 && !dialog.IsShowing(); ++taps)
            _player.Tap("LeaveButton");
        _player.Expect(dialog.IsShowing() && Time::Scale() == 0, "the leave dialog to stop the game");
        _player.Wait(0.5f);
    }

    void Leave(const RunMinigameArgs& args) {
        const Record before = Stored(args);
        Game game(_player, args);
        Enter(game);
        _player.Wait(_player.Dice().Range(0.f, 8.f));
        OpenLeaveDialog();
        _player.Tap("LeaveDialog/Ok");
        // Stored needs a running app with the progress read anew, hence the restart before the
        // check.
        ReturnAndRestart(game);
        _player.Expect(Stored(args) == before, "a game that was left to store nothing");
        CheckAnalytics(game, "Leave");
        _player.Expect(Has(Journal().back(), "LeaveMiniGame"), "the leave button as the reason for leaving");
    }

    void Quit(const RunMinigameArgs& args) {
        Game game(_player, args);
        Enter(game);
        _player.Wait(_player.Dice().Range(0.f, 4.f));
        // No restart follows, because the analytics are read straight from the file in the data
        // folder.
        _player.Close();
        CheckAnalytics(game, "Leave");
        _player.Expect(Has(Journal().back(), "LeaveApplication"), "the app's end as the reason for leaving");
    }

    /// Goes as far as the game's scene being gone, then starts the app anew, so that checks see what was saved.
    void ReturnAndRestart(Game& game) {
        _player.WaitUntil("the way to the map", [&] { return World::Current().SceneName() != _script.scene; }, 10);
        // The Game still listens to the player's frames after the relaunch; a picture left pending
        // would show the new app under this run's stage name.
        game._shots.clear();
        _player.Launch(_script.scene);
    }

    void CheckQuality(const Game& game) const {
        const bool isBest = game.quality == MinigameCompleteQuality::High;
        if (_script.carefulIsBest && !_player.IsClumsy())
            _player.Expect(game.mistakes == 0 && isBest,
                           Format("three stars for careful play, not {0} after {1} right answers of {2} and {3} wrong",
                                  int(game.quality), game.successes, game.questionsCount, game.mistakes));
        // A game that reports more successes than questions is left out, since half and star
        // limits are reckoned from the number of questions.
        if (_script.mistakesCost && game._lateMistakes >= game.MistakesForAStar() &&
            game.successes <= game.questionsCount)
            _player.Expect(!isBest, Format("{0} mistakes to cost a star", game.mistakes));
    }

    // A game without a record counts as 0 completions and 0 stars, so the first run compares like
    // any later one.
    Record Stored(const RunMinigameArgs& args) const {
        auto& progress = _player.Service<UserProgressConfig>();
        const GameProgress* game = progress.GetUserData().FindGame(args.GetGameId());
        _player.Expect(!progress.GetUserData().FindGame(""), "no progress record without an id");
        return {game ? game->GetCompleteCount().GetValue() : 0, game ? game->GetStarsCount().GetValue() : 0,
                progress.GetContentIndex(args.GetContentIndex().GetId()).GetIndex()};
    }

    void CheckRecord(const Game& game, const Record& before) const {
        const MinigameData& entry = _player.Service<GamesData>().GameById(game.args.GetGameId());
        // A lesson keeps its best result: 3 stars before and 2 now stay 3. Free play adds one star
        // for each completion up to the limit, whatever the quality: 4 of 5 become 5, and 5 stay
        // 5.
        const int stars = entry.category->mode == MinigameMode::Trainer ? std::max(before.stars, int(game.quality))
                                                                        : std::min(before.stars + 1, entry.starsLimit);
        const Record after = Stored(game.args);
        _player.Expect(after.completed == before.completed + 1, "one more completion to be stored");
        _player.Expect(after.stars == stars, Format("{0} stars to be stored, not {1}", stars, after.stars));
        _player.Expect(after.position == game.args.GetContentIndex().GetIndex(), "the content position to be stored");
    }

    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        std::ifstream file(_player.DataFolder() / "analytics.jsonl");
        // A file that does not exist yet gives no lines. The opening quote in the patterns ties
        // the match to the start of a JSON string.
        for (std::string line; std::getline(file, line);)
            if (Has(line, "\"MiniGame") || Has(line, "\"TrainerGame"))
                lines.push_back(line);
        return lines;
    }

    // A lesson that was completed must add four lines in this order: MiniGameStart,
    // TrainerGameStart, MiniGameComplete, TrainerGameComplete. Free play adds just the two
    // MiniGame ones.
    void CheckAnalytics(const Game& game, const std::string& ending) const {
        std::vector<std::pair<std::string, std::string>> expected;
        for (const std::string& moment : {std::string("Start"), ending}) {
            expected.emplace_back("MiniGame" + moment, game.args.GetGameName());
            if (game.IsLesson())
                expected.emplace_back("TrainerGame" + moment, game.args.GetGameId());
        }
        const std::vector<std::string> lines = Journal();
        // The exact count comes first: it catches surplus events and keeps the indices below
        // within the journal.
        _player.Expect(lines.size() == _journalLines + expected.size(),
                       Format("{0} analytics events, not {1}", expected.size(), lines.size() - _journalLines));
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& [event, id] = expected[i];
            const std::string& line = lines[_journalLines + i];
            _player.Expect(Has(line, event) && Has(line, id), Format("{0} of {1}, not {2}", event, id, line));
        }
    }

    Player& _player;
    const MinigameScript& _script;
    size_t _journalLines = 0;
    bool _hintSeen = false;
};

namespace {

/// Present in the running app while a game's script is being borrowed.
struct BorrowedScript {
    std::function<void(const MinigameScript&)> take;
};

} // namespace

void PlayMinigame(Player& player, const MinigameScript& script) {
    // While PlayStartedGame has lent its callback, the script is handed over and nothing is
    // launched or checked here.
    const BorrowedScript* borrowed = App::Exists() ? App::Current().Find<BorrowedScript>() : nullptr;
    if (borrowed && borrowed->take) {
        borrowed->take(script);
        return;
    }
    const VoiceWitness voices(player);
    MinigamePlay(player, script).Run();
    voices.ExpectNoTalkingOver();
}

MinigameCompleteQuality PlayStartedGame(Player& player, const MinigameData& entry, const std::function<void()>& start) {
    // An entry whose development is not complete is played in the empty game scene, so it needs
    // that scene's script.
    const std::string scene = entry.devStatus == MinigameData::kDevStatusComplete
                                  ? entry.scene
                                  : player.Service<ScenesSwitcher>().EmptyGameScene();
    player.Expect(Scripts().contains(scene), "a script for the scene " + scene);
    std::optional<MinigameCompleteQuality> quality;
    auto& borrowed = App::Current().Get<BorrowedScript>();
    borrowed.take = [&](const MinigameScript& script) {
        // Plays once, even if the script calls PlayMinigame again, and ignores a call for another
        // scene.
        if (!quality && script.scene == scene)
            quality = MinigamePlay(player, script).RunStarted(entry, start);
    };
    Scripts().at(scene)(player);
    // The callback refers to locals of this function, so it must not stay in the app after the
    // return.
    borrowed.take = nullptr;
    player.Expect(quality.has_value(), "the script " + scene + " to call PlayMinigame");
    return *quality;
}

} // namespace Ruridid::Play
