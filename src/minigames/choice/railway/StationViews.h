#pragma once

#include "minigames/framework/answers/CatchingBucket.h"

namespace Ruridid {
class BoolAnimator;
class ContentUnitChildViews;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::Railway {

struct WagonInfo {
    Ref<Shopping::BucketPlace> place;
};
BOOST_DESCRIBE_STRUCT(WagonInfo, (), (place))

/// The train, whose wagons are loaded one in each round.
class TrainView : public Component {
public:
    int WagonCount() const { return int(_wagonList.size()); }
    const WagonInfo& GetCurrentWagon() const { return At(_wagonList, _currentIndex, "the train's wagons"); }
    void SetCurrentWagon(int index) { _currentIndex = index; }
    /// Turns the wheels and blows the whistle for one arrival or departure.
    void MoveAnimation();
    /// Empties every wagon.
    void Clear();

private:
    std::vector<WagonInfo> _wagonList;
    Ref<TriggerAnimator> _moveAnimator;
    int _currentIndex = 0;

    BOOST_DESCRIBE_CLASS(TrainView, (Component), (), (), (_wagonList, _moveAnimator))
};

/// The ticket office: shows the round's syllable and the wagon that it belongs in.
class CashboxView : public Component {
public:
    void SetContent(IContentUnit& contentUnit, int number);
    BoolAnimator& VisibleAnimator() const;

private:
    Ref<Text> _numberText;
    Ref<ContentUnitChildViews> _contentUnitChildViews;
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(CashboxView, (Component), (), (), (_numberText, _contentUnitChildViews, _visibleAnimator))
};

} // namespace Ruridid::Minigames::Railway
