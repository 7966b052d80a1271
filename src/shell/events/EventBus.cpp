/*
 * Looks up an invoker slot; a new key gets a null pointer, which Locate then fills.
 */
#include "shell/events/EventBus.h"

namespace Ruridid {

std::shared_ptr<void>& IEventBus::Slot(const std::type_info& type, std::string_view eventId) {
    return _invokers[{type, std::string(eventId)}];
}

} // namespace Ruridid
