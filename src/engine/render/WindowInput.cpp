/*
 * Turns SDL events into calls on the input service, with positions in the app's screen pixels
 * counted from the bottom left. Mouse and finger positions both become shares of the window and
 * then pass through ToScreen, so they land in one space even where the window's units differ from
 * screen pixels. An App must be running, as each conversion reads its screen size.
 */
#include "engine/render/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/scene/App.h"

#include <SDL.h>

namespace Ruridid {
namespace {

/// Fingers count from zero.
constexpr int kMouseId = -1;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

/// From shares of the window, counted from its top left.
Vec2 ToScreen(float x, float y) {
    // SDL counts y downwards, hence the flip: a share of (0.25, 0.25) on a 1280 by 720 screen
    // gives (320, 540).
    return Vec2(x, 1 - y) * Vec2(App::Current().ScreenSize());
}

Vec2 MouseToScreen(SDL_Window* window, int x, int y) {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the mouse's unit, and the floor of 1 avoids dividing by zero
    // for a window without size.
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
    return ToScreen(share.x, share.y);
}

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
    // Auto-repeat passes for keys such as the arrows and Backspace, while Escape and Enter count
    // once however long they are held.
    for (const auto& [code, key] : kKeys)
        if (code == event.keysym.sym && !(event.repeat && (key == Key::Escape || key == Key::Enter)))
            input.PressKey(key);
    // The scancode is the key's place, so pasting works on layouts where that key types another
    // letter.
    if (event.keysym.scancode == SDL_SCANCODE_V && event.keysym.mod & KMOD_CTRL && input.WantsText()) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        input.TypeText(pasted ? pasted.get() : "");
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& event, Input& input) {
    // Trackpads report fingers too, but placed on the pad rather than in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Keeping 31 bits makes the id fit an int and never negative, so it can't equal kMouseId.
    const auto id = int(event.fingerId & INT_MAX);
    const Vec2 position = ToScreen(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        input.PointerDown(id, position);
    else if (event.type == SDL_FINGERMOTION)
        input.PointerMove(id, position);
    else
        input.PointerUp(id, position);
}

} // namespace

void ForwardInput(const SDL_Event& event, SDL_Window* window) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(kMouseId, MouseToScreen(window, event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(kMouseId, MouseToScreen(window, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.PointerMove(kMouseId, MouseToScreen(window, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.Scroll(MouseToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ForwardFinger(event.tfinger, input); break;
        case SDL_KEYDOWN: ForwardKey(event.key, input); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        default: break;
    }
}

} // namespace Ruridid
