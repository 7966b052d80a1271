/*
 * Turns the scroll position of the strip into a pose on every update: the sensor gives a level
 * between two marker rectangles, and the animator picks a state by it.
 */
#include "map/lessons/UITrainerAnimator.h"

#include "core/util/Range.h"
#include "map/ui/MapUiHelpers.h"

namespace Ruridid {

float UITrainerCollapseSensor::CollapseLevel() const {
    const RangeFloat range{_expandedPosition->AnchoredPosition().x, _collapsedPosition->AnchoredPosition().x};
    // Markers that coincide have no distance to divide by, and count as expanded.
    return range.Length() > 0 ? range.UnLerp(_scrollPosition->AnchoredPosition().x) : 0;
}

// With anchors at -300 and 0, -200 goes to -300 and -100 to 0. The midpoint -150 goes to the
// expanded anchor, and -400 is returned unchanged.
float UITrainerCollapseSensor::AnchorOffset(float scrollPosition) const {
    const float collapsed = _collapsedAnchor->AnchoredPosition().x, expanded = _expandedAnchor->AnchoredPosition().x;
    if (scrollPosition < collapsed || scrollPosition > expanded)
        return scrollPosition;
    return scrollPosition - collapsed < expanded - scrollPosition ? collapsed : expanded;
}

// The level isn't clamped, so scrolling beyond either marker holds that end's pose.
void UITrainerAnimator::OnUpdate() {
    const float level = _collapseSensor->CollapseLevel();
    if (level < kLevelEps)
        _animatorStateSwitcher->Play(_expandedState, 0);
    else if (level > 1 - kLevelEps)
        _animatorStateSwitcher->Play(_collapsedState, 0);
    else
        _animatorStateSwitcher->Play(_collapseState, level);
}

} // namespace Ruridid
