#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

/// Switches every T on and below its object, inactive objects aside, on and off together with itself.
template <class T>
class EnableGroup : public Component {
public:
    /// Collects the members without changing them.
    void CacheChilds() {
        const std::vector<T*> found = Object().template FindAllInChildren<T>();
        _childs.assign(found.begin(), found.end());
    }

protected:
    void OnCreate() override { Switch(IsEnabled()); }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool enabled) {
        CacheChilds();
        for (const Ref<T>& child : std::vector(_childs))
            if (child)
                child->SetEnabled(enabled);
    }

    std::vector<Ref<T>> _childs;

    BOOST_DESCRIBE_CLASS(EnableGroup, (Component), (), (), ())
};

} // namespace Ruridid
