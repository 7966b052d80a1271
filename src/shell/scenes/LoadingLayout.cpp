/*
 * Fits the rectangles to their parents in late update. The size watchers recompute only when their
 * own rectangle's size changes, so turning a child does not refit it by itself, while UIFillAmount
 * recomputes every frame.
 */
#include "shell/scenes/LoadingLayout.h"

namespace Ruridid {
namespace {

void Stretch(UiRect& rect, const Insets& margin) {
    rect.anchor = {Vec2(0), Vec2(1)};
    rect.pos = {};
    rect.margin = margin;
}

} // namespace

void UISizeWatcher::OnLateUpdate() {
    const Vec2 size = Object().Get<UiRect>().Size();
    // `_size` starts empty, so the first late update reports a size too.
    if (std::exchange(_size, size) != size)
        OnResized(size);
}

void UIChildRotateFitter::OnResized(Vec2 size) {
    if (!_child)
        return;
    const float angle = glm::radians(std::min(std::abs(std::remainder(_child->Object().LocalAngle(), 360.f)), 90.f));
    // Half the growth per axis: 100x50 at 90 degrees gives (-25, 25), so the child becomes 50x100
    // and covers the parent once turned.
    const Vec2 extra = (size * std::cos(angle) + Vec2(size.y, size.x) * std::sin(angle) - size) / 2.f;
    Stretch(*_child, {-extra.x, -extra.y, -extra.x, -extra.y});
}

void UIChildsHeightFiller::OnResized(Vec2 size) {
    for (size_t i = 0; i < _childs.size(); ++i) {
        const float band = size.y / float(_childs.size());
        UiRect& child = *_childs[i];
        // Height 300 with three children gives y offsets 100, 0 and -100.
        child.SetAnchoredPosition({child.AnchoredPosition().x, (size.y - band) / 2 - band * float(i)});
        child.size.y = band;
    }
}

void UIFillAmount::OnLateUpdate() {
    const float width = Object().Get<UiRect>().Size().x;
    if (_fill)
        Stretch(*_fill, {.left = width * _amountMin, .right = width * (1 - _amountMax)});
}

} // namespace Ruridid
