#pragma once

#include "engine/base/Ref.h"

namespace Ruridid::Minigames::Alien {

class ContentUnitDragDrop;
class ContentUnitReceiver;

namespace BusEvents {

/// A place took the letter dropped on it.
struct ContentUnitApplyBusEvent {
    Ref<ContentUnitDragDrop> dragDrop;
    Ref<ContentUnitReceiver> receiver;
};

/// A place refused the letter dropped on it.
struct ContentUnitCancelBusEvent {
    Ref<ContentUnitDragDrop> dragDrop;
    Ref<ContentUnitReceiver> receiver;
};

/// An eaten letter has reached the alien's mouth.
struct HideCorrectContentUnitBusEvent {};

} // namespace BusEvents

} // namespace Ruridid::Minigames::Alien
