/*
 * Keeps the points of a minigame and turns them into stars. SetQuestionCount sets the range first,
 * then each answer changes _score at once and starts an animation that moves the bar and
 * afterwards the stars. CalcStars turns points into stars, both for display and to decide whether
 * a mistake may be charged.
 */
#include "minigames/framework/score/MinigameScoreController.h"

#include "core/async/PromiseExtension.h"
#include "minigames/framework/score/ScoreViews.h"

namespace Ruridid {

void MinigameScoreController::SetScoreVisible(bool value) {
    _progressVisible = value;
    _progressBar->Object().SetActive(value);
    _starsView->Object().SetActive(value);
}

int MinigameScoreController::GetStars() {
    _starsSaved = std::max(_starsSaved, CalcStars(_score));
    return _starsSaved;
}

void MinigameScoreController::SetQuestionCount(int questionCount) {
    _score = _startScore;
    _maxScore = _startScore + questionCount * _scorePerQuestion;
    _progressBar->SetProgressMax(_maxScore);
    _progressBar->SetStartProgress(_score);
}

void MinigameScoreController::ReportMistake() {
    // With 10 questions the maximum is 54. A mistake at 19 gives 17, a ratio of 0.31 and one star,
    // so it counts; at 4 it would give 2 and no star, so the score stays.
    const int lowered = std::max(_score - _mistakePrice, 0);
    if (CalcStars(lowered) > 0)
        _score = lowered;
    UpdateViews();
}

void MinigameScoreController::ReportSuccess() {
    _score += _scorePerQuestion;
    UpdateViews();
}

int MinigameScoreController::CalcStars(int score) const {
    if (score == 0)
        return 0;
    const int limits = int(_starsLimits.size());
    const float ratio = _maxScore > 0 ? float(score) / float(_maxScore) : 0;
    // The first limit is never compared: 24 of 54 is 0.44, which passes 0.3 but not 0.6, so the
    // loop returns 1.
    for (int i = 1; i < limits; ++i)
        if (ratio < _starsLimits[i])
            return i - 1;
    return limits - 1;
}

void MinigameScoreController::UpdateViews() {
    RunPromise(Object(), Bind(this, &MinigameScoreController::UpdateViewsAsync));
}

Promise<> MinigameScoreController::UpdateViewsAsync() {
    if (!_progressVisible)
        co_return;
    co_await _progressBar->SetProgressValue(_score);
    _starsView->SetStars(GetStars());
}

} // namespace Ruridid
