/*
 * Keeps the map's views of the hero in step with the user's data. The figure is set at creation
 * and again at each profile refresh event, while the wardrobe's badge changes only when it is told
 * to, as SkinsUpdater does after unlocking.
 */
#include "map/ui/HeroViews.h"

#include "core/animation/BoolAnimator.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "engine/ui/Image.h"
#include "map/MapEvents.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void UIHeroView::OnCreate() {
    RefreshProfile();
    _eventBus->Subscribe<UIRefreshUserProfile>(Bind(this, [this](const UIRefreshUserProfile&) { RefreshProfile(); }));
}

void UIHeroView::RefreshProfile() {
    const UserGender gender = _config->GetUserData().GetGender();
    _girlImage->SetEnabled(gender == UserGender::Female);
    _boyImage->SetEnabled(gender == UserGender::Male);
}

void WardrobeNotification::UpdateNotification() {
    _notificationAnimator->SetValue(_skins->HasAnySkinsUnlocked());
}

void SkinsUpdater::Check() {
    _userSkin->CheckStarsAndUnlockSkins(_userProgress->GetUserData().GetStars(StarsType::Applied));
    _userSkin->UnlockExtraSkins();
    // Comes last, because the badge asks about costumes that the two calls above may just have
    // unlocked.
    _wardrobeNotification->UpdateNotification();
}

} // namespace Ruridid
