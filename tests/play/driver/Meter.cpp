/*
 * Collects frame times and turns them into figures. Frames of a switch add up to one sum, which
 * the first frame of play closes; that frame and those after it go into the percentile lists.
 */
#include "play/driver/Meter.h"

#include "engine/base/Format.h"

#include <fstream>

namespace Ruridid::Play {
namespace {

double Percentile99(std::vector<float> values) {
    // Takes a copy because nth_element reorders it. With 200 values the index is 198, the second
    // largest; it stays below the size.
    if (values.empty())
        return 0;
    const auto nth = values.begin() + ptrdiff_t(values.size() * 99 / 100);
    std::ranges::nth_element(values, nth);
    return *nth;
}

double StatusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    // The kernel gives these values in kB, so 204800 becomes 200. A missing file or key gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

double Longest(const std::vector<float>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

} // namespace

void Meter::AddLaunch(double logicMs) {
    _launching = true;
    _switchMs = logicMs;
}

void Meter::AddFrame(double logicMs, double drawMs, bool switching) {
    if (switching) {
        _switchMs += logicMs;
        double& longest = _launching ? _longestLaunchMs : _longestSwitchMs;
        longest = std::max(longest, _switchMs);
        return;
    }
    // Counts a launch that no switching frame followed.
    if (_launching)
        _longestLaunchMs = std::max(_longestLaunchMs, _switchMs);
    _launching = false;
    _switchMs = 0;
    _logic.push_back(float(logicMs));
    _frames.push_back(float(logicMs + drawMs));
}

std::string Meter::Json() const {
    return Format(
        R"("logic_p99_ms":{0:0.000},"frame_p99_ms":{1:0.00},"frame_max_ms":{2:0.00},"load_ms":{3:0.0},"launch_ms":{4:0.0},)"
        R"("peak_rss_mb":{5:0.0})",
        Percentile99(_logic), Percentile99(_frames), Longest(_frames), _longestSwitchMs, _longestLaunchMs,
        PeakResidentMb());
}

double Meter::ResidentMb() {
    return StatusMb("VmRSS:");
}

double Meter::PeakResidentMb() {
    return StatusMb("VmHWM:");
}

} // namespace Ruridid::Play
