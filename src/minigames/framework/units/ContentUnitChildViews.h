#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class IContentUnit;

/// Something that shows or says a content unit.
class IContentUnitView {
public:
    virtual ~IContentUnitView() = default;
    /// Null clears the view.
    virtual void SetContentUnit(IContentUnit* contentUnit) = 0;
};

/// Hands a unit to every view that was active on or below its object when it was created.
class ContentUnitChildViews : public Component {
public:
    void SetContentUnit(IContentUnit* contentUnit) {
        for (const auto& view : _childViews)
            view->SetContentUnit(contentUnit);
    }

private:
    void OnCreate() override {
        for (IContentUnitView* view : Object().FindAllInChildren<IContentUnitView>())
            _childViews.emplace_back(view);
    }

    std::vector<Ref<IContentUnitView>> _childViews;

    BOOST_DESCRIBE_CLASS(ContentUnitChildViews, (Component), (), (), ())
};

} // namespace Ruridid
