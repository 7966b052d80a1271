/*
 * Plays two runs through the rewards on the map: one takes a sticker from locked to placed, the
 * other takes audio tales from gift to finished track. Stars come from a lesson game or from
 * GrantStars, and they decide which rewards can be opened. The helpers read the stored progress,
 * the texts on screen and the sounds in the mixer, so that the checks can tie what the player sees
 * and hears to what is saved. A reward must be earned before it is unpacked, and a sticker
 * unpacked before it is placed.
 */
#include "play/steps/Rewards.h"

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/audio/AudioMixer.h"
#include "engine/text/Text.h"
#include "play/steps/Map.h"
#include "play/steps/Stickers.h"
#include "shell/RunArgs.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/scenes/ScenesLoader.h"

namespace Ruridid::Play {
namespace {

using Status = UserRewardStatus;

int Stars(const Player& player, StarsType type) {
    return player.Service<UserProgressConfig>().GetUserData().GetStars(type);
}

std::string TextOf(const Player& player, std::string_view path) {
    return player.Object(path).Get<Text>().GetText();
}

/// The rewards that the stars pay for, and no others, are earned.
void ExpectUnlockedInOrder(Player& player) {
    // Checked both ways: with 10 rewarded stars, an entry at 10 must have a status and one at 11
    // must still have none.
    for (const RewardOrderData& entry : player.Service<RewardsOrder>().GetRewardOrder())
        player.Expect((StatusOf(player, entry.reward->id) != Status::None) ==
                          (entry.stars <= Stars(player, StarsType::Rewarded)),
                      entry.reward->id + " to unlock at its price");
}

// Fits only the first stars of a new player, straight after the game that earned them: the bar
// must still read 0, and the badge must end at +1. The rewarded stars are stored at once, while
// the applied ones and the bar catch up when the map has settled.
void WatchStarsFly(Player& player) {
    const int earned = Stars(player, StarsType::Rewarded);
    player.Expect(earned > 0 && TextOf(player, "StarsBar/Count") == "0", "the new stars not to be counted yet");
    player.Wait(1.2f);
    player.Shot("new-stars");
    player.Wait(0.85f);
    player.Shot("flying");
    // A tap in mid-flight must not lose any stars: the checks below are the same with or without
    // it.
    if (player.IsClumsy())
        player.TapAt(Player::ScreenPoint(player.Object("RewardsButton")));
    SettleOnMap(player);
    player.Expect(TextOf(player, "StarsBar/Count") == std::to_string(earned), "the bar to count the stars");
    player.Expect(Stars(player, StarsType::Applied) == earned, "the stars to be applied");
    player.Expect(TextOf(player, "RewardsBadge/Count") == "+1", "the badge to count the first reward");
    player.Shot("badge");
}

// The reward must be earned and still shut. It ends up Unpacked, not Completed, which takes
// placing the sticker in its album.
void UnpackSticker(Player& player, const std::string& id) {
    // Closing the dialog without picking a pack must leave the reward Owned, so that the second
    // tap can open it again.
    if (player.IsClumsy()) {
        TapReward(player, id);
        player.Tap("UnpackSticker/Close");
        player.Wait(1.5f);
        player.Expect(StatusOf(player, id) == Status::Owned, "a pack that is left shut to stay so");
    }
    TapReward(player, id);
    player.Wait(0.5f);
    player.Shot("packs");
    PickStickerPack(player);
    player.Wait(0.5f);
    player.Shot("sticker");
    player.Tap("UnpackSticker/Close");
    player.Wait(0.5f);
    player.Expect(StatusOf(player, id) == Status::Unpacked, "the sticker to be unpacked");
}

void PlayRewards(Player& player) {
    LaunchToMap(player);
    // Kept as a copy, since it is used again after the restart.
    const std::string first = player.Service<RewardsOrder>().GetFirstReward()->reward->id;
    TapReward(player, first);
    player.Tap("FlowHint/Ok");
    player.Wait(0.5f);
    player.Shot("nothing-yet");
    player.Expect(StatusOf(player, first) == Status::None, "a locked reward to stay locked");

    PlayLessonGame(player, NextLessonGame(player));
    WatchStarsFly(player);
    ExpectUnlockedInOrder(player);
    UnpackSticker(player, first);
    // The albums page counts the sticker that waits to be placed, as the album's own badge does.
    OpenRewards(player, "Stickers");
    player.Wait(0.5f);
    player.Shot("albums-waiting");
    player.Expect(TextOf(player, "StickerShelf/Waiting/Count") == "+1", "the albums page to count the waiting sticker");

    GrantStars(player, 60);
    ExpectUnlockedInOrder(player);
    player.Expect(StatusOf(player, first) == Status::Unpacked, "the sticker to be kept across a restart");
    OpenSticker(player, first);
    PlaceWaitingStickers(player);
    LeaveAlbum(player);
    player.Expect(MenuPath(player) == "Rewards/Stars" && StatusOf(player, first) == Status::Completed,
                  "to come back to the strip with the sticker placed");
    player.Wait(1);
    player.Shot("strip");
    player.Tap("StripRight");
    player.Wait(1.5f);
    player.Shot("strip-further");
    OpenRewards(player, "Stickers");
    player.Shot("albums");
    if (player.IsMonkey())
        MonkeyAmongRewards(player, 60);

    // Ten stars past the maximum, so that even the last reward in the order is earned and can be
    // unpacked.
    GrantStars(player, player.Service<RewardsOrder>().GetMaxStars() + 10);
    ExpectUnlockedInOrder(player);
    UnpackSticker(player, std::string(player.Service<RewardsOrder>().GetRewardOrder().back().reward->id));
    player.Shot("strip-end");
}

// Compares the full address, so "turnip" matches only a playing "AudioTracks/turnip.wav".
bool IsTelling(std::string_view track) {
    return std::ranges::any_of(AudioMixer::Current().Playing(), [&](const PlayingSound& sound) {
        return sound.address == Format("AudioTracks/{0}.wav", track);
    });
}

// The track's name is also the id of its reward, which lets one string check both the sound and
// the title on the page. Without a stage no picture is taken.
void Hear(Player& player, const std::string& track, std::string_view stage = {}) {
    player.WaitUntil(track + " to be told", [&] { return IsTelling(track); });
    player.Wait(0.7f);
    player.Expect(TextOf(player, "Reading/Title") == player.Service<RewardsData>().GetRewardById(track).title,
                  "the page to show the tale that is told");
    if (!stage.empty())
        player.Shot(stage);
}

// The blackout stays visible behind an open book, so its going marks the close, whether the player
// closed the book or it closed by itself.
void WaitForBookToClose(Player& player) {
    player.WaitUntil("the book to close",
                     [&] { return !player.Object("Dialogs/Blackout").Get<DialogsBlackout>().IsVisible(); });
    player.Wait(1);
}

/// Nothing on the map leads to the scene of a single track, so the switch is made for the player.
void FinishTrackInItsScene(Player& player, const std::string& track) {
    World::Current().Find<ScenesLoader>()->LoadScene("audio-book", RunAudioTrackArgs(track));
    player.WaitForScene("audio-book");
    player.Wait(1);
    player.Shot("the-end");
    if (player.IsMonkey())
        player.Monkey(5, [&] { return player.IsSwitching(); });
    // The monkey may have left the scene already, and then there is nothing more to tap.
    if (!player.IsSwitching())
        player.Tap("Done");
    SettleOnMap(player);
    player.Expect(MenuPath(player) == "Rewards/Stars", "the map to open on the strip");
    player.Expect(StatusOf(player, track) == Status::Completed, "the track to be completed");
}

void PlayAudioBook(Player& player) {
    LaunchToMap(player);
    // Pays for the tales up to this one and leaves "teremok" locked, which the checks on the last
    // page and on the contents need.
    GrantStars(player, PriceOf(player, "kolobok"));

    TapReward(player, "turnip");
    player.Wait(0.7f);
    player.Shot("gift");
    player.Wait(1.4f);
    player.Shot("cover");
    Hear(player, "turnip", "turnip");
    player.Expect(StatusOf(player, "turnip") == Status::Unpacked, "the tale to be unpacked");
    // Nothing is tapped before this: the book has to go on to the second tale by itself.
    Hear(player, "speckled-hen", "speckled-hen");
    player.Tap("NextTrack");
    player.Wait(0.1f);
    player.Shot("turning");
    Hear(player, "kolobok", "kolobok");
    // The button may be out of reach on the last earned tale, so the tap is only tried. Either way
    // the same tale must go on.
    player.TryTap(player.Object("NextTrack"));
    player.Wait(0.5f);
    player.Expect(IsTelling("kolobok"), "no way on to a tale that is not earned");
    player.Tap("PrevTrack");
    Hear(player, "speckled-hen");
    player.Tap("CloseBook");
    WaitForBookToClose(player);
    player.Expect(!IsTelling("speckled-hen"), "a closed book to be silent");

    OpenRewards(player, "Audio");
    player.Shot("shelf");
    TapBook(player, "folk-tales");
    player.WaitToReach(player.Object("CloseBook"));
    player.Wait(0.3f);
    player.Shot("contents");
    // A tap on the row below must change nothing: the third row still plays its tale afterwards,
    // and "teremok" stays locked.
    if (player.IsClumsy())
        player.TapAt(Player::ScreenPoint(player.Object("Row4/Run")));
    player.Tap("Row3/Run");
    Hear(player, "kolobok");
    // The close button is not tapped here, so the book has to close by itself after the chosen
    // tale.
    WaitForBookToClose(player);
    player.Expect(StatusOf(player, "kolobok") == Status::Unpacked && StatusOf(player, "teremok") == Status::None,
                  "only the chosen tale to be unpacked");
    if (player.IsMonkey())
        MonkeyAmongRewards(player, 60);

    GrantStars(player, PriceOf(player, "teremok"));
    TapReward(player, "teremok");
    Hear(player, "teremok", "teremok");
    player.Tap("CloseBook");
    WaitForBookToClose(player);
    FinishTrackInItsScene(player, "teremok");
}

const Listed kRewards("rewards", PlayRewards);
const Listed kAudioBook("audio-book", PlayAudioBook);

} // namespace
} // namespace Ruridid::Play
