#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class Animator;

/// The base of the components that play a view's entrance and exit on the Animator of their object. Each promise
/// completes when its state has been entered and left again.
class ShowAnimator : public Component {
public:
    Promise<> Show() { return PlayFlag(_visible, true, _showState); }

protected:
    void Validate() override;

    Animator& GetAnimator() const;
    Promise<> PlayFlag(const std::string& flag, bool value, const std::string& state);
    Promise<> PlayTrigger(const std::string& trigger, const std::string& state);

    std::string _visible = "Visible", _showState = "Show";

    BOOST_DESCRIBE_CLASS(ShowAnimator, (Component), (), (_visible, _showState), ())
};

} // namespace Ruridid
