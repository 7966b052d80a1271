/*
 * Joins the lesson catalogue with the child's progress, and works out which lesson and game come
 * next. All games are also kept in one flat list in course order; the first incomplete one there
 * is the current game, and its lesson is the current lesson. RefreshStatus derives every state
 * from that, with the date deciding whether the lesson is open or waits. The selected lesson is a
 * separate index, which a refresh leaves alone.
 */
#include "map/lessons/RuntimeTrainers.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/user/UserProgress.h"

namespace Ruridid {

// Records that don't exist yet are added to the progress here, so building a lesson can change the
// user data.
RuntimeTrainer::RuntimeTrainer(const TrainerData& data, UserProgress& progress)
    : trainerData(data), userTrainer(progress.GetOrAddTrainer(data.id)) {
    for (const MinigameData* game : data.GetGames())
        games.push_back({*game, progress.GetOrAddGame(game->id)});
}

bool RuntimeTrainer::ContainsGame(std::string_view gameId) const {
    return std::ranges::any_of(games, [&](const RuntimeTrainerGame& game) { return game.minigame.id == gameId; });
}

// The caller picks which reading of the star count to add up. Each game is limited on its own, so
// extra stars in one can't make up for another, and a negative count adds 0.
int RuntimeTrainer::SumStars(int (ApplyInt::*count)() const) const {
    int sum = 0;
    for (const RuntimeTrainerGame& game : games)
        sum += std::clamp(std::invoke(count, game.progress.GetStarsCount()), 0, kStarsPerTrainer);
    return sum;
}

// With three games, two of them complete, the result is 2. If all are complete the search ends at
// 3 and is cut back to 2, the last game. An empty lesson gives 0, which is not a valid index, so
// callers must check for that before they index.
int RuntimeTrainer::FirstIncomplete(bool (RuntimeTrainerGame::*isComplete)() const) const {
    const auto index = std::ranges::find_if_not(games, isComplete) - games.begin();
    return std::max(0, int(std::min(index, std::ssize(games) - 1)));
}

bool RuntimeTrainer::IsStarted() const {
    return std::ranges::any_of(games, &RuntimeTrainerGame::IsComplete);
}

// Also true for a lesson without games.
bool RuntimeTrainer::IsTrainerComplete() const {
    return std::ranges::all_of(games, &RuntimeTrainerGame::IsComplete);
}

bool RuntimeTrainer::IsTrainerCompleteDirty() const {
    return std::ranges::all_of(games, &RuntimeTrainerGame::IsCompleteDirty);
}

void RuntimeTrainer::ApplyGameIndex() {
    for (RuntimeTrainerGame& game : games)
        game.progress.ApplyCompleteCount();
}

bool RuntimeTrainer::ApplyStars() {
    bool changed = false;
    for (RuntimeTrainerGame& game : games) {
        // A copy taken before the change, since ApplyStars alters the record itself.
        const ApplyInt before = game.progress.GetStarsCount();
        game.progress.ApplyStars();
        changed |= before != game.progress.GetStarsCount();
    }
    return changed;
}

void RuntimeTrainer::SetGamesState(MiniGameState state) {
    for (RuntimeTrainerGame& game : games)
        game.state = state;
}

std::optional<DateTime> RuntimeTrainer::GetTrainerCompleteDate() const {
    std::optional<DateTime> latest;
    for (const RuntimeTrainerGame& game : games) {
        const DateTimeProxy& time = game.progress.GetFirstCompleteTime();
        // One unfinished game, or one without a recorded time, leaves the whole lesson without a
        // date.
        if (!game.IsComplete() || time.IsEmpty())
            return {};
        // An empty optional compares less than any value, so the first time replaces it.
        latest = std::max(latest, std::optional(time.Value()));
    }
    return latest;
}

// Counts whole days from the date on which the previous lesson was finished. If that was day 3,
// finished on Monday at 18:00, a lesson of day 5 opens as Wednesday begins. No previous lesson, or
// one without a completion date, gives no unlock date and so no wait.
std::optional<DateTime> RuntimeTrainer::GetUnlockDate(const RuntimeTrainer* lastComplete) const {
    const std::optional<DateTime> finished = lastComplete ? lastComplete->GetTrainerCompleteDate() : std::nullopt;
    if (!finished)
        return {};
    return finished->Date().AddDays(double(trainerData.day) - lastComplete->trainerData.day);
}

RuntimeTrainers::RuntimeTrainers(GamesDataConfig& gamesDataConfig, UserProgressConfig& progress)
    : RuntimeTrainers(gamesDataConfig.GetGamesData(), progress.GetUserData()) {}

// The flat list points into the lessons' own game lists, so refilling those lists later would
// leave its pointers stale.
RuntimeTrainers::RuntimeTrainers(const GamesData& gamesData, UserProgress& progress) {
    for (const TrainerData* data : gamesData.GetTrainers())
        for (RuntimeTrainerGame& game : _trainers.emplace_back(*data, progress).games)
            _minigames.push_back(&game);
}

// Accepts an index out of range, which lets a refresh ask for the lesson before the first and get
// null.
RuntimeTrainer* RuntimeTrainers::TrainerAt(int index) {
    return index >= 0 && index < std::ssize(_trainers) ? &_trainers[size_t(index)] : nullptr;
}

int RuntimeTrainers::IndexWhere(const std::function<bool(const RuntimeTrainer&)>& matches) const {
    const auto found = std::ranges::find_if(_trainers, matches);
    return found == _trainers.end() ? -1 : int(found - _trainers.begin());
}

// The order matters: the lesson step reads the current game index set by the first step, and may
// then lock games which that step marked as complete or current.
void RuntimeTrainers::RefreshStatus(const DateTime& currentDate) {
    RefreshMinigamesStatus();
    RefreshTrainersStatus(currentDate);
}

void RuntimeTrainers::RefreshMinigamesStatus() {
    if (_minigames.empty())
        return;
    // The search leaves out the last game, so there is a current game even when all are complete:
    // with five finished games the index is 4, and the fifth is marked Current, not Complete.
    const auto current =
        std::ranges::find_if_not(_minigames.begin(), _minigames.end() - 1, &RuntimeTrainerGame::IsCompleteDirty);
    _currentMinigameIndex = int(current - _minigames.begin());
    for (auto game = _minigames.begin(); game != _minigames.end(); ++game)
        (*game)->state = game < current ? MiniGameState::Complete : MiniGameState::Locked;
    (*current)->state = MiniGameState::Current;
}

void RuntimeTrainers::RefreshTrainersStatus(const DateTime& currentDate) {
    if (_minigames.empty())
        return;
    const RuntimeTrainerGame* currentGame = _minigames[size_t(_currentMinigameIndex)];
    // Compares addresses, not ids, so the match is the very entry from the flat list even if two
    // lessons name the same game.
    _currentTrainerIndex = IndexWhere([&](const RuntimeTrainer& trainer) {
        return std::ranges::any_of(trainer.games, [&](const RuntimeTrainerGame& game) { return &game == currentGame; });
    });
    for (int index = 0; RuntimeTrainer & trainer : _trainers)
        trainer.status = index++ < _currentTrainerIndex ? UITrainerState::Complete : UITrainerState::Locked;

    RuntimeTrainer& current = *CurrentTrainer();
    const std::optional<DateTime> unlock = current.GetUnlockDate(TrainerAt(_currentTrainerIndex - 1));
    // Strictly earlier, so the lesson opens at the exact moment of the date. The timer controller
    // tests the opposite condition, and the two must stay in step.
    if (unlock && currentDate < *unlock) {
        current.status = UITrainerState::Timer;
        current.SetGamesState(MiniGameState::Locked);
        // Written only for a waiting lesson; in other states the field may hold an old date.
        current.unlockDate = *unlock;
    } else {
        current.status = UITrainerState::Current;
    }
}

// A lesson's own id takes precedence over a game id, and -1 means that neither matched.
int RuntimeTrainers::FindTrainerIndex(std::string_view trainerOrGameId) const {
    const int byId =
        IndexWhere([&](const RuntimeTrainer& trainer) { return trainer.trainerData.id == trainerOrGameId; });
    return byId >= 0 ? byId
                     : IndexWhere([&](const RuntimeTrainer& trainer) { return trainer.ContainsGame(trainerOrGameId); });
}

// An unknown id leaves the selection as it was, unlike the overload below, which falls back to the
// current lesson.
void RuntimeTrainers::SelectTrainer(std::string_view trainerOrGameId) {
    if (const int index = FindTrainerIndex(trainerOrGameId); index >= 0)
        _selectedTrainerIndex = index;
}

void RuntimeTrainers::SelectTrainer(const RuntimeTrainer& trainer) {
    // Matches by address, so a copy of a lesson counts as not found.
    const int index = IndexWhere([&](const RuntimeTrainer& candidate) { return &candidate == &trainer; });
    _selectedTrainerIndex = index >= 0 ? index : _currentTrainerIndex;
}

bool RuntimeTrainers::IsComplete() const {
    return std::ranges::all_of(_trainers, &RuntimeTrainer::IsTrainerComplete);
}

float RuntimeTrainers::CalcTotalProgress() const {
    int passed = 0;
    for (const RuntimeTrainer& trainer : _trainers)
        passed += trainer.GetGameIndex();
    // A course without games gives 0 and avoids the division by zero.
    return _minigames.empty() ? 0 : float(passed) / float(_minigames.size());
}

} // namespace Ruridid
