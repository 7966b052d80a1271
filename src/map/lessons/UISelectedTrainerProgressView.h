#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "map/lessons/RuntimeTrainers.h"

namespace Ruridid {

class Image;
class Slider;

struct TrainerRefreshArgs {
    UITrainerState trainerState = UITrainerState::None;
    bool isTrainerComplete = false;
    int gameIndex = 0;
    bool immediately = false;
};

/// A mark on the lesson's bar, lit from the game with its index onwards.
class UISelectedTrainerCheckPoint : public Component {
public:
    void SetGameIndex(int gameIndex);

private:
    int _index = 0;
    Ref<Image> _fill;

    BOOST_DESCRIBE_CLASS(UISelectedTrainerCheckPoint, (Component), (), (), (_index, _fill))
};

/// The bar that runs through a lesson's games.
class UISelectedTrainerProgressView : public Component {
public:
    /// Moves the bar, then lights the check points. Without `Async`, a call cancels the one before.
    void RefreshTrainer(TrainerRefreshArgs args);
    Promise<> RefreshTrainerAsync(TrainerRefreshArgs args);
    /// The bar alone.
    void SetProgress(TrainerRefreshArgs args);
    Promise<> SetProgressAsync(TrainerRefreshArgs args);
    /// Throws ArgumentError for a lesson without a status. A game beyond the points takes the last.
    float GetProgressValue(const TrainerRefreshArgs& args) const;

private:
    Ref<Slider> _slider;
    Ref<Image> _fill;
    float _duration = 0.3f;
    /// The bar's value while the game of each index is current.
    std::vector<float> _points{0, 0.25f, 0.5f, 0.75f, 1};
    std::vector<Ref<UISelectedTrainerCheckPoint>> _checkPoints;
    Tween _tween;
    int _refreshes = 0;

    BOOST_DESCRIBE_CLASS(UISelectedTrainerProgressView, (Component), (), (),
                         (_slider, _fill, _duration, _points, _checkPoints))
};

} // namespace Ruridid
