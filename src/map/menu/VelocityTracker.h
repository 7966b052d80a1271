#pragma once

#include <deque>

namespace Ruridid {

/// The speeds of the last few frames.
class VelocityQueue {
public:
    explicit VelocityQueue(int trackVelocityFrames) : _trackVelocityFrames(trackVelocityFrames) {}

    void AddVelocity(float velocity) { _velocities.push_back(velocity); }
    /// Drops the oldest of those beyond its capacity.
    void ClampVelocityQueue();
    /// Their mean; 0 for none.
    float CalcVelocity() const;

private:
    int _trackVelocityFrames;
    std::deque<float> _velocities;
};

/// Measures how fast a dragged coordinate moves, so that it can glide on when the finger lets go.
class VelocityTracker {
public:
    /// Shorter frames are not sampled.
    static constexpr float kTimeEps = 0.001f;

    VelocityTracker(float position, int trackVelocityFrames)
        : _velocityQueue(trackVelocityFrames), _prevPosition(position) {}

    /// Takes this frame's sample.
    void Track(float position);
    /// Stops. The earlier samples still count towards the next mean.
    void Restart(float position);
    /// Takes away that share of the speed.
    void Suppress(float k);
    /// In units a second.
    float GetVelocity() const { return _velocity; }

private:
    VelocityQueue _velocityQueue;
    float _prevPosition;
    float _velocity = 0;
};

} // namespace Ruridid
