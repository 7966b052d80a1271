/*
 * Turns successive positions into a speed averaged over the newest samples; Suppress scales only
 * the stored result, which the next sample computes afresh from the queue.
 */
#include "map/menu/VelocityTracker.h"

#include "engine/scene/App.h"

#include <numeric>

namespace Ruridid {

void VelocityQueue::ClampVelocityQueue() {
    while (!_velocities.empty() && std::ssize(_velocities) > _trackVelocityFrames)
        _velocities.pop_front();
}

float VelocityQueue::CalcVelocity() const {
    if (_velocities.empty())
        return 0;
    return std::accumulate(_velocities.begin(), _velocities.end(), 0.f) / float(_velocities.size());
}

void VelocityTracker::Track(float position) {
    if (Time::Delta() < kTimeEps)
        return;
    _velocityQueue.AddVelocity((position - _prevPosition) / Time::Delta());
    _prevPosition = position;
    // Trimmed after the add and before the mean: with a limit of 3, samples 300, 600, 900 and 1200
    // lose the 300 and average 900.
    _velocityQueue.ClampVelocityQueue();
    _velocity = _velocityQueue.CalcVelocity();
}

void VelocityTracker::Restart(float position) {
    _velocity = 0;
    _prevPosition = position;
}

void VelocityTracker::Suppress(float k) {
    _velocity *= 1 - Clamp01(k);
}

} // namespace Ruridid
