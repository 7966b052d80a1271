#include "engine/render/Window.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/EarlyDecodings.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePass.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>
#include <SDL.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstring>
#include <future>
#include <malloc.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace Ruridid {
namespace {

constexpr Vec2 kDesignSize{1280, 720};
constexpr Vec2i kSmallestWindow{320, 180};
/// Programs are compiled ahead from this frame on, in the first frame whose drawing took less than kCalmDrawing: a
/// program takes the software driver some 9 ms to compile, and a calm frame some 2 ms to draw.
constexpr int kFramesBeforeCompilingAhead = 30;
constexpr auto kCalmDrawing = std::chrono::microseconds(2500);
/// Frames after the last picture was uploaded or given back before the free pages of the heap are given back too.
constexpr uint64_t kFramesBeforeReturningPages = 30;
/// Giving the pages back costs up to a few ms, and the pages given back must be taken again, zeroed, when the heap
/// grows back into them; words and small pictures that come and go in play free too little to be worth it.
constexpr uint64_t kBytesWorthReturning = 1 << 20;

/// Keeps what is allocated in its scope out of leak reports: the graphics driver never frees its settings or its code.
#if __has_feature(address_sanitizer)
using DriverMemory = __lsan::ScopedDisabler;
#else
struct DriverMemory {};
#endif

[[noreturn]] void Fail(std::string_view what) {
    throw InvalidOperationError(Format("{0} ({1})", what, SDL_GetError()));
}

/// What SDL's video system is opened with.
void SetVideoHints(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Through EGL the window can keep its picture from one frame to the next (see KeepPicture).
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The window's pixels are handed to the display as they are (see ShownBoxes), not through a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// SDL's video system, for as long as it lives.
struct Video {
    explicit Video(bool offscreen) {
        SetVideoHints(offscreen);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options, Vec2i windowedSize) {
    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw InvalidOperationError("There is no display to open a window on (see DISPLAY or WAYLAND_DISPLAY)");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == WindowMode::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Vec2i size = options.mode == WindowMode::Offscreen ? kSmallestWindow : windowedSize;
    const auto open = [&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags);
    };
    SDL_Window* window = open();
    if (!window && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        window = open();
    }
    if (!window)
        Fail("A window with OpenGL ES 3 cannot be opened");
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

/// The window's icon, read on a worker.
std::future<Bitmap> ReadIcon(const AssetFile& file) {
    constexpr int kSide = 128;
    const auto job =
        std::make_shared<std::packaged_task<Bitmap()>>([file] { return Bitmap::Load(file).Shrunk(Vec2i(kSide)); });
    Workers::Current().Run([job] { (*job)(); });
    return job->get_future();
}

void SetIcon(SDL_Window* window, const Bitmap& pixels) {
    std::vector<uint8_t> topDown;
    for (int y = pixels.Height(); y-- > 0;)
        topDown.insert(topDown.end(), pixels.Row(y).begin(), pixels.Row(y).end());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), pixels.Width(), pixels.Height(), 32,
                                                              pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

#ifdef __GLIBC__
/// From this size a block is mapped of its own, and given back as it is freed.
constexpr int kLargeBlock = 256 << 10;
/// Free memory above this at the top of the heap is given back.
constexpr int kTrimmedTop = 2 << 20;
/// The most that the allocator will take from the heap rather than map.
constexpr int kLargestHeapBlock = 32 << 20;
#endif

/// Left to itself, the allocator learns from the first decoded picture to keep such blocks after they are freed,
/// and keeps a heap of its own for each thread that has decoded one.
bool ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimmedTop);
    mallopt(M_ARENA_MAX, 1);
#endif
    return true;
}

/// Set as the program starts, before any thread is made: a thread that allocates before then keeps a heap of its own
/// for good, and so do the threads that later take it over, such as those that open the display and decode the first
/// pictures while the window opens.
[[maybe_unused]] const bool allocatorSet = ReturnLargeBlocksToTheSystem();

/// Gives the system back the pages that the allocator holds free: after a scene has gone, the heap is left full of
/// holes where its objects and pictures were, which it would otherwise keep until the top of the heap is free.
void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The first frame makes a texture for each picture of the first scene and a picture to draw into: blocks of some
/// megabytes that the driver clears as it makes them. Each would be mapped anew, and the system would find its pages
/// one at a time as they are first written: on a window of 1280x720, some 4,000 pages and a quarter of the frame's
/// time. So while the window opens, a thread of its own takes that much of the heap and writes to each page of it;
/// it is freed as the first frame begins, which takes its large blocks from the heap, and afterwards large blocks are
/// mapped again and what is left of it is given back with the other freed pages.
namespace FirstFrameMemory {

/// What the first frame takes at a window of `screenSize`: about six screenfuls.
size_t BytesFor(Vec2i screenSize) {
    return size_t(screenSize.x) * size_t(screenSize.y) * 4 * 6;
}

/// A block of the heap, every page of it written; null where the allocator cannot be told so.
void* Ready(size_t bytes) {
#ifdef __GLIBC__
    const Trace::Scope scope("start", "ready the first frame's memory");
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    bytes = std::min(bytes, size_t(kLargestHeapBlock) - page);
    // Kept at the top of the heap when it is freed, until the first frame has taken it.
    mallopt(M_TRIM_THRESHOLD, int(bytes) + kTrimmedTop);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    void* block = malloc(bytes);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // A byte of each page, written so that the compiler cannot leave it out as it may leave out clearing a new block.
    if (block)
        for (size_t at = 0; at < bytes; at += page)
            static_cast<volatile char*>(block)[at] = 1;
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

/// Frees the readied block as the first frame begins, for its large blocks to be taken from.
void Take(void* block) {
#ifdef __GLIBC__
    free(block);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#else
    (void)block;
#endif
}

/// Once the first frame has drawn: large blocks are mapped again, and the free top of the heap given back.
void Done() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimmedTop);
#endif
}

} // namespace FirstFrameMemory

/// Set while the context is current.
void SetSwapInterval() {
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("The graphics driver does not offer OpenGL ES 3");
    SetSwapInterval();
    return context;
}

/// Asks the window to keep what its back buffer holds when it is shown, so that a frame need only draw what changed
/// over the last. True if it will.
bool KeepPicture() {
    // Loaded already when the context came from EGL; otherwise no EGL surface is current.
    const std::unique_ptr<void, decltype(&SDL_UnloadObject)> library(SDL_LoadObject("libEGL.so.1"), SDL_UnloadObject);
    if (!library)
        return false;
    const auto find = [&]<typename Function>(Function*, const char* name) {
        return reinterpret_cast<Function*>(SDL_LoadFunction(library.get(), name));
    };
    const auto display = find(static_cast<EGLDisplay (*)()>(nullptr), "eglGetCurrentDisplay");
    const auto surface = find(static_cast<EGLSurface (*)(EGLint)>(nullptr), "eglGetCurrentSurface");
    const auto set =
        find(static_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>(nullptr), "eglSurfaceAttrib");
    const auto query =
        find(static_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*)>(nullptr), "eglQuerySurface");
    if (!display || !surface || !set || !query || display() == EGL_NO_DISPLAY || surface(EGL_DRAW) == EGL_NO_SURFACE)
        return false;
    EGLint behaviour = 0;
    return set(display(), surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           query(display(), surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

/// Shows a frame that the processor drew into a picture of its own by handing the display only the boxes in which it
/// changed. Without a graphics card the window's own swap sends the whole window each time, and copying into the
/// window's buffer costs as much as drawing a picture; reading a box back and handing it over costs little.
class ShownBoxes {
public:
    /// Null unless the driver draws on the processor and the window's pixels can be handed over as they are.
    static std::unique_ptr<ShownBoxes> Open(SDL_Window* window) {
        const std::string_view renderer = Text(GL_RENDERER), extensions = Text(GL_EXTENSIONS);
        const bool processor = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") ||
                               renderer.find("Software") != std::string_view::npos;
        if (!processor || std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
            return nullptr;
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface)
            return nullptr;
        // The order of the bytes in memory: the formats are named from the highest bit of a little-endian pixel.
        const bool bgra = extensions.find("GL_EXT_read_format_bgra") != std::string_view::npos;
        switch (surface->format->format) {
            case SDL_PIXELFORMAT_XRGB8888:
            case SDL_PIXELFORMAT_ARGB8888: return bgra ? std::make_unique<ShownBoxes>(window, GL_BGRA_EXT) : nullptr;
            case SDL_PIXELFORMAT_XBGR8888:
            case SDL_PIXELFORMAT_ABGR8888: return std::make_unique<ShownBoxes>(window, GL_RGBA);
            default: return nullptr;
        }
    }

    /// The window's shared image is memory that nothing has written yet: read into it, the first frame would wait for
    /// the system to find each of its pages in turn (some 4 ms for a window of 1280x720). They are made ready on a
    /// thread of their own while that frame is drawn.
    ShownBoxes(SDL_Window* window, GLenum format) : _window(window), _format(format) {
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window))
            _readying = std::thread(ReadyPages, surface->pixels, size_t(surface->pitch) * size_t(surface->h));
    }
    ShownBoxes(const ShownBoxes&) = delete;
    ~ShownBoxes() { Ready(); }

    /// How the pixels are read back: the frame is best drawn in that order, which makes the reading a copy.
    GLenum Format() const { return _format; }

    /// Hands over the boxes of the picture bound for reading, which is `size` large, from the lower left; false when
    /// the window is of another size for now, and nothing was shown.
    bool Show(std::span<const PixelBox> boxes, Vec2i size) {
        // A window of another size is given another image, and the old one is freed.
        Ready();
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        if (!surface || surface->w != size.x || surface->h != size.y)
            return false;
        _rects.clear();
        for (const PixelBox& each : boxes) {
            const PixelBox box = each.Overlap({{0, 0}, size});
            if (box.IsEmpty())
                continue;
            const Vec2i extent = box.max - box.min;
            const auto row = size_t(extent.x) * 4;
            // The window counts its rows from the top.
            auto* pixels = static_cast<uint8_t*>(surface->pixels);
            if (size_t(surface->pitch) == row) {
                // A box as wide as the window, such as the whole first frame, is read straight into the window's
                // rows and turned the right way up where it lies, which spares a copy as large as the box.
                uint8_t* top = pixels + ptrdiff_t(size.y - box.max.y) * surface->pitch;
                glReadPixels(box.min.x, box.min.y, extent.x, extent.y, _format, GL_UNSIGNED_BYTE, top);
                _rows.resize(row);
                for (int y = 0; y < extent.y / 2; ++y) {
                    uint8_t* upper = top + size_t(y) * row;
                    uint8_t* lower = top + size_t(extent.y - 1 - y) * row;
                    std::memcpy(_rows.data(), upper, row);
                    std::memcpy(upper, lower, row);
                    std::memcpy(lower, _rows.data(), row);
                }
            } else {
                _rows.resize(row * size_t(extent.y));
                glReadPixels(box.min.x, box.min.y, extent.x, extent.y, _format, GL_UNSIGNED_BYTE, _rows.data());
                for (int y = 0; y < extent.y; ++y)
                    std::memcpy(pixels + ptrdiff_t(size.y - 1 - box.min.y - y) * surface->pitch +
                                    ptrdiff_t(box.min.x) * 4,
                                _rows.data() + size_t(y) * row, row);
            }
            _rects.push_back({box.min.x, size.y - box.max.y, extent.x, extent.y});
        }
        if (!_rects.empty())
            SDL_UpdateWindowSurfaceRects(_window, _rects.data(), int(_rects.size()));
        return true;
    }

private:
    static std::string_view Text(GLenum name) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        return text ? text : "";
    }

    /// Has the system give the pages of those bytes a place in memory, as a write to each would, but without changing
    /// what they hold. A system too old to be asked leaves them to be found as they are first written.
    static void ReadyPages([[maybe_unused]] void* pixels, [[maybe_unused]] size_t bytes) {
#ifdef MADV_POPULATE_WRITE
        const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
        const auto from = reinterpret_cast<uintptr_t>(pixels) & ~(page - 1);
        const auto to = (reinterpret_cast<uintptr_t>(pixels) + bytes + page - 1) & ~(page - 1);
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
    }

    void Ready() {
        if (_readying.joinable())
            _readying.join();
    }

    SDL_Window* _window;
    GLenum _format;
    std::thread _readying;
    std::vector<uint8_t> _rows;
    std::vector<SDL_Rect> _rects;
};

/// Decodes pictures as soon as they are loaded, but for those of a file's objects that nothing will show when the tree
/// is live: the pages and dialogs that are switched off or faded out when their scene begins, the templates, which are
/// copied when wanted, the pictures that only a catalogue names, and those loaded under PicturesWaitUntilShown. Those
/// wait until they are first seen (see ScenePass::Woken).
class DecodeAhead : public Tracked {
public:
    DecodeAhead() : _loads(App::Current().Get<PictureLoads>()) {
        App& app = App::Current();
        _loads.loaded += Bind(this, &DecodeAhead::Loaded);
        app.Get<ObjectBuilds>().building += Bind(this, &DecodeAhead::Building);
        app.Get<ObjectBuilds>().built += Bind(this, &DecodeAhead::Built);
    }
    DecodeAhead(const DecodeAhead&) = delete;

    /// What was loaded while the window opened is decoded from now on, in the order in which it was loaded.
    void DecodeInto(TextureCache& cache) {
        _cache = &cache;
        for (const std::weak_ptr<const Texture>& waiting : std::exchange(_waiting, {}))
            if (const std::shared_ptr<const Texture> texture = waiting.lock())
                cache.Prefetch(*texture);
    }

private:
    void Loaded(const Texture& texture) {
        if (_building == 0 && _loads.waitingUntilShown == 0)
            Prefetch(texture);
    }

    void Prefetch(const Texture& texture) {
        if (_cache)
            _cache->Prefetch(texture);
        else
            _waiting.push_back(texture.weak_from_this());
    }

    void Building() { ++_building; }

    /// A faulty file's tree is dropped, and its pictures with it.
    void Built(const SceneObject* root, bool pattern) {
        --_building;
        std::unordered_set<const SceneObject*> hidden;
        std::unordered_set<const Texture*> live;
        if (root)
            Gather(*root, !pattern, hidden, live);
        for (const Texture* texture : live)
            Prefetch(*texture);
    }

    /// The textures of the renderers that will be live and seen once the tree is: not below an object that is
    /// switched off, faded out, or hidden by an animator's first state. Materials are shared, and their textures are
    /// all taken.
    static void Gather(const SceneObject& object, bool shown, std::unordered_set<const SceneObject*>& hidden,
                       std::unordered_set<const Texture*>& live) {
        for (const Component* component : object.Components())
            if (const auto* animator = As<const Animator>(component); animator && animator->IsEnabled())
                try {
                    for (const SceneObject* faded : animator->HiddenAtStart())
                        hidden.insert(faded);
                } catch (const ContentError&) {
                    // The animator reports its own fault when it first plays.
                }
        DrawState state;
        state.Enter(object);
        shown = shown && object.IsActive() && !hidden.contains(&object) && !state.hidden && state.alpha > 0;
        for (const Component* component : object.Components()) {
            if (const auto* renderer = As<const Renderer>(component)) {
                if (const Picture* picture = renderer->ShownPicture();
                    picture && shown && renderer->IsEnabled() && renderer->color.a > 0)
                    live.insert(picture->GetTexture().get());
                if (renderer->material)
                    for (const auto& [name, texture] : renderer->material->Textures())
                        if (texture)
                            live.insert(texture.get());
            }
        }
        for (const SceneObject* child : object.Children())
            Gather(*child, shown, hidden, live);
    }

    TextureCache* _cache = nullptr;
    /// Loaded before there was a cache to decode into.
    std::vector<std::weak_ptr<const Texture>> _waiting;
    PictureLoads& _loads;
    /// How many trees are being built, one within another.
    int _building = 0;
};

} // namespace

float ScreenScaleOf(Vec2i screenSize) {
    const Vec2 scale = Vec2(screenSize) / kDesignSize;
    return std::min(scale.x, scale.y);
}

struct VideoAhead::Opened {
    SDL_Window* window;
    SDL_GLContext context;
    /// What the first frame draws with, compiled while the app's first scene is loaded.
    Painter::Compiled programs;
};

VideoAhead::VideoAhead(WindowOptions options, Vec2i size) : _options(std::move(options)), _size(size) {
    _current = this;
    _memory = std::thread([this] {
        Trace::NameThread("first frame's memory");
        _firstFrameMemory = FirstFrameMemory::Ready(FirstFrameMemory::BytesFor(_size));
    });
    // SDL has the display's library made safe for threads before it first uses it.
    _thread = std::thread([this] {
        Trace::NameThread("display");
        [[maybe_unused]] const DriverMemory driverMemory;
        SetVideoHints(false);
        {
            const Trace::Scope scope("start", "open the display");
            _opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        if (!_opened || _options.mode == WindowMode::Offscreen)
            return;
        try {
            SDL_Window* window = nullptr;
            {
                const Trace::Scope scope("start", "open the window");
                window = OpenWindow(_options, _size);
            }
            // Current here while the first frame's programs are compiled, the context is then let go, to be made
            // current on the thread that draws.
            const Trace::Scope scope("start", "make the context and its programs");
            const SDL_GLContext context = SDL_GL_CreateContext(window);
            Painter::Compiled programs;
            if (context)
                programs = Painter::Compiled::Common();
            if (context && SDL_GL_MakeCurrent(window, nullptr) == 0) {
                _window = std::make_unique<Opened>(window, context, std::move(programs));
            } else {
                if (context)
                    SDL_GL_DeleteContext(context);
                SDL_DestroyWindow(window);
            }
        } catch (const InvalidOperationError&) {
            // The Window tries again itself, and says why it cannot.
        }
    });
}

VideoAhead::~VideoAhead() {
    Wait();
    // Never taken when no window was drawn in.
    if (_firstFrameMemory) {
        free(_firstFrameMemory);
        FirstFrameMemory::Done();
    }
    if (_window) {
        SDL_GL_DeleteContext(_window->context);
        SDL_DestroyWindow(_window->window);
        _window.reset();
    }
    HandOver();
    _current = nullptr;
}

void VideoAhead::Wait() {
    if (_thread.joinable())
        _thread.join();
    if (_memory.joinable())
        _memory.join();
}

void VideoAhead::HandOver() {
    if (std::exchange(_opened, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct Window::Parts {
    /// With the window and the context, current on this thread, if they were opened already.
    Parts(const WindowOptions& options, SDL_Window* openedWindow, SDL_GLContext openedContext,
          Painter::Compiled programs)
        : offscreen(options.mode == WindowMode::Offscreen),
          video(offscreen),
          window(openedWindow ? openedWindow : OpenWindow(options, App::Current().ScreenSize()), SDL_DestroyWindow),
          context(openedContext ? openedContext : OpenContext(window.get()), SDL_GL_DeleteContext),
          shown(offscreen ? nullptr : ShownBoxes::Open(window.get())),
          painter(offscreen || shown ? Painter::Output::Own
                  : KeepPicture()    ? Painter::Output::KeptWindow
                                     : Painter::Output::Window,
                  shown && shown->Format() == GL_BGRA_EXT ? Painter::PixelOrder::Bgra : Painter::PixelOrder::Rgba,
                  std::move(programs)),
          list(
              View::Current(), [this](const Texture& texture) { return painter.Textures().CoverageOf(texture); },
              [this](const Texture& texture) { return painter.Textures().UploadedCoverageOf(texture); }) {}

    const bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    /// Set when frames are shown box by box rather than swapped.
    std::unique_ptr<ShownBoxes> shown;
    Painter painter;
    DrawList list;
    ScenePass pass;
    std::unique_ptr<DecodeAhead> decodeAhead;
    /// Set as a scene enters; the old scene's pictures are given back in the next frame.
    bool sceneLeft = false;
    /// What the pictures uploaded or freed came to when the pages were last given back.
    uint64_t changedBytesAtReturn = 0;
    /// Set when the window's picture must be shown again, though it has not changed.
    bool unshown = true;
    /// With the stats on: the text that shows them, and how long the last Draw took.
    Ref<Text> statsText;
    double drawMs = 0;
    bool drawnOnce = false;
    /// Frames drawn while programs are left to be compiled ahead; none once they are.
    std::optional<int> framesBeforeCompiling = 0;
    /// Set until the first frame has taken the memory readied for it.
    bool firstFrameMemory = false;
};

namespace {

/// A small text on a dark panel in the top left corner, over everything and never in the pointer's way. The panel
/// keeps it legible over any scene, and its size stays put as the counts change.
Text& MakeStatsText() {
    constexpr float kTextSize = 16, kLineHeight = 1.2f, kPadding = 6;
    constexpr int kLines = 3;
    SceneObject& root = World::Current().PersistentRoot().AddChild("FrameStats");
    Canvas& canvas = root.Add<Canvas>();
    canvas.layer = SortingLayer::Overlay;
    canvas.order = std::numeric_limits<int>::max();
    CanvasGroup& group = root.Add<CanvasGroup>();
    group.interactable = false;
    group.catchesPointer = false;
    SceneObject& panel = root.AddChild("Panel");
    UiRect& area = panel.Add<UiRect>();
    area.anchor = {{0, 1}, {0, 1}};
    area.pivot = {0, 1};
    area.pos = {4, -4};
    area.size = {450, kTextSize * kLineHeight * kLines + 2 * kPadding};
    Image& backing = panel.Add<Image>();
    backing.color = {0, 0, 0, 0.62f};
    backing.catchesPointer = false;
    SceneObject& label = panel.AddChild("Counts");
    UiRect& rect = label.Add<UiRect>();
    rect.anchor = {{0, 0}, {1, 1}};
    rect.margin = {kPadding + 2, kPadding, kPadding, kPadding};
    Text& text = label.Add<Text>();
    text.size = kTextSize;
    text.align = TextAlign::Left;
    text.verticalAlign = TextVerticalAlign::Top;
    text.wrap = false;
    text.rich = false;
    text.lineHeight = kLineHeight;
    text.color = Color{1, 1, 1, 1};
    // Placed now: a window opened once the scene is at play shows the counts in the frame that it first paints.
    canvas.GetRect().Rebuild();
    return text;
}

} // namespace

Window::Window(const WindowOptions& options, const std::function<void()>& whileOpening) {
    [[maybe_unused]] const DriverMemory driverMemory;
    // The icon is read while the window opens.
    std::future<Bitmap> icon;
    if (const AssetFile* file = Assets::Current().Find(options.icon, Picture::kExtensions))
        icon = ReadIcon(*file);
    std::unique_ptr<DecodeAhead> decodeAhead = options.decodeAhead ? std::make_unique<DecodeAhead>() : nullptr;
    World::Current().sceneLoaded += Bind(this, &Window::SceneLoaded);
    // A window that fills the screen is of a size that is known only once it is open.
    const bool sized = options.mode != WindowMode::Fullscreen;
    if (whileOpening && sized) {
        const Trace::Scope scope("start", "while the window opens");
        whileOpening();
    }
    VideoAhead* ahead = VideoAhead::_current;
    if (ahead) {
        const Trace::Scope scope("start", "wait for the window");
        ahead->Wait();
        FirstFrameMemory::Take(std::exchange(ahead->_firstFrameMemory, nullptr));
    }
    SDL_Window* openedWindow = nullptr;
    SDL_GLContext openedContext = nullptr;
    Painter::Compiled programs;
    if (ahead && ahead->_window) {
        const std::unique_ptr<VideoAhead::Opened> opened = std::move(ahead->_window);
        // Opened for another window, or not to be drawn in here, it is closed, and the window opened anew.
        const bool same = ahead->_options.mode == options.mode && ahead->_options.title == options.title &&
                          (ahead->_size == App::Current().ScreenSize() || !sized);
        if (same && SDL_GL_MakeCurrent(opened->window, opened->context) == 0) {
            openedWindow = opened->window;
            openedContext = opened->context;
            programs = std::move(opened->programs);
            SetSwapInterval();
        } else {
            SDL_GL_DeleteContext(opened->context);
            SDL_DestroyWindow(opened->window);
        }
    }
    {
        const Trace::Scope scope("start", "take up the window");
        _parts = std::make_unique<Parts>(options, openedWindow, openedContext, std::move(programs));
    }
    _parts->firstFrameMemory = ahead != nullptr;
    if (ahead)
        ahead->HandOver();
    if (icon.valid())
        SetIcon(_parts->window.get(), icon.get());
    FollowSize();
    if (decodeAhead) {
        decodeAhead->DecodeInto(_parts->painter.Textures());
        _parts->decodeAhead = std::move(decodeAhead);
    }
    if (whileOpening && !sized) {
        const Trace::Scope scope("start", "once the window is open");
        whileOpening();
    }
}

void Window::SceneLoaded() {
    // The first scene may be loaded while the window opens.
    if (_parts)
        _parts->sceneLeft = true;
}

Window::~Window() = default;

int Window::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    App& app = App::Current();
    const auto period = [&] {
        return std::chrono::duration_cast<Clock::duration>(Seconds(1.f / float(std::max(app.targetFrameRate, 1))));
    };
    Clock::time_point frameStart = Clock::now(), previousStart = frameStart - period();
    while (!app.ExitCode()) {
        {
            // The frame's work, without the wait for the next.
            const Trace::Scope frame("frame", "frame");
            PollEvents();
            app.Step(Seconds(frameStart - previousStart).count());
            if (!(SDL_GetWindowFlags(_parts->window.get()) & SDL_WINDOW_MINIMIZED))
                Draw();
            // A window that opens hidden draws nothing for a while: large blocks are not to be kept in the heap.
            if (std::exchange(_parts->firstFrameMemory, false))
                FirstFrameMemory::Done();
        }
        // Counting from when the frame was due, not from when the sleep ended, keeps the steps even.
        previousStart = std::exchange(frameStart, std::max(frameStart + period(), Clock::now()));
        std::this_thread::sleep_until(frameStart);
    }
    return *app.ExitCode();
}

void Window::FollowSize() {
    App& app = App::Current();
    if (!_parts->offscreen) {
        Vec2i size;
        SDL_GL_GetDrawableSize(_parts->window.get(), &size.x, &size.y);
        app.SetScreenSize(size);
    }
    _parts->painter.Textures().SetScreenScale(ScreenScaleOf(app.ScreenSize()));
}

void Window::PollEvents() {
    if (_parts->offscreen)
        return;
    App& app = App::Current();
    SDL_Window* window = _parts->window.get();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            app.Quit();
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: app.SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: app.SetPaused(true); break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    app.SetPaused(false);
                    _parts->unshown = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: _parts->unshown = true; break;
                default: break;
            }
        }
        FollowSize();
        ForwardInput(event, window);
    }
    if (const bool wantsText = Input::Current().WantsText(); wantsText != bool(SDL_IsTextInputActive()))
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    if (app.keepScreenAwake == bool(SDL_IsScreenSaverEnabled()))
        app.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::ShowStats() {
    App& app = App::Current();
    if (!_parts->statsText)
        _parts->statsText = MakeStatsText();
    const Painter::Counts& painted = _parts->painter.FrameCounts();
    const TextureCache::Counts& textures = _parts->painter.Textures().FrameCounts();
    _parts->statsText->SetText(Format("frame {0:0.00} ms: logic {1:0.00}, draw {2:0.00}\n"
                                      "draw calls {3}, passes {4} ({5:0.000} Mpx), batches {6}\n"
                                      "decodes {7}, uploads {8} ({9:0.0} KiB)",
                                      app.stepMs + _parts->drawMs, app.stepMs, _parts->drawMs, painted.drawCalls,
                                      painted.passes, double(painted.pixels) / 1e6, _parts->list.Batches().size(),
                                      textures.decodes, textures.uploads, double(textures.uploadedBytes) / 1024));
}

bool Window::Paint() {
    FollowSize();
    // What the last frame counted, before this one counts anew.
    if (App::Current().Options().stats)
        ShowStats();
    TextureCache& textures = _parts->painter.Textures();
    textures.BeginFrame();
    // Pictures come and go with the pages that show them, and the pixels that were decoded for them are freed once
    // uploaded: the heap is left with holes that nothing may fill before the next page opens.
    const bool settled = textures.FramesSinceChange() == kFramesBeforeReturningPages &&
                         textures.ChangedBytes() - _parts->changedBytesAtReturn >= kBytesWorthReturning;
    // Not while the first frame takes the memory readied for it: what it leaves is given back in the next.
    if (!_parts->firstFrameMemory && (std::exchange(_parts->sceneLeft, false) || settled)) {
        _parts->changedBytesAtReturn = textures.ChangedBytes();
        ReturnFreedPages();
    }
    _parts->list.Reset(View::Current());
    {
        const Trace::Scope scope("frame", "gather the scene");
        _parts->pass.Fill(_parts->list);
    }
    // What the frame draws of a page that has begun to open is asked for by the painter, which knows at what size it is
    // drawn; the rest of the page here.
    if (_parts->decodeAhead && !_parts->pass.Woken().empty()) {
        std::unordered_set<const Texture*> drawn;
        for (const DrawList::Batch& batch : _parts->list.Batches())
            if (batch.style.texture)
                drawn.insert(batch.style.texture);
        for (const Texture* texture : _parts->pass.Woken())
            if (!drawn.contains(texture))
                _parts->painter.Textures().Prefetch(*texture);
    }
    const Camera* camera = Camera::Main();
    [[maybe_unused]] const DriverMemory driverMemory;
    const bool changed = _parts->painter.Paint(_parts->list, camera ? camera->background : Camera::kSky);
    // The first frame has asked for every picture that it shows.
    if (EarlyDecodings* early = App::Current().Find<EarlyDecodings>())
        early->LetGo();
    return changed;
}

void Window::Draw() {
    Trace::Scope scope("frame", "draw");
    if (App::Current().Options().stats) {
        const auto start = std::chrono::steady_clock::now();
        PaintAndShow();
        _parts->drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    } else {
        PaintAndShow();
    }
    if (scope) {
        const Painter::Counts& painted = _parts->painter.FrameCounts();
        scope.Arg("draw calls", painted.drawCalls);
        scope.Arg("passes", painted.passes);
        scope.Arg("Mpx", double(painted.pixels) / 1e6);
        scope.Arg("batches", double(_parts->list.Batches().size()));
    }
}

void Window::PaintAndShow() {
    const auto start = std::chrono::steady_clock::now();
    const bool changed = Paint();
    if (std::exchange(_parts->firstFrameMemory, false))
        FirstFrameMemory::Done();
    if (!std::exchange(_parts->drawnOnce, true))
        Trace::Instant("start", "first frame drawn");
    if (_parts->offscreen) {
        const Trace::Scope scope("frame", "finish");
        if (changed)
            glFinish();
    } else if (_parts->shown) {
        if (const bool whole = std::exchange(_parts->unshown, false); changed || whole) {
            const Trace::Scope scope("frame", "show");
            const Vec2i size = App::Current().ScreenSize();
            const PixelBox all{{0, 0}, size};
            _parts->unshown = !_parts->shown->Show(whole ? std::span(&all, 1) : _parts->painter.Drawn(), size);
        }
    } else if (changed || std::exchange(_parts->unshown, false)) {
        const Trace::Scope scope("frame", "show");
        _parts->painter.Present();
        SDL_GL_SwapWindow(_parts->window.get());
    }
    // Programs that are not needed yet are compiled once the start has settled, in a frame that left most of its time
    // unused, so that the frame stays well within its share.
    if (_parts->framesBeforeCompiling && ++*_parts->framesBeforeCompiling >= kFramesBeforeCompilingAhead &&
        std::chrono::steady_clock::now() - start < kCalmDrawing && !_parts->painter.CompileAhead())
        _parts->framesBeforeCompiling.reset();
}

Bitmap Window::Capture(bool complete) {
    Paint();
    // A picture that turned out to be shown larger than it had been decoded is on its way.
    if (complete && _parts->painter.Textures().Finish())
        Paint();
    return _parts->painter.ReadPixels();
}

int Window::DrawCalls() const {
    return int(_parts->list.Batches().size());
}

} // namespace Ruridid
