#pragma once

#include "minigames/framework/MinigameScenario.h"

namespace Ruridid {

class MinigameProgressBarView;
class MinigameStarsView;

/// The score of a lesson game: points for right answers, a few taken for wrong ones, and the stars that they come to.
/// A mistake never costs the first star, and stars once shown are kept.
class MinigameScoreController : public Component, public IMinigameScore {
public:
    void SetScoreVisible(bool value) override;
    int GetStars() override;
    void SetQuestionCount(int questionCount) override;
    void ReportMistake() override;
    void ReportSuccess() override;

private:
    int CalcStars(int score) const;
    void UpdateViews();
    Promise<> UpdateViewsAsync();

    Ref<MinigameStarsView> _starsView;
    Ref<MinigameProgressBarView> _progressBar;
    int _scorePerQuestion = 5;
    int _startScore = 4;
    int _mistakePrice = 2;
    /// The share of a perfect score at which each number of stars begins.
    std::vector<float> _starsLimits{0, 0.3f, 0.6f, 0.9f};
    int _score = 0;
    int _maxScore = 0;
    bool _progressVisible = false;
    int _starsSaved = 0;

    BOOST_DESCRIBE_CLASS(MinigameScoreController, (Component), (), (),
                         (_starsView, _progressBar, _scorePerQuestion, _startScore, _mistakePrice, _starsLimits))
};

/// Binds the score in a scene that has no round progress.
class MinigameScoreInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance<IMinigameScore>(*_minigameScore); }

    Ref<MinigameScoreController> _minigameScore;

    BOOST_DESCRIBE_CLASS(MinigameScoreInstaller, (Installer), (), (), (_minigameScore))
};

} // namespace Ruridid
