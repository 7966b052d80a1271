#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class AlphaGroup;
struct IdleMotions;

/// Keeps an object gently alive; the motions combine. All but drift and spin are laid on the object just before a frame
/// is drawn and taken off before the next begins, so code, tweens and animators never meet them.
class Idle : public Component {
public:
    /// Takes the motion off every object now, for code that runs between frames.
    static void TakeOffAll();

    /// Degrees each way.
    float sway = 0;
    /// Local units each way. In data a single number means up and down.
    struct Bob {
        static Bob FromData(const Data& data);
        Vec2 value;
    } bob;
    /// The share of its size by which it swells and shrinks.
    Vec2 pulse;
    /// The share of its opacity that it loses.
    float twinkle = 0;
    /// The period of those four.
    float seconds = 3;
    /// Degrees a second.
    float spin = 0;
    /// About how many seconds pass between two blinks, in which its height shrinks to a line.
    float blink = 0;
    /// Local units a second. In data a single number means sideways.
    struct Drift {
        static Drift FromData(const Data& data);
        Vec2 value;
    } drift;
    /// The stretch along the drift's main axis: it leaves at one end and comes back at the other.
    Vec2 wrap{-13, 13};
    /// From 0 to 1; random when not given.
    std::optional<float> phase;
    bool unscaled = false;

protected:
    void Validate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct IdleMotions;

    struct Pose {
        Vec3 position, angles, scale;
        float alpha;
    };

    // The motions step and lay on all of a scene's idles in one pass each, after the frame's own callbacks.
    void Advance(float delta);
    void LayOn();
    void TakeOff();
    /// False while a group at or above the object fades it to nothing.
    bool CanBeSeen();
    Pose ReadPose() const;
    void WritePose(const Pose& pose);

    double _time = 0;
    float _phase = 0;
    Ref<AlphaGroup> _group;
    IdleMotions* _motions = nullptr;
    /// Where it stands in the motions' list while it is enabled.
    size_t _liveIndex = 0;
    /// The groups at and above the object, found again when the hierarchy changes.
    std::vector<const AlphaGroup*> _groupsAbove;
    uint64_t _groupsVersion = 0;
    /// While the motion is laid on: the pose without it and with it.
    std::optional<std::pair<Pose, Pose>> _laid;

    BOOST_DESCRIBE_CLASS(Idle, (Component),
                         (sway, bob, pulse, twinkle, seconds, spin, blink, drift, wrap, phase, unscaled), (), ())
};

} // namespace Ruridid
