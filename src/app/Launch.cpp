#include "app/Launch.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/scene/Expand.h"
#include "engine/scene/World.h"

#include <charconv>

namespace Ruridid {

namespace {

std::string FirstScene(const std::string& scene) {
    return scene.empty() ? "start" : scene;
}

} // namespace

void Launch(const std::string& scene) {
    if (Assets::Current().Find("scenes/project.yaml"))
        World::Current().LoadProject("project");
    World::Current().LoadScene(FirstScene(scene));
}

std::future<std::vector<ScenePicture>> ReadAhead(const std::string& scene) {
    Assets& assets = Assets::Current();
    const auto pictures = std::make_shared<std::promise<std::vector<ScenePicture>>>();
    // The first scene's pictures are wanted first, while the window opens; the project only once it has.
    Workers::Current().Run([&assets, pictures, first = "scenes/" + FirstScene(scene)] {
        std::vector<ScenePicture> found;
        try {
            if (assets.Find(first, ".yaml")) {
                const Data data = assets.LoadData(first);
                ParseNamedFiles(data, assets);
                found = PicturesOf(Expand(data, assets), assets);
            }
        } catch (const ContentError&) {
            // Launch reports it.
        } catch (...) {
            pictures->set_value({});
            throw;
        }
        pictures->set_value(std::move(found));
    });
    Workers::Current().Run([&assets] {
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
        return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
    };
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return {};
    const Vec2i size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size == glm::clamp(size, Vec2i(320, 180), Vec2i(8192)) ? std::optional(size) : std::nullopt;
}

} // namespace Ruridid
