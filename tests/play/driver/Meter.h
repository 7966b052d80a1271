#pragma once

#include <string>
#include <vector>

namespace Ruridid::Play {

/// Measures a run: the frames of play apart from the work of scene switches.
class Meter {
public:
    void AddFrame(double logicMs, double drawMs, bool switching);

    /// The figures as members of a JSON object.
    std::string Json() const;

    static double ResidentMb();
    static double PeakResidentMb();

private:
    std::vector<float> _logic, _frames;
    double _switchMs = 0, _longestSwitchMs = 0;
};

} // namespace Ruridid::Play
