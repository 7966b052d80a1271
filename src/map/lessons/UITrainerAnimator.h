#pragma once

#include "engine/ui/UiRect.h"

namespace Ruridid {

class AnimatorStateSwitcher;

/// Tells how far the free-play strip has scrolled past the lessons, which stand at its start. Only the anchored x of
/// its rectangles counts.
class UITrainerCollapseSensor : public Component {
public:
    /// 0 at the expanded position and 1 at the collapsed one; not clamped.
    float CollapseLevel() const;
    /// Moves a position between the two anchors to the nearer of them.
    float AnchorOffset(float scrollPosition) const;

private:
    Ref<UiRect> _collapsedAnchor, _expandedAnchor, _collapsedPosition, _expandedPosition, _scrollPosition;

    BOOST_DESCRIBE_CLASS(UITrainerCollapseSensor, (Component), (), (),
                         (_collapsedAnchor, _expandedAnchor, _collapsedPosition, _expandedPosition, _scrollPosition))
};

/// Poses the way into the lessons, large or small, by how far the strip has scrolled.
class UITrainerAnimator : public Component {
    static constexpr float kLevelEps = 0.0001f;

    void OnUpdate() override;

    Ref<UITrainerCollapseSensor> _collapseSensor;
    Ref<AnimatorStateSwitcher> _animatorStateSwitcher;
    std::string _collapsedState = "Collapsed", _expandedState = "Expanded", _collapseState = "Collapse";

    BOOST_DESCRIBE_CLASS(UITrainerAnimator, (Component), (), (),
                         (_collapseSensor, _animatorStateSwitcher, _collapsedState, _expandedState, _collapseState))
};

} // namespace Ruridid
