#include "kit/Kit.h"

#include "data/DataLayer.h"

namespace Ruridid {

void RegisterKit(Registry& registry) {
    RegisterDataLayer(registry);
}

} // namespace Ruridid
