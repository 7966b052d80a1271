/*
 * Runs a letter's strokes one at a time: each is shown, announced, awaited until traced, counted,
 * and played out before the next appears. The presenter also merges the sliders of all strokes
 * into one `updateSlider` event.
 */
#include "kit/learnwrite/WriteTarget.h"

#include "engine/animation/Animator.h"
#include "kit/learnwrite/WriteTargetPart.h"

namespace Ruridid {

void WriteTargetAnimator::Validate() {
    ShowAnimator::Validate();
    GetAnimator().RequireState(_hideState);
    // Only the state for the chosen letter case is required, so an animator may lack the other.
    GetAnimator().RequireState(_lowercase ? _finishLowercaseState : _finishUppercaseState);
}

Promise<> WriteTargetAnimator::Finish() {
    return _lowercase ? PlayTrigger(_finishLowercase, _finishLowercaseState)
                      : PlayTrigger(_finishUppercase, _finishUppercaseState);
}

WriteTargetPresenter::WriteTargetPresenter(WriteTargetView& view)
    : view(view), _animator(view.Object().Find<WriteTargetAnimator>()) {
    for (const auto* part : view.Object().FindAllInChildren<WriteTargetPartView>())
        part->Object().Get<SplineSlider>().onUpdateAmount += Bind(this, [this] { updateSlider(); });
}

int WriteTargetPresenter::GetLinesCount() const {
    return int(view.Object().FindAllInChildren<WriteTargetPartView>().size());
}

Promise<> WriteTargetPresenter::RunScenarioByParts() {
    model = {};
    for (auto* part : view.Object().FindAllInChildren<WriteTargetPartView>())
        model.parts.emplace_back(part->GetPresenter());
    // A copy, so that replacing `model` during an await cannot disturb the loop.
    const auto parts = model.parts;
    for (const auto& part : parts) {
        co_await part->animator->Show();
        startPart(part->view.Object().Get<TovuSpline>());
        co_await part->complete.promise;
        // Counted before the event, so listeners to `completePart` see the new total.
        ++model.completePartsCount;
        completePart(part == parts.back());
        co_await part->animator->Finish();
    }
}

} // namespace Ruridid
