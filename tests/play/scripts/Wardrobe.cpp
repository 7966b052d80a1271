/*
 * Plays the wardrobe both as part of the whole app and on its own. The long script prepares a
 * child with just enough stars for the first costume, follows the tutorial from the map, tries on
 * costumes and then restarts to see that the choice was kept. The short one unlocks everything and
 * wears each costume in turn. Both launch once to reach the services and write progress, then
 * launch again so that the app starts from it.
 */
#include "play/steps/Wardrobe.h"
#include "core/animation/BoolAnimator.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "play/steps/Guidance.h"

namespace Ruridid::Play {
namespace {

using namespace Wardrobe;

void ExpectWorn(const Player& player, const std::string& id, UserGender gender) {
    const HeroSkinInGameView& view =
        Skins(player).GetDatabase().GetSkinById(id)->GetViewByGender(gender).GetInGameView();
    // The image alone isn't enough, since a hidden suit could carry the right one, so the object
    // must be active too.
    const Sprite& suit = player.Object("Hero/Suit").Get<Sprite>();
    player.Expect(suit.Object().IsActiveInHierarchy() && suit.image == view.GetSkinSprite(),
                  Format("the hero to be seen in {0}", id));
}

// Taps on the leave button or anything inside it are ruled out, so the steps that follow still
// find the wardrobe open. A monkey gets 30, a merely clumsy child 2.
void Fidget(Player& player) {
    const SceneObject& leave = player.Object("Leave");
    player.Monkey(player.IsMonkey() ? 30 : 2, {}, [&](const SceneObject& hit) { return hit.IsWithin(leave); });
    Settle(player);
}

void PlayWardrobe(Player& player) {
    // The seed settles the gender, so a run can be repeated: 7 plays as female and 8 as male.
    const UserGender gender = player.Seed() % 2 ? UserGender::Female : UserGender::Male;
    player.Launch("wardrobe");
    const std::string gift = Skins(player).GetDatabase().GetStarsSkins().front()->GetId();
    // The last costume must stay locked with only the first one's price in stars, so the list
    // needs at least two costumes of different prices.
    const std::string dearest = Skins(player).GetDatabase().GetStarsSkins().back()->GetId();
    const std::string extra = Skins(player).GetDatabase().GetExtraSkins().front()->GetId();
    const int price = Skins(player).GetDatabase().GetStarsSkins().front()->GetPrice();

    // A child who has just reached the first price.
    player.Service<UserProfileConfig>().UpdateUserProfile(gender, {5, 6});
    auto& progress = player.Service<UserProgressConfig>();
    // FirstSkin is left out on purpose of this list: it is the tutorial this script goes on to
    // play, while PlayWardrobeAlone completes it as well.
    for (const char* id : {"FirstRun", "GameFlow", "FirstReward"})
        progress.CompleteTutorial(id);
    progress.AddBonusStars(price);
    progress.ApplyStars();
    progress.OwnStars();

    player.Launch();
    player.WaitForScene("game-map");
    FollowTutorialStep(player, "map-tutorial");
    player.WaitForScene("wardrobe");
    player.Expect(Slot(player, gift).GetPositionType() == WardrobeSlotPositionType::Active &&
                      Slot(player, gift).GetState() == WardrobeSlotState::Unlocked,
                  "the new costume to wait at the active place");
    if (player.IsClumsy()) {
        // Leaves in the pause after the first step, which must neither outlive the scene nor bring the map's tutorial
        // back.
        TapSlot(player, gift);
        Leave(player);
        player.Expect(Skins(player).GetWardrobeTutorialStep() == WardrobeTutorialStep::SkinUnlock, "the step to stay");
        Enter(player);
        Fidget(player);
        player.Wait(2.5f);
    }
    FollowTutorial(player, gift);

    TurnTo(player, dearest, "LeftArrow");
    player.Shot("locked");
    TapSlot(player, dearest);
    player.Expect(IsExplaining(player), "a locked costume to be explained");
    if (player.IsClumsy())
        Fidget(player);
    Wear(player, extra);
    ExpectWorn(player, extra, gender);
    player.Wait(1);
    player.Shot("extra");
    // The gift is put on last because the checks on the map, after the restart and back in the
    // wardrobe all look for it.
    Wear(player, gift);
    player.Expect(Slot(player, dearest).GetState() == WardrobeSlotState::Locked, "the dearest costume to stay locked");

    Leave(player);
    ExpectWorn(player, gift, gender);
    player.Shot("map");
    player.Launch();
    player.WaitForScene("game-map");
    // An announcement gets three seconds to appear, so that its absence below means something.
    player.Wait(3);
    ExpectWorn(player, gift, gender);
    player.Expect(!player.Object("NewCostume").Get<BoolAnimator>().BoolValue(), "no costume to be announced as new");
    Enter(player);
    ExpectWorn(player, gift, gender);
    player.Expect(player.The<VirtualFingerController>().GetState() == VirtualFingerState::None, "no more tutorial");
}

/// The wardrobe on its own, every costume earned and the tutorial behind: with `--timing`, the figures are the
/// wardrobe's alone.
void PlayWardrobeAlone(Player& player) {
    player.Launch("wardrobe");
    player.Service<UserProfileConfig>().UpdateUserProfile(UserGender::Female, {5, 6});
    auto& progress = player.Service<UserProgressConfig>();
    for (const char* id : {"FirstRun", "GameFlow", "FirstReward", "FirstSkin"})
        progress.CompleteTutorial(id);
    // The last costume's price serves as the number of stars, both for the progress and for the
    // unlocking below.
    const int dearest = Skins(player).GetDatabase().GetStarsSkins().back()->GetPrice();
    progress.AddBonusStars(dearest);
    progress.ApplyStars();
    progress.OwnStars();
    // The map unlocks what the stars pay for, and the rest comes as a present.
    Skins(player).CheckStarsAndUnlockSkins(dearest);
    Skins(player).UnlockExtraSkins();
    player.Launch("wardrobe");
    player.Wait(1);
    player.Shot("start");
    // Wearing every costume in turn makes each of them load and show, and the picture after the
    // loop catches the last one.
    for (const auto& skin : Skins(player).GetDatabase().GetStarsSkins())
        Wear(player, skin->GetId());
    player.Shot("dearest");
    for (const auto& skin : Skins(player).GetDatabase().GetExtraSkins())
        Wear(player, skin->GetId());
}

const Listed kWardrobe("wardrobe", PlayWardrobe);
const Listed kWardrobeAlone("wardrobe-alone", PlayWardrobeAlone);

} // namespace
} // namespace Ruridid::Play
