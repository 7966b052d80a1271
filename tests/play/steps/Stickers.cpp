/*
 * Drives a sticker album by pointer: it swipes places into view, drags waiting stickers from the
 * reward window onto them, and taps placed ones to hear their names. PlaceNextSticker is the core,
 * and PlaceWaitingStickers repeats it until the window lists no more rewards. Results are read
 * from the live controllers and the audio mixer, with fixed waits in between for motion to finish.
 */
#include "play/steps/Stickers.h"

#include "engine/audio/AudioMixer.h"
#include "map/stickers/StickerRewardController.h"
#include "play/steps/Map.h"

namespace Ruridid::Play {
namespace {

StickerController& Sticker(const Player& player, std::string_view id) {
    StickerController* sticker = player.The<InfinityScroll>().FindSticker(id);
    player.Expect(sticker != nullptr, Format("the album to have a place for {0}", id));
    return *sticker;
}

void OpenWindow(Player& player) {
    if (!player.The<StickerRewardController>().IsOpen())
        player.Tap("OpenButton");
    player.Wait(0.8f);
}

// Needs the window open, because it works on the held item. The two slips are rolled apart, so
// neither, one or both may happen, and after each the window is open again with the sticker back
// at rest for the real drag.
void Fumble(Player& player) {
    const StickerRewardController& window = player.The<StickerRewardController>();
    const SceneObject& item = player.Object("Held/Item");
    if (player.Slips()) {
        player.Tap("CloseButton");
        OpenWindow(player);
    }
    if (player.Slips()) {
        const Vec2 rest = Player::ScreenPoint(item);
        // Lets go three tenths of the way to the target: from x = 200 towards 1000 the sticker is
        // dropped at 440.
        player.DragTo(item, Lerp(rest, Player::ScreenPoint(player.Object("Window/Target")), 0.3f));
        player.Wait(1.5f);
        player.Expect(!window.IsCompleting() && glm::distance(Player::ScreenPoint(item), rest) < 5,
                      "a sticker that is dropped short to go back");
    }
}

bool IsSaying(const std::string& address) {
    return std::ranges::any_of(AudioMixer::Current().Playing(),
                               [&](const PlayingSound& sound) { return sound.address == address; });
}

} // namespace

StickerController& SwipeToSticker(Player& player, std::string_view stickerId) {
    StickerController& sticker = Sticker(player, stickerId);
    const Vec2 screen = App::Current().ScreenSize();
    for (int swipes = 0;; ++swipes) {
        const float away = Player::ScreenPoint(sticker.Object()).x - screen.x / 2;
        if (std::abs(away) < screen.x * 0.25f)
            return sticker;
        player.Expect(swipes < 12, Format("swipes to lead to {0}", stickerId));
        // The finger moves against the offset, to pull the sticker inwards. On a screen 1000 wide,
        // a sticker 900 right of the middle gives 630, clamped to 600, so the swipe runs from x =
        // 800 to 200.
        const Vec2 half(std::clamp(away * 0.7f, -screen.x * 0.6f, screen.x * 0.6f) / 2, 0);
        player.Swipe(screen / 2.f + half, screen / 2.f - half, 0.6f);
        player.Wait(1.5f);
    }
}

std::string PlaceNextSticker(Player& player, std::string_view stage) {
    const StickerRewardController& window = player.The<StickerRewardController>();
    OpenWindow(player);
    Fumble(player);
    // Copied before the drag, since PlaceWaitingStickers counts on the list getting shorter as
    // stickers are placed.
    const std::string id = window.RewardStickers().at(0);
    if (!stage.empty())
        player.Shot(Format("{0}-window", stage));

    const StickerController& sticker = Sticker(player, id);
    player.Drag(player.Object("Held/Item"), sticker.Object());
    player.Expect(sticker.State() == StickerState::Owned, id + " to stick");
    if (player.Slips())
        player.TapAt(Player::ScreenPoint(sticker.Object()));
    player.Wait(0.45f);
    if (!stage.empty())
        player.Shot(Format("{0}-placed", stage));
    player.WaitUntil("the celebration to end", [&] { return !window.IsCompleting(); }, 5);
    player.Wait(0.5f);
    return id;
}

std::vector<std::string> PlaceWaitingStickers(Player& player) {
    const StickerRewardController& window = player.The<StickerRewardController>();
    player.WaitUntil("the celebration to end", [&] { return !window.IsCompleting(); }, 5);
    std::vector<std::string> placed;
    while (!window.RewardStickers().empty())
        placed.push_back(PlaceNextSticker(player));
    return placed;
}

void ReadSticker(Player& player, std::string_view stickerId, std::string_view stage) {
    const std::string voice = Format("StickersSounds/{0}.wav", stickerId);
    player.Tap(SwipeToSticker(player, stickerId).Object());
    player.WaitUntil("the sticker's name", [&] { return IsSaying(voice); }, 2);
    // Both taps lead to the same sound. Without this silence the second wait could be met by the
    // first playing, and the button in the dialog would go untested.
    player.WaitForSilence();
    if (!stage.empty())
        player.Shot(stage);
    player.Tap(player.Slips() ? "ReadingDialog/Word" : "ReadingDialog/Speak");
    player.WaitUntil("the name again", [&] { return IsSaying(voice); }, 1);
    player.Tap("ReadingDialog/Close");
    player.Wait(0.5f);
}

void LeaveAlbum(Player& player) {
    player.Tap("LeaveButton");
    SettleOnMap(player);
}

} // namespace Ruridid::Play
