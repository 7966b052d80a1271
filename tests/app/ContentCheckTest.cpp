#include "app/Features.h"
#include "app/Launch.h"
#include "engine/scene/Config.h"
#include "engine/scene/ObjectLoader.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace Ruridid {
namespace {

std::vector<std::string> YamlFiles(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& address : Assets::Current().List(folder))
        if (address.ends_with(".yaml"))
            names.push_back(address.substr(0, address.size() - 5));
    return names;
}

/// Adds the data files that a piece of data names, and those that they name.
void CollectNamed(const Data& data, std::set<std::string>& named) {
    if (data.IsScalar()) {
        if (Assets::Current().Find(data.Text() + ".yaml") && named.insert(data.Text()).second)
            CollectNamed(Assets::Current().LoadData(data.Text()), named);
    } else if (data.IsList()) {
        for (const Data& item : data.Items())
            CollectNamed(item, named);
    } else {
        for (const auto& [key, value] : data.Entries())
            CollectNamed(value, named);
    }
}

void ExpectLoads(const std::string& name, const std::function<void()>& load) {
    try {
        load();
    } catch (...) {
        ADD_FAILURE() << name << ": " << Log::MessageOf();
    }
}

// Loading links every reference and finds every picture, clip, glyph and awaited animator state.
TEST(ContentCheck, EverySceneLoadsAndIsInjected) {
    TestApp app(RegisterFeatures);
    Launch("empty");
    const std::vector<std::string> scenes = YamlFiles("scenes/");
    ASSERT_GT(scenes.size(), 2u);
    for (const std::string& scene : scenes)
        if (scene != "scenes/project")
            ExpectLoads(scene, [&] { World::Current().LoadScene(scene.substr(scene.find('/') + 1)); });
}

// A file that another one names may need that one's objects or keys, and is checked as a part of it.
TEST(ContentCheck, EveryOtherTemplateAndConfigurationLoadsOnItsOwn) {
    TestApp app(RegisterFeatures);
    std::set<std::string> named;
    for (const std::string& file : YamlFiles(""))
        ExpectLoads(file, [&] { CollectNamed(Assets::Current().LoadData(file), named); });

    for (const std::string& file : YamlFiles("templates/"))
        if (!named.contains(file))
            ExpectLoads(file, [&] { Assets::Current().Load<Template>(file); });
    for (const std::string& file : YamlFiles("config/"))
        if (Assets::Current().LoadData(file).Find("type"))
            ExpectLoads(file, [&] { Configs::LoadAny(file); });
}

} // namespace
} // namespace Ruridid
