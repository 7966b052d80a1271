/*
 * Turns star counts into lengths along the rewards strip and draws the rays between bar and cards.
 * CalcValue reads a share off the ruler, and the width of the bounds scales it, both for the bar
 * and for positions asked by others.
 */
#include "map/rewards/RewardsRuler.h"

#include "engine/ui/Image.h"

namespace Ruridid {

void RewardsUIProgressView::SetRuler(std::vector<UIProgressUnit> sortedRuler) {
    _ruler = std::move(sortedRuler);
    Refresh();
}

float RewardsUIProgressView::CalcValue(float stars, float maxStars) const {
    constexpr float kEpsilon = 0.01f;
    if (stars < kEpsilon || _ruler.empty())
        return 0;
    // At the maximum or above, the bar ends at the last mark, which may lie short of 1.
    if (maxStars >= stars + kEpsilon) {
        const float t = Clamp01(stars / maxStars);
        for (size_t i = 1; i < _ruler.size(); ++i) {
            const UIProgressUnit &from = _ruler[i - 1], &to = _ruler[i];
            // With marks {0.2, 0.1} and {0.6, 0.5}, 40 of 100 stars give t = 0.4, halfway between
            // them, so the result is 0.3.
            if (to.value >= t)
                return Lerp(from.position, to.position, InverseLerp(from.value, to.value, t));
        }
    }
    return _ruler.back().position;
}

float RewardsUIProgressView::GetProgressUIPosition(int stars) const {
    return CalcValue(float(stars), GetMaxProgress()) * _boundsRect->Size().x;
}

float RewardsUIProgressView::GetProgressUIPosition() const {
    return _progressRect->Size().x;
}

void RewardsUIProgressView::SetValues(float stars, float maxStars) {
    _progressRect->SetSize({CalcValue(stars, maxStars) * _boundsRect->Size().x, _progressRect->Size().y});
}

void RewardRayView::Init(const UIRayViewInitArgs& args) {
    const Vec2 target = args.target->AnchoredPosition();
    _xTarget = target.x;
    _yTarget = target.y;
    SetTarget();
}

void RewardRayView::SetFill(bool value) {
    _isFill = value;
    _fill->SetEnabled(value);
    SetTarget();
}

void RewardRayView::SetTarget() {
    const float offset = _isFill ? _offsetFill : _offsetEmpty;
    const float sign = _yTarget < _yAnchor ? -1 : 1;
    auto& rect = Object().Get<UiRect>();
    Object().SetLocalScale(Vec3(1, sign, 1));
    rect.SetSize({rect.Size().x, std::abs(_yTarget - _yAnchor)});
    // With the anchor at 0, a target at 100 and an offset of 35, the ray is 100 long and centred
    // at 85; a target at -100 mirrors it to -85.
    rect.SetAnchoredPosition({_xTarget, offset * sign + (_yAnchor + _yTarget) / 2});
}

void RewardRayView::OnLateUpdate() {
    _fill->SetEnabled(_isFill);
}

void RewardRaysController::Init(const std::vector<RewardRayInfo>& items) {
    for (const RewardRayInfo& info : items) {
        // Both lists grow together, so one index means the same card in each; SetStarsCount relies
        // on it.
        _infos.push_back(info);
        _rays.emplace_back(_rayViewFactory->Instantiate({info.target}));
    }
}

void RewardRaysController::SetStarsCount(int starsCount) {
    for (size_t i = 0; i < _rays.size(); ++i)
        _rays[i]->SetFill(starsCount >= _infos[i].starts);
}

} // namespace Ruridid
