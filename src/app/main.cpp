#include "app/Features.h"
#include "app/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/StoredSettings.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Window.h"
#include "engine/scene/App.h"
#include "engine/text/Font.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

using namespace Ruridid;

namespace {

constexpr int kFailure = 1, kBadUsage = 2;

struct Arguments {
    AppOptions app{.seed = std::random_device()(), .realTime = true};
    std::string scene;
    bool fullscreen = false;
    std::filesystem::path trace;
};

/// Gives the exit code when the command line is all that there was to deal with.
std::optional<int> Parse(int argc, char** argv, Arguments& arguments) {
    CLI::App command("Ruridid teaches a child to read Russian.", "ruridid");
    command.set_version_flag("--version", "ruridid " RURIDID_VERSION);
    command.add_option("--scene", arguments.scene, "Run one scene on its own")->type_name("NAME");
    const auto readSize = [&](const std::string& text) {
        const std::optional<Vec2i> size = ParseScreenSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "'" + text + "' is not a size from 320x180 to 8192x8192");
        arguments.app.screenSize = *size;
    };
    command.add_option_function<std::string>("--size", readSize, "The window's size (1280x720)")->type_name("WxH");
    command.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen; F11 switches");
    command.add_option("--data-dir", arguments.app.dataFolder, "Where the user's progress is kept")->type_name("DIR");
    command.add_option("--settings", arguments.app.settingsFile, "The settings file")->type_name("FILE");
    command.add_option("--seed", arguments.app.seed, "Make the random choices repeatable")->type_name("N");
    command.add_option("--trace", arguments.trace, "Write a time line of the run here, for a trace viewer")
        ->type_name("FILE");
    command.add_flag("--stats", arguments.app.stats, "Show the counts of the last frame in a corner");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : kBadUsage;
    }
    return {};
}

int Run(Arguments arguments) {
    std::optional<Trace::Scope> step(std::in_place, "start", "open the display ahead");
    // Each step of the start is traced, the one before ending as the next begins.
    const auto next = [&](const char* name) {
        step.reset();
        step.emplace("start", name);
    };
    const WindowOptions windowOptions{.mode = arguments.fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed,
                                      .icon = "owl/icon"};
    // The display and the window open while the app's parts are made, its settings read and its first scene loaded.
    const VideoAhead video(windowOptions, arguments.app.screenSize);
    next("load the font libraries");
    // Loaded now, while the display is being opened: once the window asks for the graphics driver, loading that holds
    // up every other library that is loaded for some 25 ms.
    Font::LoadLibraries();
    if (arguments.app.dataFolder.empty())
        arguments.app.dataFolder = Folders::DefaultDataFolder();
    if (arguments.app.settingsFile.empty())
        arguments.app.settingsFile = Folders::DefaultSettingsFile();

    next("register the features");
    Registry registry;
    RegisterFeatures(registry);
    next("make the app");
    App app(registry, arguments.app);
    // These read the settings and lock the data folder, so a fault in either shows before a window does. The store of
    // texts in the data folder opens meanwhile on a thread of its own, since a new one or one whose log starts afresh
    // waits for the disk; the launch takes it over.
    next("read the settings");
    SettingsFile::Current();
    next("claim the data folder");
    Folders::Current().Claim();
    StoredSettings::OpenAhead();
    next("read the first scene ahead");
    // The scenes' files are parsed while the window opens, and the start scene's pictures
    // then decode at once. The scale that a window of the asked size shows them at is known already; a full screen's
    // is not. A scene named on the command line comes in under the loading screen, which its first frames show
    // instead.
    const bool decodeAhead = !arguments.fullscreen && arguments.scene.empty();
    std::future<FirstScene> firstScene =
        ReadAhead(arguments.scene, decodeAhead ? std::optional(app.ScreenSize()) : std::nullopt);
    // Its job gives the workers more to do, so it ends before the app does, whatever happens here.
    struct Ended {
        std::future<FirstScene>& job;
        ~Ended() {
            if (job.valid())
                job.wait();
        }
    } ended{firstScene};
    next("open the window and launch");
    // The decodings are the window's to take up once it draws; by the end of the launch they have long begun.
    Window window(windowOptions, [&] {
        Launch(arguments.scene);
        const Trace::Scope scope("start", "take up the early decodings");
        app.Get<EarlyDecodings>().Start(std::move(firstScene.get().decodings));
    });
    step.reset();
    return window.Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Arguments arguments;
        if (const std::optional<int> exitCode = Parse(argc, argv, arguments))
            return *exitCode;
        std::optional<Trace::Recording> recording;
        if (!arguments.trace.empty())
            recording.emplace(arguments.trace);
        return Run(std::move(arguments));
    } catch (...) {
        std::cerr << "ruridid: " << Log::MessageOf() << '\n';
        return kFailure;
    }
}
