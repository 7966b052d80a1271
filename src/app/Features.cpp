#include "app/Features.h"

#include "app/HeadphonesController.h"
#include "app/gallery/Gallery.h"
#include "kit/Kit.h"

namespace Ruridid {

void RegisterFeatures(Registry& registry) {
    RegisterKit(registry);
    RegisterStartScene(registry);
    RegisterGallery(registry);
}

} // namespace Ruridid
