#pragma once

#include "play/driver/Player.h"
#include "shell/RunArgs.h"

namespace Ruridid {
struct MinigameData;
}

namespace Ruridid::Play {

/// One run of a minigame, as its events have told it so far.
class Game : public Tracked {
public:
    Game(Player& player, RunMinigameArgs runArgs) : args(std::move(runArgs)), _player(player) {}

    /// Whether the next answer should be a wrong one. Never for a careful player; a clumsy one errs at the start, and
    /// later often enough to lose a star. Ask once for each answer.
    bool ShouldErr();
    /// Tells the watchdog that the game is going on, where that sends no success, mistake or round event.
    void Progressed();
    /// The last round is over; the victory dialog is on its way.
    bool IsOver() const { return quality != MinigameCompleteQuality::None; }
    bool IsLesson() const { return args.GetRunMode() == MinigameMode::Trainer; }
    /// Saves a picture that many seconds from now, once for each stage and run.
    void Shot(const std::string& stage, float delay = 0);

    const RunMinigameArgs args;
    int roundsCount = 0, questionsCount = 0;
    /// -1 before the first round.
    int roundIndex = -1;
    int successes = 0, mistakes = 0;
    MinigameCompleteQuality quality = MinigameCompleteQuality::None;

private:
    friend class MinigamePlay;

    void Watch();
    void OnFrame();
    bool IsHalfDone() const { return successes > 0 && successes * 2 >= questionsCount; }
    /// How many mistakes in the second half cost the third star.
    int MistakesForAStar() const { return (4 + 5 * questionsCount) / 20 + 1; }

    Player& _player;
    int _lateMistakes = 0, _slips = 0;
    double _progressedAt = 0;
    /// When each stage is due; infinity once it is taken.
    std::map<std::string, double> _shots;
};

struct MinigameScript {
    std::string scene;
    /// Makes one move, or returns at once when there is none to make yet. Called until the game is over, and from any
    /// state that random input may have left.
    std::function<void(Player&, Game&)> move;
    /// A run without mistakes earns three stars.
    bool carefulIsBest = true;
    /// The game has the usual score, so enough mistakes cost a star.
    bool mistakesCost = true;
    /// Whose catalogue entries give the run arguments, if not the scene's own.
    std::string catalogueScene;
};

/// Plays a game as a lesson and in free play, with the arguments that the map would give it; the seed picks the
/// catalogue entries and the content position. A game that is in no lesson is played with its scene's own arguments
/// instead. Checks the stars, the stored progress and the analytics of each run. A clumsy player also taps early,
/// opens and cancels the leave dialog, leaves a third run and closes the app in a fourth. Played on its own, the game
/// fails on two voices at once, and on a line that it cuts off by itself when careful.
void PlayMinigame(Player& player, const MinigameScript& script);

/// Calls `start`, which must begin the switch to the entry's game, and plays that once with the moves of the script
/// named like its scene. Returns as the game is left for the map. That script must do nothing but call PlayMinigame.
MinigameCompleteQuality PlayStartedGame(Player& player, const MinigameData& entry, const std::function<void()>& start);

} // namespace Ruridid::Play
