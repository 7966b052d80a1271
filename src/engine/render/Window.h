#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Ruridid {

enum class WindowMode { Windowed, Fullscreen, Offscreen };

struct WindowOptions {
    WindowMode mode = WindowMode::Windowed;
    std::string title = "Ruridid";
    /// The address of a picture, if any.
    std::string icon;
    /// Decodes each picture as soon as it is loaded. Without it, only what is drawn is decoded, when it is drawn.
    bool decodeAhead = true;
};

/// Screen pixels to a design pixel on a screen of that size: the scale at which a window first decodes big pictures.
float ScreenScaleOf(Vec2i screenSize);

/// Opens SDL's video system for the display on a thread of its own while the rest of the app starts, and then a window
/// of the given options and size with its OpenGL ES context; a Window made while it lives waits for them and takes them
/// over. Nothing else may call SDL until then.
class VideoAhead {
public:
    VideoAhead(WindowOptions options, Vec2i size);
    VideoAhead(const VideoAhead&) = delete;
    VideoAhead& operator=(const VideoAhead&) = delete;
    ~VideoAhead();

private:
    friend class Window;

    void Wait();
    /// Lets go of its hold on the video system, which the window now holds.
    void HandOver();

    /// The window and its context, unless either could not be opened here: the Window then opens them itself, and
    /// says why it cannot.
    struct Opened;

    static inline VideoAhead* _current = nullptr;
    const WindowOptions _options;
    const Vec2i _size;
    std::unique_ptr<Opened> _window;
    std::thread _thread;
    /// Readies the memory that the window's first frame takes, held until then.
    std::thread _memory;
    void* _firstFrameMemory = nullptr;
    bool _opened = false;
};

/// Where the running app is drawn, at its screen size, and where its input comes from. An offscreen one needs no
/// display. The app runs the same without any, so a run that never draws makes none. One at a time; it must die before
/// the App.
class Window : public Tracked {
public:
    /// Throws InvalidOperationError, with a message for the user, when there is no display or no OpenGL ES 3. What
    /// `whileOpening` does is done while a VideoAhead still opens the window, before the window is drawn in; a window
    /// that fills the screen does it once it is open, when the screen's size is known.
    explicit Window(const WindowOptions& options = {}, const std::function<void()>& whileOpening = {});
    ~Window() override;

    /// Polls, steps and draws at the app's frame rate until it quits, and gives its exit code.
    int Run();

    /// Hands what has happened since the last call to the app and its input service.
    void PollEvents();
    /// Draws the objects as they stand, and returns when the frame is shown. A frame that is as the last one was is
    /// neither drawn nor shown again.
    void Draw();
    /// Draws the objects as they stand and gives the pixels instead of showing them. Unless `complete` is false, it
    /// first waits for every picture that is being decoded, which a frame of Draw may leave out while it fades in.
    Bitmap Capture(bool complete = true);
    void SaveScreenshot(const std::filesystem::path& png) { Capture().SavePng(png); }

    /// How many the last frame took.
    int DrawCalls() const;

private:
    struct Parts;

    /// False when nothing changed.
    bool Paint();
    void PaintAndShow();
    /// Sets the text of the stats to the counts of the last frame, and makes it first.
    void ShowStats();
    void FollowSize();
    void SceneLoaded();

    std::unique_ptr<Parts> _parts;
};

} // namespace Ruridid
