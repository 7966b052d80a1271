/*
 * Launches the game in two parts that meet at the same files. ReadAhead queues two jobs on the
 * workers: one parses the first scene and hands its pictures over through a promise, the other
 * parses the project. Launch loads the project, if there is one, and then the scene on the calling
 * thread. Both take the scene's name from one helper, so what is read ahead is what is loaded.
 */
#include "app/Launch.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/base/Trace.h"
#include "engine/scene/Expand.h"
#include "engine/scene/World.h"

#include <charconv>

namespace Ruridid {

namespace {

std::string FirstSceneName(const std::string& scene) {
    return scene.empty() ? "start" : scene;
}

} // namespace

void Launch(const std::string& scene) {
    const Trace::Scope scope("start", "launch");
    if (Assets::Current().Find("scenes/project.yaml"))
        World::Current().LoadProject("project");
    World::Current().LoadScene(FirstSceneName(scene));
}

std::future<FirstScene> ReadAhead(const std::string& scene, std::optional<Vec2i> decodeFor) {
    Assets& assets = Assets::Current();
    Workers& workers = Workers::Current();
    // A promise can be moved but not copied. Sharing it lets the job's closure be copied, and
    // keeps it alive after this function has returned.
    const auto pictures = std::make_shared<std::promise<FirstScene>>();
    // The first scene's pictures are wanted first, while the window opens; the project only once it has.
    workers.Run([&assets, &workers, pictures, decodeFor, first = "scenes/" + FirstSceneName(scene)] {
        const Trace::Scope scope("start", "read the first scene and begin its pictures");
        FirstScene found;
        try {
            if (assets.Find(first, ".yaml")) {
                const Data data = assets.LoadData(first);
                ParseNamedFiles(data, assets);
                found.pictures = PicturesOf(Expand(data, assets), assets);
                if (decodeFor)
                    found.decodings = EarlyDecodings::Begin(found.pictures, *decodeFor, workers);
            }
        } catch (const ContentError&) {
            // Launch reports it.
        } catch (...) {
            // The promise is kept before the error goes on, so a caller waiting on the future gets
            // an empty FirstScene and is not left with a broken promise.
            pictures->set_value({});
            throw;
        }
        // Also reached after a ContentError, with whatever had been found by then.
        pictures->set_value(std::move(found));
    });
    workers.Run([&assets] {
        try {
            if (assets.Find("scenes/project", ".yaml"))
                ParseNamedFiles(assets.LoadData("scenes/project"), assets);
        } catch (const ContentError&) {
        }
    });
    return pictures->get_future();
}

std::optional<Vec2i> ParseScreenSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // The whole part must be a number: "12a" stops at the "a" and gives 0. An empty part or
        // one too large for an int leaves the value at 0, which the range below refuses.
        return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
    };
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return {};
    const Vec2i size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    // A size is accepted only if clamping leaves it as it was: 1280x720 stays, while 300x720
    // becomes 320x720, differs and gives nothing.
    return size == glm::clamp(size, Vec2i(320, 180), Vec2i(8192)) ? std::optional(size) : std::nullopt;
}

} // namespace Ruridid
