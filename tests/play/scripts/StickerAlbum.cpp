/*
 * Plays the sticker albums in two ways. The long script starts from the map, earns and places one
 * sticker, comes back to find it still there, and then fills the forest, sea and farm albums one
 * after another, reading the expected stickers from the rewards catalogue. Its steps build on the
 * same stored progress, so their order matters. The short scripts launch a single album scene,
 * place what waits there and glide through it.
 */
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "map/stickers/StickerRewardController.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Stickers.h"

namespace Ruridid::Play {
namespace {

using Status = UserRewardStatus;

// The ids keep the order of the rewards catalogue, and the callers rely on it: ids[0] is the
// sticker placed first and ids[1] the one still locked at that time. An album the catalogue
// doesn't mention gives an empty list, which the callers don't expect.
std::vector<std::string> StickersOf(const Player& player, std::string_view album) {
    std::vector<std::string> ids;
    for (const RewardOrderData& entry : player.Service<RewardsOrder>().GetRewardOrder())
        if (entry.reward->book->id == album)
            ids.push_back(entry.reward->id);
    return ids;
}

bool IsToastShown(const Player& player) {
    return player.Object("Toast").Get<Animator>().GetCurrentStateName() == "Shown";
}

/// Random input that never leaves. Whatever it has opened is closed afterwards.
void MonkeyInAlbum(Player& player) {
    player.Monkey(40, {}, [&](const SceneObject& hit) { return hit.IsWithin(player.Object("LeaveButton")); });
    player.Wait(2);
    for (const char* button : {"ReadingDialog/Close", "CloseButton"}) {
        player.TryTap(player.Object(button));
        player.Wait(1);
    }
}

/// Flings the album along until it has come all the way round.
void GlideRound(Player& player) {
    // Each fling drags the finger from 0.8 to 0.35 of the width, which is 0.45 of a screen to the
    // left. Four of them make 1.8 screens of dragging, and the pause after each leaves time for
    // the glide.
    const Vec2 screen = App::Current().ScreenSize();
    for (int fling = 0; fling < 4; ++fling) {
        player.Swipe(screen * Vec2(0.8f, 0.5f), screen * Vec2(0.35f, 0.5f), 0.25f);
        player.Wait(1.5f);
    }
}

void PlaceTheFirstSticker(Player& player, const std::vector<std::string>& ids) {
    GrantStars(player, PriceOf(player, ids[0]));
    OpenSticker(player, ids[0]);
    player.Expect(player.The<StickerRewardController>().IsOpen(), "the window to open for a new sticker");
    player.Expect(PlaceNextSticker(player, "first") == ids[0], "the new sticker to be handed out");
    player.WaitUntil("the word about more stickers", [&] { return IsToastShown(player); }, 4);
    player.Shot("earn-more");
    ReadSticker(player, ids[0], "reading");

    // The first toast has to be gone before the locked sticker is tapped. Otherwise the next wait
    // would be met at once by the old toast and prove nothing about the tap.
    player.WaitUntil("the toast to go", [&] { return !IsToastShown(player); }, 5);
    player.Tap(SwipeToSticker(player, ids[1]).Object());
    player.WaitUntil("the word about a locked sticker", [&] { return IsToastShown(player); }, 1);
    player.Shot("locked");
    LeaveAlbum(player);
    player.Expect(MenuPath(player) == "Rewards/Stars", "the way back to lead to the strip");
}

// The parameter placedBefore tells how many of the album's stickers were placed by earlier steps.
// An album of 8 with 1 placed must show 7 waiting.
void FillAlbum(Player& player, const std::string& album, size_t placedBefore) {
    const std::vector<std::string> ids = StickersOf(player, album);
    // The packs are opened for the player: the rewards' own script does that by hand.
    for (const std::string& id : ids)
        player.Service<UserProgressConfig>().Unpack(id);
    TapBook(player, album);
    player.WaitForScene("stickers-" + album);
    player.Wait(1);
    player.Shot(album + "-waiting");
    player.Expect(player.The<StickerRewardController>().RewardStickers().size() == ids.size() - placedBefore,
                  "every opened sticker to wait");

    // The last sticker is chosen so that the tap, and not the usual order, has to decide which one
    // is handed out next.
    player.Tap(SwipeToSticker(player, ids.back()).Object());
    player.Expect(PlaceNextSticker(player, album) == ids.back(), "a tapped place to bring its own sticker");
    if (player.IsMonkey())
        MonkeyInAlbum(player);
    // Places whatever is still waiting, so the checks below hold however many stickers the monkey
    // has placed by itself.
    PlaceWaitingStickers(player);
    for (const std::string& id : ids)
        player.Expect(StatusOf(player, id) == Status::Completed, id + " to be stored as placed");
    player.Expect(player.Object("Progress").Get<Slider>().GetValue() == 1, "the bar to be full");

    // Index 4 needs an album of at least five stickers.
    ReadSticker(player, ids[4]);
    // The toast was given up to 4 seconds to appear after the first sticker, so the same time
    // passes here before its absence counts.
    player.Wait(4);
    player.Expect(!IsToastShown(player), "no word about more stickers in a full album");
    GlideRound(player);
    for (const SceneObject* page : player.Object("Pages").Children()) {
        // Index 1 is the second sticker found on the page, so each page must hold at least two.
        SwipeToSticker(player, page->FindAllInChildren<StickerController>().at(1)->Id());
        player.Shot(album + "-full");
    }
    LeaveAlbum(player);
    player.Expect(MenuPath(player) == "Rewards/Stickers", "the way back to lead to the shelf");
}

void PlayStickerAlbum(Player& player) {
    LaunchToMap(player);
    const std::vector<std::string> forest = StickersOf(player, "forest");
    PlaceTheFirstSticker(player, forest);

    GrantStars(player, player.Service<RewardsOrder>().GetMaxStars());
    OpenSticker(player, forest[0]);
    const StickerController& kept = *player.The<InfinityScroll>().FindSticker(forest[0]);
    // The middle is x = 0, with a hundredth of a unit allowed for the scroll's rounding.
    player.Expect(kept.State() == StickerState::Owned && std::abs(kept.Object().Position().x) < 0.01f,
                  "the sticker to be there after a restart, in the middle");
    player.Expect(!player.The<StickerRewardController>().IsOpen(), "no window for a sticker that is placed");
    LeaveAlbum(player);

    // The forest already has the sticker from PlaceTheFirstSticker, hence the 1. The other two
    // albums start empty.
    FillAlbum(player, "forest", 1);
    FillAlbum(player, "sea", 0);
    FillAlbum(player, "farm", 0);
}

/// An album on its own, with the stickers that its scene names: the figures of `--timing` are the album's alone.
template <int kAlbum>
void PlayAlone(Player& player) {
    // The template argument picks the scene, so PlayAlone<1> launches stickers-sea. It must stay
    // within 0 to 2, the bounds of this array.
    player.Launch(std::array{"stickers-forest", "stickers-sea", "stickers-farm"}[kAlbum]);
    player.Wait(1);
    player.Shot("start");
    if (player.IsMonkey())
        MonkeyInAlbum(player);
    PlaceWaitingStickers(player);
    GlideRound(player);
    player.Shot("further");
}

const Listed kStickerAlbum("sticker-album", PlayStickerAlbum);
// The album is a template argument so that each entry gets a function of its own that takes
// nothing but the player.
const Listed kForest("stickers-forest", PlayAlone<0>);
const Listed kSea("stickers-sea", PlayAlone<1>);
const Listed kFarm("stickers-farm", PlayAlone<2>);

} // namespace
} // namespace Ruridid::Play
