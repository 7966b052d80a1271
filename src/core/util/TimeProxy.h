#pragma once

#include "engine/platform/DateTime.h"

#include <boost/describe.hpp>

namespace Ruridid {

/// A date and time as user models store it: in its packed form, with 0 for none.
class DateTimeProxy {
public:
    DateTimeProxy() = default;
    DateTimeProxy(const DateTime& value) : _value(value.ToPacked()) {}

    DateTime Value() const { return DateTime::FromPacked(_value); }
    bool IsEmpty() const { return _value == 0; }
    bool operator==(const DateTimeProxy&) const = default;

private:
    int64_t _value = 0;

    BOOST_DESCRIBE_CLASS(DateTimeProxy, (), (), (), (_value))
};

/// A time span as user models store it: in ticks, with 0 for none.
class TimeSpanProxy {
public:
    TimeSpanProxy() = default;
    TimeSpanProxy(TimeSpan value) : _value(value.Ticks()) {}

    TimeSpan Value() const { return TimeSpan(_value); }
    bool IsEmpty() const { return _value == 0; }
    bool operator==(const TimeSpanProxy&) const = default;

private:
    int64_t _value = 0;

    BOOST_DESCRIBE_CLASS(TimeSpanProxy, (), (), (), (_value))
};

} // namespace Ruridid
