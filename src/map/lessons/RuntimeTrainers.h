#pragma once

#include "data/catalogue/GamesData.h"
#include "data/user/ProgressRecords.h"

namespace Ruridid {

class GamesDataConfig;
class UserProgress;
class UserProgressConfig;

enum class MiniGameState { None, Complete, Current, Locked };
BOOST_DESCRIBE_ENUM(MiniGameState, None, Complete, Current, Locked)

/// `Timer` is the next lesson while it waits for its day.
enum class UITrainerState { None, Complete, Current, Timer, Locked };
BOOST_DESCRIBE_ENUM(UITrainerState, None, Complete, Current, Timer, Locked)

/// One game of a lesson, with the child's record of it.
struct RuntimeTrainerGame {
    bool IsComplete() const { return progress.GetCompleteCount().GetValue() > 0; }
    bool IsCompleteDirty() const { return progress.GetCompleteCount().GetAppliedValue() > 0; }

    const MinigameData& minigame;
    GameProgress& progress;
    MiniGameState state = MiniGameState::None;
};

/// One lesson as the child has it. What is called dirty here goes by the applied counts, those that the map has
/// already shown, and so lags behind a game that has just ended.
class RuntimeTrainer {
public:
    static constexpr int kStarsPerTrainer = 3;

    RuntimeTrainer(const TrainerData& data, UserProgress& progress);

    bool ContainsGame(std::string_view gameId) const;

    int GetMaxStarsCount() const { return int(games.size()) * kStarsPerTrainer; }
    int MaxTrainerStars() const { return GetMaxStarsCount(); }
    // A stored count that no lesson game could give is taken as the nearest that it could.
    int GetStars() const { return SumStars(&ApplyInt::GetValue); }
    int GetStarsCount() const { return GetStars(); }
    int GetDirtyStars() const { return SumStars(&ApplyInt::GetAppliedValue); }
    bool AllStarsRewarded() const { return GetStars() == GetMaxStarsCount(); }
    bool AllStarsRewardedDirty() const { return GetDirtyStars() == GetMaxStarsCount(); }

    /// The first game not yet completed, or else the last; 0 in a lesson without games.
    int GetGameIndex() const { return FirstIncomplete(&RuntimeTrainerGame::IsComplete); }
    int GetCompleteCount() const { return GetGameIndex(); }
    int GetGameDirtyIndex() const { return FirstIncomplete(&RuntimeTrainerGame::IsCompleteDirty); }
    bool IsStarted() const;
    bool IsTrainerComplete() const;
    bool IsTrainerCompleteDirty() const;

    // These mark the completions and the stars as shown. The caller saves.
    void ApplyGameIndex();
    /// False when there was nothing to apply.
    bool ApplyStars();

    void SetGamesState(MiniGameState state);
    /// The same list on every call.
    const std::vector<Letter*>& GetLettersList() { return _letters = trainerData.GetLetters(); }

    /// When the last of its games was first completed, if all have been.
    std::optional<DateTime> GetTrainerCompleteDate() const;
    /// The midnight as many days after `lastComplete` was finished as the two lessons' day numbers differ.
    std::optional<DateTime> GetUnlockDate(const RuntimeTrainer* lastComplete) const;

    const TrainerData& trainerData;
    UserTrainer& userTrainer;
    std::vector<RuntimeTrainerGame> games;
    UITrainerState status = UITrainerState::None;
    /// Good while the status is Timer.
    DateTime unlockDate;

private:
    int SumStars(int (ApplyInt::*count)() const) const;
    int FirstIncomplete(bool (RuntimeTrainerGame::*isComplete)() const) const;

    std::vector<Letter*> _letters;
};

/// The course, played strictly in order: which game and lesson are current, and which lesson the child is looking at.
/// It is built for each map scene, and saves nothing. The last lesson stays current for good.
class RuntimeTrainers : public Tracked {
public:
    RuntimeTrainers(GamesDataConfig& gamesDataConfig, UserProgressConfig& progress);
    RuntimeTrainers(const GamesData& gamesData, UserProgress& progress);

    std::deque<RuntimeTrainer>& Trainers() { return _trainers; }
    /// Null in an empty course.
    RuntimeTrainer* CurrentTrainer() { return TrainerAt(_currentTrainerIndex); }
    RuntimeTrainer* SelectedTrainer() { return TrainerAt(_selectedTrainerIndex); }
    int CurrentTrainerIndex() const { return _currentTrainerIndex; }
    int SelectedTrainerIndex() const { return _selectedTrainerIndex; }

    void RefreshStatus(const DateTime& currentDate);
    /// A game stays current until its completion has been applied.
    void RefreshMinigamesStatus();
    void RefreshTrainersStatus(const DateTime& currentDate);

    /// The lesson with that id, or else the first with such a game; -1 or null for none.
    int FindTrainerIndex(std::string_view trainerOrGameId) const;
    RuntimeTrainer* FindTrainer(std::string_view trainerOrGameId) {
        return TrainerAt(FindTrainerIndex(trainerOrGameId));
    }

    /// An unknown id changes nothing.
    void SelectTrainer(std::string_view trainerOrGameId);
    /// A lesson of another course selects the current one.
    void SelectTrainer(const RuntimeTrainer& trainer);
    void SelectCurrent() { _selectedTrainerIndex = _currentTrainerIndex; }
    void SelectIndex(int index) { _selectedTrainerIndex = index; }
    bool CanSelectNext() const { return _selectedTrainerIndex < std::ssize(_trainers) - 1; }
    bool CanSelectPrev() const { return _selectedTrainerIndex > 0; }
    void SelectNext() { _selectedTrainerIndex += CanSelectNext(); }
    void SelectPrev() { _selectedTrainerIndex -= CanSelectPrev(); }

    bool IsComplete() const;
    /// Stays below 1, since a finished lesson counts one game short.
    float CalcTotalProgress() const;

private:
    RuntimeTrainer* TrainerAt(int index);
    int IndexWhere(const std::function<bool(const RuntimeTrainer&)>& matches) const;

    std::deque<RuntimeTrainer> _trainers;
    std::vector<RuntimeTrainerGame*> _minigames;
    int _currentTrainerIndex = 0, _currentMinigameIndex = 0, _selectedTrainerIndex = 0;
};

} // namespace Ruridid
