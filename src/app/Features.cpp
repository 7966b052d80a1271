#include "app/Features.h"

#include "kit/Kit.h"

namespace Ruridid {

void RegisterFeatures(Registry& registry) {
    RegisterKit(registry);
}

} // namespace Ruridid
