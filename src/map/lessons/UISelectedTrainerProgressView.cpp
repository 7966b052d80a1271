/*
 * Turns a lesson's state and game index into a position on the bar, and moves the bar there at
 * once or by a tween. The check points follow after the bar has arrived. One tween and one refresh
 * counter are shared by all calls, so a newer call takes over from an older one that is still
 * waiting.
 */
#include "map/lessons/UISelectedTrainerProgressView.h"

#include "core/async/PromiseExtension.h"
#include "core/async/TweenAwaiter.h"
#include "engine/base/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Ruridid {
namespace {

bool IsClosed(UITrainerState state) {
    return state == UITrainerState::Timer || state == UITrainerState::Locked;
}

} // namespace

void UISelectedTrainerCheckPoint::SetGameIndex(int gameIndex) {
    // A closed lesson passes -1, which leaves marks with an index of 0 or more unlit.
    _fill->SetEnabled(gameIndex >= _index);
}

void UISelectedTrainerProgressView::RefreshTrainer(TrainerRefreshArgs args) {
    RunPromise(Object(), Bind(this, &UISelectedTrainerProgressView::RefreshTrainerAsync), args);
}

Promise<> UISelectedTrainerProgressView::RefreshTrainerAsync(TrainerRefreshArgs args) {
    const int refresh = ++_refreshes;
    co_await SetProgressAsync(args);
    // A newer refresh began during the wait and will light the marks itself. Going on would put
    // older values over its own.
    if (refresh != _refreshes)
        co_return;
    for (const Ref<UISelectedTrainerCheckPoint>& checkPoint : _checkPoints)
        checkPoint->SetGameIndex(IsClosed(args.trainerState) ? -1 : args.gameIndex);
}

void UISelectedTrainerProgressView::SetProgress(TrainerRefreshArgs args) {
    RunPromise(Object(), Bind(this, &UISelectedTrainerProgressView::SetProgressAsync), args);
}

Promise<> UISelectedTrainerProgressView::SetProgressAsync(TrainerRefreshArgs args) {
    // Worked out first, so that the exception for a lesson without a status leaves the bar and a
    // running tween as they were.
    const float value = GetProgressValue(args);
    // A tween left running would go on writing to the slider and overwrite the new value, even an
    // immediate one.
    _tween.Kill();
    _fill->SetEnabled(!IsClosed(args.trainerState));
    if (args.immediately) {
        _slider->SetValue(value);
        co_return;
    }
    _tween = Tween::Value(
        *this, [this] { return _slider->GetValue(); }, [this](float shown) { _slider->SetValue(shown); }, value,
        _duration);
    co_await ToPromise(_tween);
}

float UISelectedTrainerProgressView::GetProgressValue(const TrainerRefreshArgs& args) const {
    if (IsClosed(args.trainerState))
        return 0;
    if (args.trainerState == UITrainerState::None)
        throw ArgumentError("a lesson without a status has no progress");
    // The flag matters while the status still lags behind: after the last of three games the index
    // stays 2, which would stop the bar at 0.5 with the default points.
    if (args.trainerState == UITrainerState::Complete || args.isTrainerComplete)
        return 1;
    // With the default points index 2 gives 0.5 and index 7 gives 1. The check for an empty list
    // comes first, as std::clamp must not get an upper bound below its lower one.
    return _points.empty() ? 0 : _points[size_t(std::clamp(args.gameIndex, 0, int(_points.size()) - 1))];
}

} // namespace Ruridid
