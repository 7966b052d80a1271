#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

/// Tells when it is enabled and disabled.
class EventTrigger : public Component {
public:
    Event<> enable, disable;

private:
    void OnEnable() override { enable(); }
    void OnDisable() override { disable(); }

    BOOST_DESCRIBE_CLASS(EventTrigger, (Component), (), (), ())
};

} // namespace Ruridid
