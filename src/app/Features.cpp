#include "app/Features.h"

#include "app/HeadphonesController.h"
#include "app/gallery/Gallery.h"
#include "imaging/Imaging.h"
#include "map/Map.h"
#include "minigames/choice/mountaineering/Mountaineering.h"
#include "minigames/choice/nuts/Nuts.h"
#include "minigames/choice/transportation/Transportation.h"
#include "minigames/framework/Framework.h"

namespace Ruridid {

void RegisterFeatures(Registry& registry) {
    RegisterFramework(registry);
    RegisterImaging(registry);
    RegisterStartScene(registry);
    RegisterMap(registry);
    RegisterTransportation(registry);
    RegisterMountaineering(registry);
    RegisterNuts(registry);
    RegisterGallery(registry);
}

} // namespace Ruridid
