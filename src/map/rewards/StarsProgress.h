#pragma once

#include "core/async/Promise.h"
#include "data/user/UserProgress.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class IntFormatConfig;
class Text;

/// A star count without its fraction. A count too large for an int, as a stored one may round to, gives the nearest.
int WholeStars(double stars);

/// Shows a number of stars out of a maximum.
class StarsProgressView : public Component {
public:
    float GetProgress() const { return _progress; }
    void SetProgress(float value);
    float GetMaxProgress() const { return _maxProgress; }
    void SetMaxProgress(float value);
    virtual void Refresh() = 0;

private:
    float _progress = 0;
    float _maxProgress = 1;

    BOOST_DESCRIBE_CLASS(StarsProgressView, (Component), (), (), (_progress, _maxProgress))
};

/// The stars as a number; its format gets the maximum as "{1}".
class StarsProgressTextView : public StarsProgressView {
public:
    void Refresh() override;

private:
    Ref<Text> _text;
    Ref<IntFormatConfig> _format;

    BOOST_DESCRIBE_CLASS(StarsProgressTextView, (StarsProgressView), (), (), (_text, _format))
};

/// Feeds a progress view from the child's star counts: one kind at first, and another once new stars have arrived.
class StarsProgressController : public Component {
public:
    void UpdateProgress();
    Promise<> ShowProgress();

private:
    void OnStart() override;

    Ref<StarsProgressView> _view;
    StarsType _starsInitType = StarsType::Applied;
    StarsType _starsShowType = StarsType::Rewarded;
    Inject<UserProgressConfig> _progress;
    Inject<RewardsOrder> _rewardOrder;

    BOOST_DESCRIBE_CLASS(StarsProgressController, (Component), (), (),
                         (_view, _starsInitType, _starsShowType, _progress, _rewardOrder))
};

} // namespace Ruridid
