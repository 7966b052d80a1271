#pragma once

#include "map/rewards/StarsProgress.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class Image;
class UiRect;

/// A mark of the ruler: at this share of the most stars, the bar reaches this share of its length.
struct UIProgressUnit {
    float value = 0;
    float position = 0;
};

/// The bar of the rewards strip. It follows a ruler, so that it reaches each card exactly at that reward's price.
class RewardsUIProgressView : public StarsProgressView {
public:
    void SetRuler(std::vector<UIProgressUnit> sortedRuler);
    /// The share of the bar that is filled; 0 on an empty ruler.
    float CalcValue(float stars, float maxStars) const;
    /// Where the bar ends at that many stars, in its own units.
    float GetProgressUIPosition(int stars) const;
    /// Where it ends now.
    float GetProgressUIPosition() const;
    void SetValues(float stars, float maxStars);
    void Refresh() override { SetValues(GetProgress(), GetMaxProgress()); }

private:
    Ref<UiRect> _boundsRect, _progressRect;
    std::vector<UIProgressUnit> _ruler{{0, 0}, {1, 1}};

    BOOST_DESCRIBE_CLASS(RewardsUIProgressView, (StarsProgressView), (), (), (_boundsRect, _progressRect))
};

struct UIRayViewInitArgs {
    Ref<UiRect> target;
};

/// The line from the bar up or down to one card.
class RewardRayView : public Component {
public:
    void Init(const UIRayViewInitArgs& args);
    void SetFill(bool value);
    void SetTarget();

private:
    void OnLateUpdate() override;

    Ref<Image> _fill;
    float _yAnchor = 0;
    float _offsetEmpty = 35;
    float _offsetFill = 0;
    bool _isFill = false;
    float _xTarget = 0, _yTarget = 0;

    BOOST_DESCRIBE_CLASS(RewardRayView, (Component), (), (), (_fill, _yAnchor, _offsetEmpty, _offsetFill))
};

using RewardRayViewFactory = PrefabFactoryBehaviour<UIRayViewInitArgs, RewardRayView>;

struct RewardRayInfo {
    /// The reward's price in stars.
    int starts = 0;
    Ref<UiRect> target;
};

/// Makes a ray for each card, and fills those whose price has been reached.
class RewardRaysController : public Component {
public:
    void Init(const std::vector<RewardRayInfo>& items);
    void SetStarsCount(int starsCount);

private:
    Ref<RewardRayViewFactory> _rayViewFactory;
    std::vector<RewardRayInfo> _infos;
    std::vector<Ref<RewardRayView>> _rays;

    BOOST_DESCRIBE_CLASS(RewardRaysController, (Component), (), (), (_rayViewFactory))
};

} // namespace Ruridid
