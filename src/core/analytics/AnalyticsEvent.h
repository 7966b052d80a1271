#pragma once

#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <string>
#include <variant>

namespace Ruridid {

/// An exact decimal number: `digits` with the point `scale` places from the right.
struct Decimal {
    int64_t digits = 0;
    int scale = 0;

    std::string ToString() const;
    bool operator==(const Decimal&) const = default;
};

using AnalyticsValue = std::variant<std::string, int, float, Decimal, bool>;
using AnalyticsParameters = NamedList<AnalyticsValue>;

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    /// Gives the event back, so that calls chain. A name that it already has throws ArgumentError.
    virtual IAnalyticsEvent& AddParam(std::string name, AnalyticsValue value) = 0;
};

/// Something that happened in the app: a name and typed parameters.
class AnalyticsEvent : public IAnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name) : eventName(std::move(name)) {}

    AnalyticsParameters parameters;
    std::string eventName;

    AnalyticsEvent& AddParam(std::string name, AnalyticsValue value) override;

    // A parameter of another type than T counts as missing, and a missing one reads as T's empty value.
    template <class T>
    bool HasParam(std::string_view name) const {
        const auto found = Find(name);
        return found != parameters.end() && std::holds_alternative<T>(found->second);
    }

    template <class T>
    T GetParam(std::string_view name) const {
        return HasParam<T>(name) ? std::get<T>(Find(name)->second) : T();
    }

    template <class T>
    T RemoveParam(std::string_view name) {
        const T value = GetParam<T>(name);
        if (HasParam<T>(name))
            parameters.erase(Find(name));
        return value;
    }

private:
    AnalyticsParameters::const_iterator Find(std::string_view name) const;
};

namespace AdRevenueEvents {
inline constexpr const char* kAdRevenue = "AdRevenue";
}

namespace AdRevenueParameters {
inline constexpr const char* kRevenue = "Revenue";
inline constexpr const char* kAdNetwork = "AdNetwork";
inline constexpr const char* kAdUnitId = "AdUnitId";
inline constexpr const char* kAdPlacementId = "AdPlacementId";
inline constexpr const char* kPrecision = "Precision";
inline constexpr const char* kIsoCurrencyCode = "IsoCurrencyCode";
} // namespace AdRevenueParameters

struct AnalyticsAdRevenue {
    Decimal revenue;
    std::string isoCurrencyCode;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementId;
    std::string precision;
};

} // namespace Ruridid
