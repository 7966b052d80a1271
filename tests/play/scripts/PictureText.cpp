/*
 * Launches "picture-text" and judges it by its log alone.
 */
#include "play/driver/Player.h"

namespace Ruridid::Play {

namespace {

void PlayPictureText(Player& player) {
    bool logged = false;
    std::string errors;
    // The capture has to exist before the launch to catch messages from loading. Errors are joined
    // for the report, and one exact match keeps logged true.
    const Log::Capture capture([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            errors += message;
        logged |= message == "Вот мама. У мамы малыш. У малыша машина.";
    });
    player.Launch("picture-text");
    player.Wait(1);
    player.Expect(errors.empty(), "no error, but got: " + errors);
    player.Expect(logged, "the first text of the letter to be logged");
}

const Listed kPictureText("picture-text", PlayPictureText);

} // namespace

} // namespace Ruridid::Play
