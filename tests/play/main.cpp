/*
 * Reads the command line into PlayOptions and plays one script from the list that the Listed
 * objects fill before main begins. Run gives that script a Player, and a script ends early by
 * throwing. The exit code is 0 when it finished without counted errors, 1 when it did not, and 2
 * for wrong arguments.
 */
#include "app/Launch.h"
#include "engine/base/Trace.h"
#include "play/driver/Player.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Ruridid;
using namespace Ruridid::Play;

namespace {

constexpr int kBadUsage = 2;

int Run(Script script, const PlayOptions& options) {
    Player player(options);
    bool finished = false;
    try {
        script(player);
        finished = true;
    } catch (...) {
        std::cerr << options.name << ": " << Log::MessageOf() << '\n';
        // The picture must come before Close, while the app still shows the scene that failed.
        player.Shot("failure");
    }
    // Closing comes before the summary and the exit code, so errors logged during shutdown can
    // still count.
    player.Close();
    std::cout << player.Summary(finished) << '\n';
    return finished && player.Errors() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    PlayOptions options;
    bool list = false;
    std::string size = "1280x720";
    const std::map<std::string, Style> styles = {
        {"careful", Style::Careful}, {"clumsy", Style::Clumsy}, {"monkey", Style::Monkey}};
    std::string style = "careful";

    CLI::App command("Plays Ruridid through its pointer and keys, on a virtual clock.", "playtest");
    command.add_flag("--list", list, "Print the scripts' names");
    command.add_option("name", options.name, "The script to play")->check(CLI::IsMember(Scripts()).description(""));
    command.add_option("--seed", options.app.seed, "The seed of the app and of the player (1)")->type_name("N");
    command.add_option("--style", style, "How to play (careful)")->check(CLI::IsMember(styles));
    command.add_option("--size", size, "The screen's size (1280x720)")
        ->check([](const std::string& text) { return ParseScreenSize(text) ? "" : "not a screen size"; })
        ->type_name("WxH");
    command.add_option("--data-dir", options.app.dataFolder, "Keep the user's data here")->type_name("DIR");
    command.add_option("--shots", options.shots, "Save a picture of each stage here")->type_name("DIR");
    command.add_flag("--timing", options.timing, "Draw every frame, and report times and memory");
    command.add_flag("--real-time", options.app.realTime,
                     "Run as in the app's window: frames keep to the real clock and last as long as they take, every "
                     "frame is drawn, and the sound device is used");
    command.add_flag("--verbose", options.verbose, "Print the app's whole log");
    std::filesystem::path trace;
    command.add_option("--trace", trace, "Write a time line of the run here, for a trace viewer")->type_name("FILE");
    command.add_flag("--stats", options.app.stats, "Show the counts of the last frame in a corner");
    try {
        command.parse(argc, argv);
        // The name cannot simply be marked as required, since --list works without one. Thrown
        // here, the error reaches the same handler as the parser's own.
        if (!list && options.name.empty())
            throw CLI::RequiredError("A script's name or --list");
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well; exit prints the text and returns 0 for that, so only
        // real errors become 2.
        return command.exit(error) == 0 ? 0 : kBadUsage;
    }

    if (list) {
        for (const auto& [name, script] : Scripts())
            std::cout << name << '\n';
        return 0;
    }
    // This has to be set before Player starts the app, because SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    options.style = styles.at(style);
    options.app.screenSize = *ParseScreenSize(size);
    // Declared outside Run, so the recording outlives the Player and covers its shutdown.
    std::optional<Trace::Recording> recording;
    if (!trace.empty())
        recording.emplace(trace);
    return Run(Scripts().at(options.name), options);
} catch (...) {
    std::cerr << "playtest: " << Log::MessageOf() << '\n';
    return 1;
}
