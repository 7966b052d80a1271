#pragma once

#include "core/util/EnableGroup.h"
#include "engine/ui/Canvas.h"

namespace Ruridid {

/// Acts whenever its object's rectangle changes size.
class UISizeWatcher : public Component {
protected:
    virtual void OnResized(Vec2 size) = 0;

private:
    void OnLateUpdate() override;

    std::optional<Vec2> _size;
};

/// Sizes a turned child so that it still covers this rectangle.
class UIChildRotateFitter : public UISizeWatcher {
    void OnResized(Vec2 size) override;

    Ref<UiRect> _child;

    BOOST_DESCRIBE_CLASS(UIChildRotateFitter, (Component), (), (), (_child))
};

/// Shares this rectangle's height among the children in equal bands, from the top.
class UIChildsHeightFiller : public UISizeWatcher {
    void OnResized(Vec2 size) override;

    std::vector<Ref<UiRect>> _childs;

    BOOST_DESCRIBE_CLASS(UIChildsHeightFiller, (Component), (), (), (_childs))
};

/// Stretches a child over a span of this rectangle's width.
class UIFillAmount : public Component {
    void OnLateUpdate() override;

    Ref<UiRect> _fill;
    float _amountMin = 0, _amountMax = 1;

    BOOST_DESCRIBE_CLASS(UIFillAmount, (Component), (), (), (_fill, _amountMin, _amountMax))
};

using CanvasEnableGroup = EnableGroup<Canvas>;
using UIFillAmountEnableGroup = EnableGroup<UIFillAmount>;

} // namespace Ruridid
