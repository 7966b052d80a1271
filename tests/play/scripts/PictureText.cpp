#include "play/driver/Player.h"

namespace Ruridid::Play {

namespace {

void PlayPictureText(Player& player) {
    bool logged = false;
    const Log::Capture capture([&](Log::Level level, std::string_view message) {
        player.Expect(level != Log::Level::Error, message);
        logged |= message == "Вот мама. У мамы малыш. У малыша машина.";
    });
    player.Launch("picture-text");
    player.WaitUntil("the first text of the letter to be logged", [&] { return logged; }, 5);
}

const Listed kPictureText("picture-text", PlayPictureText);

} // namespace

} // namespace Ruridid::Play
