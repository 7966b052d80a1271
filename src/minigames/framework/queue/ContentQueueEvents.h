#pragma once

namespace Ruridid {

class IContentUnit;

/// A right unit was caught.
struct CorrectUnitBusEvent {};

/// A unit is about to fall.
struct UnitWillFallBusEvent {
    IContentUnit* unit = nullptr;
};

} // namespace Ruridid
