/*
 * Writes exact decimals as text and keeps the parameter names of an event unique.
 */
#include "core/analytics/AnalyticsEvent.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Ruridid {

// The sign is put back last, so that it doesn't count as a digit. Digits -5 with scale 2 give "5",
// padded to "005", then "0.05", then "-0.05".
std::string Decimal::ToString() const {
    std::string text = std::to_string(digits).substr(digits < 0 ? 1 : 0);
    if (scale > 0) {
        text.insert(0, size_t(std::max(0, scale + 1 - int(text.size()))), '0');
        text.insert(text.size() - size_t(scale), ".");
    }
    return (digits < 0 ? "-" : "") + text;
}

AnalyticsParameters::const_iterator AnalyticsEvent::Find(std::string_view name) const {
    return std::ranges::find(parameters, name, &AnalyticsParameters::value_type::first);
}

AnalyticsEvent& AnalyticsEvent::AddParam(std::string name, AnalyticsValue value) {
    if (Find(name) != parameters.end())
        throw ArgumentError(Format("The event {0} already has the parameter {1}", eventName, name));
    parameters.emplace_back(std::move(name), std::move(value));
    return *this;
}

} // namespace Ruridid
