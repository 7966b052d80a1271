#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class TriggerAnimator;
}

namespace Ruridid::Minigames::RobotCharges {

/// One of the robots.
class RobotView : public Component {
public:
    Promise<> Charge();
    /// Runs out of the workshop.
    Promise<> Run();

private:
    Ref<TriggerAnimator> _chargeAnimator, _runAnimator;

    BOOST_DESCRIBE_CLASS(RobotView, (Component), (), (), (_chargeAnimator, _runAnimator))
};

/// Stands for the robot that is charged in this run.
class RobotController : public Component {
public:
    /// Picks a robot at random and activates it.
    void Initialize();
    Promise<> Charge() { return _current->Charge(); }
    Promise<> Run() { return _current->Run(); }

private:
    std::vector<Ref<RobotView>> _robots;
    Ref<RobotView> _current;

    BOOST_DESCRIBE_CLASS(RobotController, (Component), (), (), (_robots))
};

} // namespace Ruridid::Minigames::RobotCharges
