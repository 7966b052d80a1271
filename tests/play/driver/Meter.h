#pragma once

#include <string>
#include <vector>

namespace Ruridid::Play {

/// Measures a run: the frames of play apart from the work of scene switches, and of launches apart from switches.
class Meter {
public:
    /// The work of starting the app counts towards the launch that the frames after it finish.
    void AddLaunch(double logicMs);
    void AddFrame(double logicMs, double drawMs, bool switching);

    /// The figures as members of a JSON object.
    std::string Json() const;

    static double ResidentMb();
    static double PeakResidentMb();

private:
    std::vector<float> _logic, _frames;
    bool _launching = false;
    double _switchMs = 0, _longestSwitchMs = 0, _longestLaunchMs = 0;
};

} // namespace Ruridid::Play
