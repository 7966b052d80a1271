#pragma once

union SDL_Event;
struct SDL_Window;

namespace Ruridid {

/// Hands a pointer, key or text event of the window to the input service; ignores any other.
void ForwardInput(const SDL_Event& event, SDL_Window* window);

} // namespace Ruridid
