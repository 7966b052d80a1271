#include "services/Services.h"

#include "services/auth/TovuAuthFacade.h"
#include "services/bonus/DailyBonusController.h"
#include "services/cloud/CloudSavesController.h"
#include "services/debug/DebugDialog.h"
#include "services/feedback/FeedbackController.h"
#include "services/links/Hrefs.h"
#include "services/links/RateUs.h"
#include "services/parental/ParentalGate.h"
#include "services/profile/UIUserProfileScenario.h"
#include "services/promo/PromoController.h"
#include "services/settings/UISettingsOptionsPage.h"

namespace Ruridid {

void RegisterServices(Registry& registry) {
    RegisterUserProfile(registry);
    RegisterParentalGate(registry);
    RegisterSettingsPages(registry);
    RegisterAuth(registry);
    RegisterCloudSync(registry);
    RegisterFeedback(registry);
    RegisterHrefs(registry);
    RegisterRateUs(registry);
    RegisterDailyBonus(registry);
    RegisterPromo(registry);
    RegisterDebugTools(registry);
}

} // namespace Ruridid
