#pragma once

#include "engine/render/Window.h"

#include <iosfwd>

namespace Ruridid {

/// An offscreen window for a test that looks at pixels. Declare it after the TestApp.
class TestScreen {
public:
    /// With `decodeAhead`, pictures are decoded on workers as the app's window decodes them.
    explicit TestScreen(bool decodeAhead = false)
        : _window({.mode = WindowMode::Offscreen, .decodeAhead = decodeAhead}) {}

    /// Draws the scene as it stands. When RURIDID_SHOTS names a folder, the picture is also saved there, under the
    /// test's name and `label`.
    const Bitmap& Draw(std::string_view label = {});
    /// Draws as one frame of the app's window does, without waiting for what it does not wait for.
    const Bitmap& DrawFrame() { return _pixels = _window.Capture(false); }

    /// The pixel last drawn at a point of the world.
    Color32 At(float x, float y) const;
    int DrawCalls() const { return _window.DrawCalls(); }

private:
    Window _window;
    Bitmap _pixels;
};

/// Makes a picture available at an address, as if the content build had made it with these facts.
void ProvidePicture(const std::string& address, const Bitmap& pixels,
                    std::vector<std::pair<std::string, std::string>> facts = {});

/// How many pixels of two pictures of one size differ at all.
int DifferingPixels(const Bitmap& a, const Bitmap& b);

/// True when no channel differs by more than the tolerance.
bool IsNear(Color32 a, Color32 b, int tolerance = 3);
void PrintTo(const Color32& color, std::ostream* stream);

} // namespace Ruridid
