#include "services/Services.h"

#include "services/parental/ParentalGate.h"
#include "services/profile/UIUserProfileScenario.h"

namespace Ruridid {

void RegisterServices(Registry& registry) {
    RegisterUserProfile(registry);
    RegisterParentalGate(registry);
}

} // namespace Ruridid
